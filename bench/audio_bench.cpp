#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/audio/button_click.h"
#include "game/audio/tracks.h"

namespace {

// Preparing a track: twice round its loop without keeping it.
void BM_MakeTrack(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        gleam::AudioClip clip = gleam::make_track(name);
        benchmark::DoNotOptimize(clip.source.get());
    }
}
BENCHMARK_CAPTURE(BM_MakeTrack, caves, std::string("caves"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeTrack, fields, std::string("fields"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeTrack, battle, std::string("battle"))->Unit(benchmark::kMillisecond);

// One second of a track as it plays: the time per iteration is the share of a core that playing
// it costs (in milliseconds per thousand).
void BM_PlayTrackSecond(benchmark::State& state, const std::string& name) {
    gleam::AudioClip clip = gleam::make_track(name);
    std::unique_ptr<gleam::SampleReader> reader = clip.source->open();
    std::vector<int16_t> second(2 * 44100);
    for (auto _ : state) {
        reader->read(second.data(), 44100);
        benchmark::DoNotOptimize(second.data());
    }
}
BENCHMARK_CAPTURE(BM_PlayTrackSecond, caves, std::string("caves"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayTrackSecond, fields, std::string("fields"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayTrackSecond, battle, std::string("battle"))->Unit(benchmark::kMillisecond);

// What starting a track from the middle of its loop costs before its first frame can play.
void BM_StartTrackHalfway(benchmark::State& state, const std::string& name) {
    gleam::AudioClip clip = gleam::make_track(name);
    std::vector<int16_t> frame(2);
    for (auto _ : state) {
        std::unique_ptr<gleam::SampleReader> reader = clip.source->open();
        reader->skip(clip.frames() / 2);
        reader->read(frame.data(), 1);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK_CAPTURE(BM_StartTrackHalfway, caves, std::string("caves"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartTrackHalfway, fields, std::string("fields"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartTrackHalfway, battle, std::string("battle"))
    ->Unit(benchmark::kMillisecond);

void BM_ButtonClick(benchmark::State& state) {
    for (auto _ : state) {
        gleam::AudioClip clip = gleam::make_button_click();
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_ButtonClick)->Unit(benchmark::kMicrosecond);

}  // namespace
