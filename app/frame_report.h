#pragma once

#include <cstdio>
#include <vector>

#include "engine/render/recording_renderer.h"

namespace gleam {

// What the window's frames cost, printed every ten seconds (--report-frames): how many frames
// were shown of those stepped, how many came off the kept layer, and the busy time of a shown
// frame (logic, recording, drawing and presenting), so idle and busy screens can be measured
// in the real game.
class FrameReport {
  public:
    explicit FrameReport(std::FILE* out) : out_(out) {}

    // One pass of the main loop: `busy_seconds` of work, `shown` whether a frame was drawn.
    void add(double now_seconds, double busy_seconds, bool shown, const RecordingRenderer& frames);

  private:
    void print(double span_seconds, const RecordingRenderer::ReplayFigures& now);

    std::FILE* out_;
    double started_ = -1.0;
    size_t passes_ = 0;
    std::vector<double> busy_ms_;  // of the frames shown
    RecordingRenderer::ReplayFigures before_;
};

}  // namespace gleam
