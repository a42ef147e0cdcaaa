/*
 * Runs the monkey once per starting record and turns a failure into something that can be
 * replayed. play_and_report plays a record, prints a summary line and, on failure, searches for a
 * shorter failing run before reporting the command that repeats it. The parameterised test picks
 * its seed from the record's index, while Monkey.Replay takes record, seed and length from an
 * environment variable and goes through the same path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/core/master_node_fixture.h"
#include "tests/monkey/monkey_player.h"

namespace gleam::testing {
namespace {

// Inputs per record in every test run; GLEAMORE_MONKEY_INPUTS plays longer.
int64_t inputs_per_record() {
    const char* setting = std::getenv("GLEAMORE_MONKEY_INPUTS");
    // Text that is not a number reads as 0, which plays no inputs and checks only the save's round
    // trip.
    return setting ? std::atoll(setting) : 1500;
}

// The shortest prefix of the run that still fails, halving the interval that holds it.
int64_t shortest_failing_prefix(const MonkeyRecord& record, uint64_t seed, int64_t failing) {
    // Zero inputs are assumed to pass and are not tried. From then on `passing` is the longest
    // prefix seen to pass and `failing` one seen to fail. For 500, the first try is 250; if that
    // passes, 375 is next, and about nine full replays settle it. If failures come and go with
    // length, the result is one such boundary, not surely the first.
    int64_t passing = 0;
    while (failing - passing > 1) {
        // With a gap of at least 2 the middle lies strictly between the ends, so each round
        // shrinks the interval and the loop ends.
        const int64_t middle = passing + (failing - passing) / 2;
        (play_monkey(record, seed, middle).failure ? failing : passing) = middle;
    }
    return failing;
}

void play_and_report(size_t index, const MonkeyRecord& record, uint64_t seed, int64_t inputs) {
    const auto began = std::chrono::steady_clock::now();
    const MonkeyRun run = play_monkey(record, seed, inputs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("monkey: %-20s seed %llu: %lld inputs (%lld presses), at most %zu nodes, %.1f s\n",
                record.name.c_str(), static_cast<unsigned long long>(seed),
                static_cast<long long>(inputs), static_cast<long long>(run.presses), run.most_nodes,
                seconds);
    if (!run.failure) {
        return;
    }
    const int64_t shortest = shortest_failing_prefix(record, seed, run.failure->after_inputs);
    // Plays the found prefix once more to quote its own message, which may differ from the long
    // run's. If it passes this time, the report says "flaky".
    const MonkeyRun replay = play_monkey(record, seed, shortest);
    ADD_FAILURE() << "the monkey broke the game with record \"" << record.name << "\", seed "
                  << seed << ", after " << run.failure->after_inputs
                  << " inputs: " << run.failure->what << "\nshortest failing prefix: " << shortest
                  << " inputs (" << (replay.failure ? replay.failure->what : std::string("flaky"))
                  << ")"
                  << "\nreplay: GLEAMORE_MONKEY_REPLAY=" << index << ":" << seed << ":" << shortest
                  << " " << ::testing::internal::GetArgvs()[0] << " --gtest_filter=Monkey.Replay";
}

std::vector<MonkeyRecord> records() {
    return monkey_records(ManualClock().unix_time());
}

// One test per record, so the records play side by side. A fixed set of seeds, one per record,
// so a failure in CI reproduces on any machine.
class MonkeyTest : public ::testing::TestWithParam<size_t> {};

TEST_P(MonkeyTest, PlaysTheRecordWithoutBreakingARule) {
    const std::vector<MonkeyRecord> table = records();
    // The suite is sized from the constant, before the table exists. Without this check a shorter
    // table would be indexed past its end, and a longer one would leave records unplayed.
    ASSERT_EQ(table.size(), kMonkeyRecords);
    const size_t index = GetParam();
    play_and_report(index, table[index], 1000 + index, inputs_per_record());
}

// The end of the range is exclusive, giving indexes 0 to 6 and seeds 1000 to 1006.
INSTANTIATE_TEST_SUITE_P(EveryRecord, MonkeyTest, ::testing::Range<size_t>(0, kMonkeyRecords));

TEST(Monkey, Replay) {
    const char* replay = std::getenv("GLEAMORE_MONKEY_REPLAY");
    if (!replay) {
        GTEST_SKIP() << "set GLEAMORE_MONKEY_REPLAY=record:seed:inputs (a failure prints it)";
    }
    size_t index = 0;
    unsigned long long seed = 0;
    long long inputs = 0;
    // All three fields must parse: "2:1002:375" plays the "maxed" record with seed 1002 for 375
    // inputs.
    ASSERT_EQ(std::sscanf(replay, "%zu:%llu:%lld", &index, &seed, &inputs), 3) << replay;
    const std::vector<MonkeyRecord> table = records();
    ASSERT_LT(index, table.size());
    play_and_report(index, table[index], seed, inputs);
}

}  // namespace
}  // namespace gleam::testing
