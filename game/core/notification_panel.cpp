#include "game/core/notification_panel.h"

#include "engine/render/renderer.h"
#include "engine/tween.h"
#include "engine/ui/label.h"
#include "engine/world/world.h"
#include "game/core/utils.h"

namespace gleam {

namespace {

constexpr const char* kMargin = "     ";
constexpr int kFontSize = 32;

}  // namespace

NotificationPanel::NotificationPanel() : Panel("NotificationPanel") {
    // A toast only informs: taps go through it to the screen below.
    set_mouse_filter(MouseFilter::Ignore);
    set_position({0.0, kStartY});
    set_size({0.0, kHeight});
    style().fill = Color{0.12f, 0.10f, 0.16f, 0.92f};
    style().border = Color{0.83f, 0.69f, 0.33f, 1.0f};
    style().border_width = 3.0;
    style().shadow = 4.0;
    label_ = make_child<Label>("Label");
    label_->set_font_size(kFontSize);
    label_->set_color(Color{1.0f, 0.95f, 0.82f, 1.0f});
}

void NotificationPanel::set_label(Utils* utils, std::string resource, int64_t qty) {
    parent_utils = utils;
    string = qty <= 0 ? std::move(resource)
                      : "Obtained: " + std::to_string(qty) + "x " + std::move(resource);
}

void NotificationPanel::_ready() {
    label_->set_text(string + kMargin);
    FontService& fonts = world().fonts();
    FontStyle style = label_->font();
    double width = fonts.measure(label_->text(), style).x;
    // The margin trails the text; shifting the label by half of it centres the words in the box,
    // and the invisible rest of the margin hangs past the right edge.
    double half_margin = fonts.measure(kMargin, style).x / 2.0;
    label_->set_rect({{half_margin, 0.0}, {width, kHeight}});
    set_size({width, kHeight});
    set_position({(kCanvasWidth - width) / 2.0, position().y});
    target_y_ = position().y;

    if (parent_utils) {
        parent_utils->notification_spawned.connect(this, [this] { slide_down(); });
    }
    set_alpha(0.0);
    create_tween()
        ->tween_property<double>([this] { return alpha(); }, [this](double a) { set_alpha(a); },
                                 1.0, 0.5)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    set_process(true);
}

void NotificationPanel::_process(double delta) {
    lifetime -= delta;
    if (lifetime > 0.0) {
        return;
    }
    set_process(false);
    Tween* fade = create_tween();
    fade->tween_property<double>([this] { return alpha(); }, [this](double a) { set_alpha(a); },
                                 0.0, 0.5)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::In);
    fade->tween_callback([this] { queue_free(); });
}

void NotificationPanel::slide_down() {
    // Steps that overlap add up: each aims below the previous step's goal, not the current spot.
    target_y_ += kSlideStep;
    create_tween()
        ->tween_property<double>([this] { return position().y; },
                                 [this](double y) {
                                     set_position({position().x, y});
                                 },
                                 target_y_, 0.2)
        .set_trans(Trans::Sine)
        .set_ease(Ease::Out);
}

}  // namespace gleam
