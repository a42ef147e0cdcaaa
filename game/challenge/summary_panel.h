#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/panel.h"

namespace gleam {

class Button;
class Label;

// The report of a finished challenge run: its time, what it earned, its taps, and whether its
// level is a new best, a reached limit or short of the best so far. Closing it goes back to the
// camp tapper.
class SummaryPanel : public Panel {
  public:
    // The canvas height the panel slides to.
    static constexpr double kShownY = 221.0;

    struct Setup {
        int64_t timeElapsed = 0;
        double total_xp = 0.0;
        int64_t total_taps = 0;
        int64_t expedition_score = 0;
        int64_t prev_highscore = 0;
        std::string currency = "GOLD: ";
        bool limitReached = false;
        std::function<void()> myCallable;
    };

    SummaryPanel();
    std::string_view type_name() const override { return "SummaryPanel"; }

    void setUp(const Setup& setup);
    // Does nothing until the panel has slid in.
    void _on_close_button_pressed();

    int64_t time = 0;
    double total_exp = 0.0;
    int64_t taps = 0;
    int64_t score = 0;
    int64_t saved_highscore = 0;
    bool wasHighscore = false;
    std::string currency_type;
    bool limitReached = false;
    std::function<void()> custom_callable;
    Vec2 startingPosition;

  protected:
    void _ready() override;

  private:
    Button* close_button_ = nullptr;
    bool at_rest_ = false;
    bool closing_ = false;
};

}  // namespace gleam
