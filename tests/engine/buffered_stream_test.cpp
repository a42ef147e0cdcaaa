#include "engine/audio/buffered_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/engine/counting_source.h"

namespace gleam {
namespace {

using namespace std::chrono_literals;
using testing::CountingSource;

// Waits, within reason, for the stream to have at least `frames` ready.
bool wait_for(const BufferedStream& stream, size_t frames) {
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (stream.ready() < frames) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(BufferedStream, ReadsOnFromItsStartRoundTheLoopAndRoundItsRing) {
    // A loop that is no whole number of chunks, started past its end, read over the ring's length
    // several times, so the loop, the ring and the read-ahead all go round.
    const size_t loop = 5000;
    auto source = std::make_shared<CountingSource>(loop);
    BufferedStream stream(source, loop + 4000);
    size_t heard = 0;
    while (heard < 3 * BufferedStream::kCapacity) {
        ASSERT_TRUE(wait_for(stream, 700)) << "the read-ahead stopped after " << heard;
        for (size_t i = 0; i < 700; ++i) {
            size_t frame = (4000 + heard + i) % loop;
            ASSERT_EQ(stream.sample(i, 0), CountingSource::left_of(frame)) << heard + i;
            ASSERT_EQ(stream.sample(i, 1), -CountingSource::left_of(frame)) << heard + i;
        }
        stream.consume(700);
        heard += 700;
    }
    EXPECT_LE(stream.ready(), BufferedStream::kCapacity);
}

TEST(BufferedStream, GivesNothingWhileItSkipsAndStopsMidwayWhenDropped) {
    // 200 chunks at 10 ms each: two seconds to reach the starting place.
    auto source = std::make_shared<CountingSource>(1'000'000, 10ms);
    const size_t from = 200 * BufferedStream::kChunk;
    auto stream = std::make_unique<BufferedStream>(source, from);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(stream->ready(), 0u);

    auto dropped_at = std::chrono::steady_clock::now();
    stream.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - dropped_at, 500ms);
    EXPECT_GT(source->skipped(), 0u);
    EXPECT_LT(source->skipped(), from);
}

TEST(BufferedStream, ReadOnDemandIsFullAtOnceAndRefillsAsItIsConsumed) {
    // No thread to wait for: every frame is there the moment it is asked for, and the samples run
    // on from the start round the loop and round the ring exactly as the thread's do.
    const size_t loop = 5000;
    auto source = std::make_shared<CountingSource>(loop);
    BufferedStream stream(source, loop + 4000, BufferedStream::Reading::on_demand);
    EXPECT_EQ(stream.ready(), BufferedStream::kCapacity);
    size_t heard = 0;
    while (heard < 3 * BufferedStream::kCapacity) {
        ASSERT_GE(stream.ready(), BufferedStream::kCapacity - BufferedStream::kChunk) << heard;
        for (size_t i = 0; i < 700; ++i) {
            size_t frame = (4000 + heard + i) % loop;
            ASSERT_EQ(stream.sample(i, 0), CountingSource::left_of(frame)) << heard + i;
            ASSERT_EQ(stream.sample(i, 1), -CountingSource::left_of(frame)) << heard + i;
        }
        stream.consume(700);
        heard += 700;
    }
    EXPECT_LE(stream.ready(), BufferedStream::kCapacity);
}

}  // namespace
}  // namespace gleam
