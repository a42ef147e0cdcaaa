/*
 * Collects the busy times of the main loop's passes and prints a line of figures once per span.
 * add() takes in every pass; when the span is over it calls print() and starts the next one. The
 * renderer's figures are compared with those kept in before_ from the span's start, so the line
 * shows only what the span added.
 */
#include "app/frame_report.h"

#include <algorithm>

namespace gleam {

namespace {

constexpr double kSpanSeconds = 10.0;

double quantile(std::vector<double>& sorted_values, double q) {
    if (sorted_values.empty()) {
        return 0.0;
    }
    // Adding 0.5 rounds to the nearest index: for 4 values the median is at 1.5 + 0.5, index 2.
    auto at = static_cast<size_t>(q * static_cast<double>(sorted_values.size() - 1) + 0.5);
    return sorted_values[at];
}

}  // namespace

void FrameReport::add(double now_seconds, double busy_seconds, bool shown,
                      const RecordingRenderer& frames) {
    // A negative start means that no pass has come yet.
    if (started_ < 0.0) {
        started_ = now_seconds;
        before_ = frames.replay_figures();
    }
    ++passes_;
    if (shown) {
        busy_ms_.push_back(busy_seconds * 1000.0);
    }
    // Checked only when a pass arrives, so a span can run longer; its real length is printed.
    if (now_seconds - started_ >= kSpanSeconds) {
        print(now_seconds - started_, frames.replay_figures());
        started_ = now_seconds;
        passes_ = 0;
        busy_ms_.clear();
        before_ = frames.replay_figures();
    }
}

void FrameReport::print(double span_seconds, const RecordingRenderer::ReplayFigures& now) {
    std::sort(busy_ms_.begin(), busy_ms_.end());
    std::fprintf(out_,
                 "frames over %.0f s: %zu shown of %zu (%zu on the kept layer, %zu layers built, "
                 "%zu with the kept overlay, %zu overlays built, %zu only where they changed), "
                 "%zu draws; busy per shown frame "
                 "median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                 span_seconds, busy_ms_.size(), passes_,
                 now.frames_on_layer - before_.frames_on_layer,
                 now.layers_built - before_.layers_built,
                 now.frames_with_overlay - before_.frames_with_overlay,
                 now.overlays_built - before_.overlays_built,
                 now.frames_over_last - before_.frames_over_last,
                 now.commands_drawn - before_.commands_drawn, quantile(busy_ms_, 0.5),
                 quantile(busy_ms_, 0.99), busy_ms_.empty() ? 0.0 : busy_ms_.back());
    std::fflush(out_);
}

}  // namespace gleam
