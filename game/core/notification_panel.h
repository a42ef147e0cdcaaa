#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/panel.h"

namespace gleam {

class Label;
class Utils;

// A toast near the top of the canvas. It fades in, steps 50 px down each time the services show
// another toast (so older toasts move below newer ones), stays for `lifetime` seconds, fades out
// and frees itself.
class NotificationPanel : public Panel {
  public:
    // Where a toast starts, before its first step down.
    static constexpr double kStartY = 90.0;
    static constexpr double kSlideStep = 50.0;
    // Just under one step, so stacked toasts never overlap.
    static constexpr double kHeight = 46.0;

    NotificationPanel();
    std::string_view type_name() const override { return "NotificationPanel"; }

    // A quantity of 0 or less shows the bare name; otherwise "Obtained: <qty>x <name>".
    void set_label(Utils* utils = nullptr, std::string resource = "Wood", int64_t qty = 1);
    void slide_down();
    // Before adding: where it starts instead of kStartY.
    void set_start_y(double y) { set_position({position().x, y}); }

    // The text to show.
    std::string string;
    // The services whose notification_spawned moves this toast down.
    Utils* parent_utils = nullptr;
    // Seconds the toast stays fully visible.
    double lifetime = 1.8;

  protected:
    void _ready() override;
    void _process(double delta) override;

  private:
    Label* label_ = nullptr;
    double target_y_ = 0.0;
};

}  // namespace gleam
