#include <benchmark/benchmark.h>

#include <string>

#include "game/audio/button_click.h"
#include "game/audio/tracks.h"

namespace {

void BM_RenderTrack(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        gleam::AudioClip clip = gleam::make_track(name);
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK_CAPTURE(BM_RenderTrack, caves, std::string("caves"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTrack, fields, std::string("fields"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTrack, battle, std::string("battle"))->Unit(benchmark::kMillisecond);

void BM_RenderAllTracks(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* name : {"caves", "fields", "battle"}) {
            gleam::AudioClip clip = gleam::make_track(name);
            benchmark::DoNotOptimize(clip.samples.data());
        }
    }
}
BENCHMARK(BM_RenderAllTracks)->Unit(benchmark::kMillisecond);

void BM_ButtonClick(benchmark::State& state) {
    for (auto _ : state) {
        gleam::AudioClip clip = gleam::make_button_click();
        benchmark::DoNotOptimize(clip.samples.data());
    }
}
BENCHMARK(BM_ButtonClick)->Unit(benchmark::kMicrosecond);

}  // namespace
