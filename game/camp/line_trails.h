#pragma once

#include <deque>
#include <memory>

#include "engine/canvas/polyline.h"

namespace gleam {

// A trail remembers canvas points and redraws them in its own space each frame, so it stays
// behind in the air while its tool flies on. It frees itself once its tool is gone.
class ToolTrail : public Polyline {
  public:
    ToolTrail(std::string name, size_t max_length);

    void stop_line();
    size_t point_count() const { return canvas_points_.size(); }

  protected:
    void _ready() override;
    void _process(double delta) override;
    // The tool this trail follows, or null once it is gone.
    virtual Node2D* followed() const = 0;
    // Where the newest point goes, in canvas space.
    virtual Vec2 tip(const Node2D& tool) const = 0;

    size_t max_length_;

  private:
    std::deque<Vec2> canvas_points_;
};

// The spinning tip of a thrown pickaxe, on a flattened circle around it.
class LineTrail : public ToolTrail {
  public:
    static constexpr size_t kDefaultLength = 3;
    static constexpr double kAxeLength = 50.0;

    LineTrail();
    std::string_view type_name() const override { return "LineTrail"; }

    void adjust_length(size_t length = kDefaultLength) { max_length_ = length; }
    size_t max_length() const { return max_length_; }

  protected:
    Node2D* followed() const override;
    Vec2 tip(const Node2D& tool) const override;
};

// A streak behind a flying sword; it sits on the sword's sprite and follows the sword itself.
class SwordLineTrail : public ToolTrail {
  public:
    static constexpr size_t kDefaultLength = 10;

    SwordLineTrail();
    std::string_view type_name() const override { return "SwordLineTrail"; }

    void adjust_line(double width = 1.0, double height = 1.0);
    double sword_height() const { return sword_height_; }

  protected:
    Node2D* followed() const override;
    Vec2 tip(const Node2D& tool) const override;

  private:
    double sword_height_ = 15.0;
};

}  // namespace gleam
