/*
 * Covers the canvas in black, with a hint and one button that removes the cover. The constructor
 * builds it all, and the press handler ends it.
 */
#include "game/camp/grind_screen.h"

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"

namespace gleam {

GrindScreen::GrindScreen() : Control("black_screen") {
    set_rect({{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}});
    // Stop keeps presses on the cover from reaching what lies beneath.
    set_mouse_filter(MouseFilter::Stop);
    auto* hint = make_child<Label>("HintLabel", "The camp keeps working in the dark.");
    hint->set_rect({{0.0, 760.0}, {kCanvasWidth, 80.0}});
    hint->set_align(HAlign::Center);
    hint->set_font_size(40);
    hint->set_color({0.55f, 0.55f, 0.62f, 1.0f});
    button_ = make_child<Button>("BlackScreenButton", "Light the camp");
    button_->set_rect({{290.0, 880.0}, {500.0, 150.0}});
    button_->set_font_size(48);
    // Freeing is queued rather than immediate, so the button is hidden and disabled first and
    // cannot be pressed again meanwhile.
    button_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(button_);
        button_->hide();
        button_->set_disabled(true);
        queue_free();
    });
}

void GrindScreen::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    // Multiplying by the tint lets a fade of the cover reach the black too.
    ctx.renderer.fill_rect({{}, size()}, xform, Color{0.0f, 0.0f, 0.0f, 1.0f} * tint);
}

}  // namespace gleam
