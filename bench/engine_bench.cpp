/*
 * Times the engine's basic per-frame costs: stepping a tree of idle, processing or tweening nodes,
 * emitting a signal and running deferred calls. Each benchmark builds its harness and nodes before
 * the timed loop, so setup stays out of the figures. Sums and counters changed by the callbacks
 * give them a visible effect.
 */
#include <benchmark/benchmark.h>

#include "engine/tween.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

// Its _process does one addition, so the time measured is mostly the engine's cost of reaching the
// node. Set against the idle nodes, it shows what processing adds.
struct Busy : Node {
    Busy() : Node("Busy") { set_process(true); }
    void _process(double delta) override { value += delta; }
    double value = 0.0;
};

void BM_FrameWithIdleNodes(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < state.range(0); ++i) {
        h.root().make_child<Node>("Idle");
    }
    for (auto _ : state) {
        h.step();
    }
}
BENCHMARK(BM_FrameWithIdleNodes)->Arg(1000);

void BM_FrameWithProcessingNodes(benchmark::State& state) {
    Harness h;
    for (int i = 0; i < state.range(0); ++i) {
        h.root().make_child<Busy>();
    }
    for (auto _ : state) {
        h.step();
    }
}
BENCHMARK(BM_FrameWithProcessingNodes)->Arg(1000);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    Harness h;
    // Sized once, before the tweens are made: their lambdas hold references to the elements, which
    // a reallocation would leave dangling.
    std::vector<double> values(static_cast<size_t>(state.range(0)));
    auto* owner = h.root().make_child<Node>("Owner");
    for (auto& v : values) {
        Tween* tw = &owner->create_tween()->set_loops(0);
        tw->tween_property<double>([&v] { return v; }, [&v](double x) { v = x; }, 100.0, 1.0)
            .set_trans(Trans::Cubic)
            .set_ease(Ease::Out);
    }
    for (auto _ : state) {
        h.step();
    }
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000);

void BM_SignalEmitTenReceivers(benchmark::State& state) {
    Harness h;
    Signal<double, bool> tapped;
    double sum = 0.0;
    for (int i = 0; i < 10; ++i) {
        auto* n = h.root().make_child<Node>("Receiver");
        // Each handler adds the emitted 1.0 to one shared sum, so an emit that reaches all ten
        // raises it by 10.
        tapped.connect(n, [&sum](double d, bool) { sum += d; });
    }
    for (auto _ : state) {
        tapped.emit(1.0, false);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalEmitTenReceivers);

void BM_TenThousandDeferredCalls(benchmark::State& state) {
    Harness h;
    auto* n = h.root().make_child<Node>("Caller");
    int64_t count = 0;
    for (auto _ : state) {
        // Queuing is inside the timed loop too, so an iteration covers making 10,000 calls as well
        // as the step that follows.
        for (int i = 0; i < 10000; ++i) {
            n->call_deferred([&count] { ++count; });
        }
        h.step();
    }
    benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_TenThousandDeferredCalls);

}  // namespace
}  // namespace gleam
