/*
 * Lays out one fixed screen of sample controls and canvas items, all in _ready() and at hard-coded
 * positions. Apart from the backdrop and the final cover, the items hang below one panel, so their
 * coordinates count from the panel's corner. Nothing here runs per frame: later changes come from
 * the button and slider handlers and from the spinner's animation, whose lambdas hold raw pointers
 * to other nodes of the same panel. Those nodes therefore have to live as long as the handlers can
 * be called.
 */
#include "app/controls_demo.h"

#include <cmath>

#include "engine/canvas/animation_player.h"
#include "engine/canvas/particles.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/sprite.h"
#include "engine/render/renderer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/sweep_cover.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/art/art_registry.h"

namespace gleam {

// The size has to be set before _ready() runs, because the backdrop copies it from size().
ControlsDemo::ControlsDemo(ArtRegistry& art) : Control("ControlsDemo"), art_(art) {
    set_size({kCanvasWidth, kCanvasHeight});
}

void ControlsDemo::_ready() {
    make_child<ColorRect>("Backdrop", Color::rgb8(40, 52, 70))->set_size(size());

    auto* panel = make_child<Panel>("DemoPanel");
    panel->set_rect({{40, 40}, {1000, 1840}});

    auto* title = panel->make_child<Label>("TitleLabel", "Every control");
    title->set_rect({{0, 20}, {1000, 80}});
    title->set_font_size(56);
    title->set_align(HAlign::Center);

    auto* rich = panel->make_child<RichTextLabel>("RichText");
    rich->set_rect({{40, 110}, {920, 200}});
    rich->set_font_size(40);
    rich->set_text(
        "[center]Rich text: [color=#ffd34d]gold[/color], [i]italics[/i], "
        "[font_size=56]big[/font_size], [img=60]CURRENCY_GOLD_ICON[/img] icons and "
        "[wave amp=40 freq=6]a wave[/wave][/center]");

    auto* button = panel->make_child<Button>("PlainButton", "A button");
    button->set_rect({{40, 330}, {440, 120}});
    button->set_font_size(44);
    auto* disabled = panel->make_child<Button>("DisabledButton", "Disabled");
    disabled->set_rect({{520, 330}, {440, 120}});
    disabled->set_font_size(44);
    disabled->set_disabled(true);
    auto* pressed_label = panel->make_child<Label>("PressCountLabel", "Pressed 0 times");
    pressed_label->set_rect({{40, 460}, {920, 60}});
    pressed_label->set_font_size(36);
    // The count lives inside the lambda, which is why it is mutable. It goes up before the text is
    // built, so the first press shows 1.
    button->pressed.connect(this, [pressed_label, n = 0]() mutable {
        pressed_label->set_text("Pressed " + std::to_string(++n) + " times");
    });

    // The three toggles share this one group object, which is what ties them together as exclusive
    // choices.
    auto group = std::make_shared<ButtonGroup>();
    const char* toggles[] = {"HEART_ICON", "POWER_ICON", "LUCK_ICON"};
    for (int i = 0; i < 3; ++i) {
        auto* t = panel->make_child<TextureButton>("Toggle" + std::to_string(i + 1),
                                                   art_.get(toggles[i]));
        t->set_ignore_texture_size(true);
        // The buttons start at x = 40, 210 and 380, with gaps of 30. The last one ends at 520,
        // clear of the label at 560.
        t->set_rect({{40.0 + i * 170.0, 540}, {140, 140}});
        t->set_button_group(group);
        // One toggle starts pressed so that the group begins with a choice made; this is setup and
        // not a press, hence no signal.
        if (i == 0) {
            t->set_pressed_no_signal(true);
        }
    }
    auto* toggle_label = panel->make_child<Label>("ToggleLabel", "Exclusive toggles");
    toggle_label->set_rect({{560, 580}, {400, 60}});
    toggle_label->set_font_size(34);

    auto* bar = panel->make_child<ProgressBar>("ProgressBar");
    bar->set_rect({{40, 710}, {920, 60}});
    bar->set_value(65);
    auto* slider = panel->make_child<Slider>("VolumeSlider");
    slider->set_rect({{40, 800}, {700, 80}});
    // No signal is sent for this start value, so the label below repeats the 40 by hand and the
    // bar keeps its own 65 until the slider first moves.
    slider->set_value_no_signal(40);
    auto* slider_label = panel->make_child<Label>("SliderLabel", "40");
    slider_label->set_rect({{770, 800}, {190, 80}});
    slider_label->set_font_size(40);
    // The label drops the fraction, so 40.9 reads as 40, while the bar gets the full value.
    slider->value_changed.connect(this, [slider_label, bar](double v) {
        slider_label->set_text(std::to_string(static_cast<int>(v)));
        bar->set_value(v);
    });

    auto* scroll = panel->make_child<ScrollContainer>("ListScroll");
    scroll->set_rect({{40, 910}, {920, 420}});
    auto* list = scroll->make_child<VBoxContainer>("List");
    list->set_separation(10);
    // Twelve rows of 90 with eleven gaps of 10 need a height of 1190 in a view of 420, so the list
    // really has to scroll.
    for (int i = 1; i <= 12; ++i) {
        auto* row = list->make_child<HBoxContainer>("Row" + std::to_string(i));
        row->set_custom_minimum_size({0, 90});
        auto* name = row->make_child<Label>("Name", "Row " + std::to_string(i) + " passes drags");
        name->set_custom_minimum_size({620, 90});
        name->set_font_size(34);
        auto* b = row->make_child<Button>("RowButton", "Go");
        b->set_custom_minimum_size({200, 90});
        b->set_font_size(34);
    }

    auto* icons = panel->make_child<HBoxContainer>("IconRow");
    icons->set_rect({{40, 1360}, {920, 120}});
    for (const char* name :
         {"CURRENCY_XP_ICON", "CURRENCY_GOLD_ICON", "CURRENCY_INSIGHT_ICON", "LOCK_ICON"}) {
        auto* pic = icons->make_child<TextureRect>(name, art_.get(name));
        pic->set_custom_minimum_size({120, 120});
        pic->set_stretch(Stretch::KeepAspectCentered);
    }

    auto* line = panel->make_child<Polyline>("Trail");
    // The 21 points run from x = 60 to 500 and swing 60 either way around y = 1600. The angle
    // reaches 12 radians, a little under two full waves.
    for (int i = 0; i <= 20; ++i) {
        line->add_point({60.0 + i * 22.0, 1600.0 + std::sin(i * 0.6) * 60.0});
    }
    line->set_color(Color::rgb8(255, 220, 120));
    line->set_width(14);
    line->set_tail_alpha(0.1);

    auto* sparks = panel->make_child<Particles2D>("Sparks");
    sparks->set_position({760, 1600});
    sparks->settings().one_shot = false;
    sparks->settings().explosiveness = 0.0;
    sparks->settings().amount = 30;
    sparks->settings().color = Color::rgb8(255, 200, 80);
    sparks->set_emitting(true);

    auto* sprite = panel->make_child<Sprite2D>("Spinner", art_.get("CURRENCY_GOLD_ICON"));
    sprite->set_position({560, 1600});
    auto* anim = panel->make_child<AnimationPlayer>("SpinnerAnimation");
    Animation spin;
    spin.name = "spin";
    spin.length = 2.0;
    spin.loop = true;
    // Keys are pairs of time and value. One full turn in radians ends exactly at the animation's
    // length, so the loop restarts without a visible jump.
    spin.track([sprite](double v) { sprite->set_rotation(v); }, {{0.0, 0.0}, {2.0, 6.2831853}});
    // The scale grows to 1.4 at half time and is back at 1.0 at the end, which again makes the
    // loop's ends meet.
    spin.track(
        [sprite](double v) {
            sprite->set_scale({v, v});
        },
        {{0.0, 1.0}, {1.0, 1.4}, {2.0, 1.0}});
    anim->add_animation(spin);
    anim->play("spin");

    // Added last and to the screen instead of the panel, so it comes after the whole panel in the
    // tree. The partial alpha keeps what lies under it visible.
    auto* cover = make_child<SweepCover>("HalfCover");
    cover->set_sweep_position(-0.25);
    cover->set_alpha(0.6);
}

}  // namespace gleam
