/*
 * Builds one of two layouts in the constructor, the challenge offer or the quit question, and
 * leaves everything that depends on the caller to later steps. `setUp` has to run before the panel
 * enters the tree, because `_ready` reads the slide distance, the opening button, the record and
 * the key items from it. Presses on the backdrop, the close button, No and Yes all end in
 * `slideOut`, which accepts one of them, moves the panel away and only then runs the callbacks and
 * frees it. A null `details_` marks the quit layout throughout.
 */
#include "game/challenge/are_you_sure_panel.h"

#include "engine/canvas/sprite.h"
#include "engine/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/challenge/challenge_rules.h"
#include "game/challenge/challenge_ui.h"
#include "game/challenge/loot_table.h"
#include "game/core/formulas.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// Taken from the loot table so that the details and the loot view fill the same panel when they
// swap.
constexpr Vec2 kChallengeSize = LootTable::kSize;
constexpr Vec2 kQuitSize{820.0, 560.0};
constexpr double kSlideBack = 50.0;
constexpr Vec2 kCloseSize{88.0, 96.0};
// Frames of the key item picture: frame 0 shows none, so the highest count shown is 9.
constexpr int kKeySlots = 10;

constexpr const char* kDescription =
    "Challenge mode takes you down a path where you can gain  building resources, and gleamore "
    "ore.\n\nEvery ENDURANCE trait level will increase your time inside.\n\nKey items unlock level "
    "limitations. Find them in your expeditions!";

// The rect is relative to the moving panel, so it reaches far past it both ways: from the
// challenge's start at y -304 it spans -2704 to 2496.
Button* dim_backdrop(Control& parent) {
    // Presses around the panel close it rather than tapping the game behind.
    auto* dim = parent.make_child<Button>("Button");
    dim->set_rect({{0.0, -2400.0}, {kCanvasWidth, 5200.0}});
    dim->style().fill = pal::with_alpha(pal::OUTLINE, 0.5f);
    dim->style().border = pal::TRANSPARENT;
    dim->style().border_width = 0.0;
    dim->style().shadow = 0.0;
    dim->style().highlight = pal::TRANSPARENT;
    return dim;
}

}  // namespace

AreYouSurePanel::AreYouSurePanel(bool challenge)
    : ModeConfirmationPanel(challenge ? "ChallengeModeConfirmation" : "AreYouSurePanel") {
    // The root itself is only a thin strip that ignores the mouse; the backdrop and the inner
    // panel take the presses.
    set_rect({{0.0, challenge ? kChallengeStartY : kQuitStartY}, {kCanvasWidth, 10.0}});
    set_mouse_filter(MouseFilter::Ignore);
    // Both slides are measured from this point: in to `slideout` below it, out to `kSlideBack`
    // above it.
    startPoint = position();
    Button* dim = dim_backdrop(*this);
    dim->pressed.connect(this, [this] { _on_button_pressed(); });
    // The backdrop counts as an answer too, so it is disabled with the others once one is given.
    answers_.push_back(dim);
    if (challenge) {
        build_challenge();
    } else {
        build_quit();
    }
}

// Makes two sibling views, `details_` and `loot_`, of which one is shown at a time. Labels left
// empty here get their text in `_ready`, when the values from `setUp` are known. The node names
// form the paths that later `find_as` calls look up, so a renamed node must be renamed there as
// well.
void AreYouSurePanel::build_challenge() {
    auto* panel = make_child<Panel>("ChallengePanel");
    challenge_ui::dress_panel(*panel,
                              {{(kCanvasWidth - kChallengeSize.x) / 2.0, 0.0}, kChallengeSize});
    details_ = add_group(*panel, "Details", {{0.0, 0.0}, kChallengeSize});
    add_label(*details_, "TitleLabel", "Challenge Mode", {{0.0, 24.0}, {kChallengeSize.x, 90.0}},
              {.size = 64, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    auto* close = details_->make_child<TextureButton>("CloseButton");
    close->close_on_escape();
    close->set_ignore_texture_size(true);
    close->set_rect({{kChallengeSize.x - kCloseSize.x - 22.0, 20.0}, kCloseSize});
    close->pressed.connect(this, [this] { _on_no_btn_pressed(); });
    answers_.push_back(close);

    Label* desc =
        add_label(*details_, "Desc", "", {{60.0, 130.0}, {kChallengeSize.x - 120.0, 380.0}},
                  {.size = 36, .color = challenge_ui::kTextColor, .align = HAlign::Center});
    desc->set_autowrap(true);
    desc->set_align(HAlign::Center, VAlign::Top);

    key_items_ = details_->make_child<Sprite2D>("keyItems");
    key_items_->set_position({kChallengeSize.x / 2.0, 566.0});
    key_items_->set_scale({1.5, 1.5});
    add_label(*details_, "KeyItemsLabel", "", {{0.0, 610.0}, {kChallengeSize.x, 56.0}},
              {.size = 36, .color = pal::METAL_LIGHT, .align = HAlign::Center});
    add_label(*details_, "TimeLimit", "", {{0.0, 676.0}, {kChallengeSize.x, 70.0}},
              {.size = 52, .color = challenge_ui::kTextColor, .align = HAlign::Center});
    add_label(*details_, "LevelLimit", "", {{0.0, 746.0}, {kChallengeSize.x, 70.0}},
              {.size = 52, .color = challenge_ui::kTextColor, .align = HAlign::Center});

    Button* loot = challenge_ui::text_button(*details_, "LootTableBtn", "Boss Loot",
                                             {{70.0, 850.0}, {340.0, 116.0}});
    loot->pressed.connect(this, [this] { _on_loot_table_btn_pressed(); });
    Button* yes = challenge_ui::text_button(*details_, "YesBtn", "Start!",
                                            {{kChallengeSize.x - 410.0, 850.0}, {340.0, 116.0}});
    yes->style().fill = pal::GRASS_DARK;
    yes->pressed.connect(this, [this] { _on_yes_btn_pressed(); });
    // Opening the loot is no answer, but the button is listed so that the view cannot be swapped
    // while the panel slides away.
    answers_.push_back(loot);
    answers_.push_back(yes);

    loot_ = panel->make_child<LootTable>();
    // Closing the loot view leads back to the details instead of closing the whole panel.
    loot_->set_close_action([this] { _on_close_button_pressed(); });
    loot_->hide();
}

// Leaves `details_`, `loot_` and `key_items_` null. The handlers choose their button paths by
// that, so nothing here may set `details_`.
void AreYouSurePanel::build_quit() {
    auto* panel = make_child<Panel>("ChallengePanel");
    challenge_ui::dress_panel(*panel, {{(kCanvasWidth - kQuitSize.x) / 2.0, 0.0}, kQuitSize});
    add_label(*panel, "Question", "Quit the challenge?", {{0.0, 40.0}, {kQuitSize.x, 100.0}},
              {.size = 64, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    Label* warning =
        add_label(*panel, "Warning", "What this run has earned is lost. Boss loot stays yours.",
                  {{60.0, 150.0}, {kQuitSize.x - 120.0, 180.0}},
                  {.size = 42, .color = challenge_ui::kTextColor, .align = HAlign::Center});
    warning->set_autowrap(true);
    Button* no = challenge_ui::text_button(*panel, "NoBtn", "No", {{70.0, 380.0}, {300.0, 120.0}});
    no->pressed.connect(this, [this] { _on_no_btn_pressed(); });
    Button* yes = challenge_ui::text_button(*panel, "YesBtn", "Yes",
                                            {{kQuitSize.x - 370.0, 380.0}, {300.0, 120.0}});
    yes->style().fill = pal::RED_DARK;
    yes->pressed.connect(this, [this] { _on_yes_btn_pressed(); });
    answers_.push_back(no);
    answers_.push_back(yes);
}

void AreYouSurePanel::setUp(const ModePanelSetup& setup) {
    parentButton = setup.challenge_button;
    // An empty function must not replace the default that does nothing: `slideOut` calls it
    // unchecked, and calling an empty `std::function` throws. The same holds for the toggle below.
    if (setup.yes) {
        customCallable = setup.yes;
    }
    slideout = setup.slide_distance;
    isChallengeMode = setup.is_challenge;
    // Only the pointer is kept, and it is read again when the loot is first opened, so the record
    // must outlive the panel. Null is allowed.
    pd = setup.record;
    is_gold_currency = setup.gold;
    num_key_items = setup.num_key_items;
    if (setup.toggle_top_nav_buttons) {
        button_toggle_callable = setup.toggle_top_nav_buttons;
    }
}

void AreYouSurePanel::_enter_tree() {
    World& w = world();
    // Finds nothing in the quit layout, which has no Details group, and the step is skipped.
    if (auto* close = find_as<TextureButton>("ChallengePanel/Details/CloseButton")) {
        close->set_texture_normal(w.image("X_30_BUTTON_DEFAULT"));
        close->set_texture_pressed(w.image("X_30_BUTTON_PRESSED"));
    }
    if (key_items_) {
        key_items_->set_texture(w.image("KEY_ITEM_SLOTS"));
        key_items_->set_frames(1, kKeySlots);
    }
}

// Disables the button that opened the panel so it cannot open another; the end of `slideOut`
// enables it again. The challenge texts are filled before the slide starts, so the panel never
// appears with blank labels.
void AreYouSurePanel::_ready() {
    if (parentButton) {
        parentButton->set_disabled(true);
    }
    if (details_) {
        details_->show();
        loot_->hide();
        setUpChallengePanel();
        find_as<Label>("ChallengePanel/Details/Desc")->set_text(kDescription);
    }
    // Must come before the slide, whose fade starts from the current alpha.
    set_alpha(0.0);
    slide_to(startPoint.y + slideout, 1.0, {});
}

// Needs the challenge layout, since it uses `key_items_` and the Details labels unchecked. Without
// a record, endurance counts as 1.
void AreYouSurePanel::setUpChallengePanel() {
    int64_t endurance = pd ? pd->endurance : 1;
    // Keeps the frame within the picture: 12 items show frame 9 and "9 / 9". The level limit below
    // is worked out from the unclamped number.
    int64_t keys = std::clamp<int64_t>(num_key_items, 0, kKeySlots - 1);
    key_items_->set_frame(static_cast<int>(keys));
    find_as<Label>("ChallengePanel/Details/KeyItemsLabel")
        ->set_text("Key items: " + std::to_string(keys) + " / " + std::to_string(kKeySlots - 1));
    find_as<Label>("ChallengePanel/Details/TimeLimit")
        ->set_text("Time limit: " +
                   challenge_rules::format_time_label(get_challenge_mode_time(endurance)));
    find_as<Label>("ChallengePanel/Details/LevelLimit")
        ->set_text("Level limit: " + std::to_string(get_challenge_mode_level_limit(num_key_items)));
}

// Moves the panel over 0.5 seconds and fades it over the first 0.3 of them, then runs `done` if
// there is one.
void AreYouSurePanel::slide_to(double y, double alpha_to, std::function<void()> done) {
    // A newer slide takes over: the older one keeps ticking but no longer moves the panel.
    uint64_t generation = ++slide_generation_;
    Tween* tween = create_tween();
    tween
        ->tween_property<double>([this] { return position().y; },
                                 [this, generation](double v) {
                                     // If the player answers during the slide in, that slide holds
                                     // generation 1 while the counter is already 2, so its setters
                                     // do nothing and the two slides don't pull the panel in
                                     // opposite directions.
                                     if (generation == slide_generation_) {
                                         set_position({position().x, v});
                                     }
                                 },
                                 y, kSlideTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    tween->parallel()
        .tween_property<double>([this] { return alpha(); },
                                [this, generation](double a) {
                                    if (generation == slide_generation_) {
                                        set_alpha(a);
                                    }
                                },
                                alpha_to, kSlideTime * 0.6)
        .set_trans(Trans::Sine)
        .set_ease(Ease::Out);
    // The slide in passes an empty function, which must not be queued as a callback. Only the
    // setters check the generation; `done` runs regardless.
    if (done) {
        tween->tween_callback(std::move(done));
    }
}

// Ends the panel for every answer; `shouldCustomAct` is true for yes alone. The flag and the
// disabled buttons take effect at once, while the callbacks wait for the slide to finish.
void AreYouSurePanel::slideOut(bool shouldCustomAct) {
    // The first answer is the answer: a second one would switch the mode back again.
    if (answered_) {
        return;
    }
    answered_ = true;
    for (BaseButton* b : answers_) {
        b->set_disabled(true);
    }
    if (shouldCustomAct) {
        Utils& utils = utils_of(*this);
        // The first screen's callback spawns the second. It captures the utils and not the panel,
        // which may already have been freed by then.
        utils.spawn_transition_screen(true, [&utils] { utils.spawn_transition_screen(false); });
    }
    // The order matters: the caller's action first, then the Camp's buttons and the opening
    // button, and the freeing last, since the steps before it still use members.
    slide_to(startPoint.y - kSlideBack, 0.0, [this, shouldCustomAct] {
        if (shouldCustomAct) {
            customCallable();
        }
        // The Camp's buttons come back only now: earlier, a second panel could open before this
        // one has acted.
        button_toggle_callable(false, isChallengeMode);
        if (parentButton) {
            parentButton->set_disabled(false);
        }
        queue_free();
    });
}

// Fills the table on the first opening only; later ones just show it again. Without a record it
// opens unfilled, and the flag stays false.
void AreYouSurePanel::_on_loot_table_btn_pressed() {
    sfx_of(*this).play_button_pressed(find_as<Control>("ChallengePanel/Details/LootTableBtn"));
    if (!has_loot_setup && pd) {
        loot_->setup_loot_table(is_gold_currency, *pd);
        has_loot_setup = true;
    }
    loot_->show();
    details_->hide();
}

void AreYouSurePanel::_on_close_button_pressed() {
    loot_->hide();
    details_->show();
}

// A press on the backdrop declines like No, but without a button sound.
void AreYouSurePanel::_on_button_pressed() {
    slideOut(false);
}

void AreYouSurePanel::_on_no_btn_pressed() {
    // Declining belongs to the close button in the challenge layout and to No in the quit layout;
    // the sound call gets whichever exists.
    BaseButton* b = details_ ? find_as<BaseButton>("ChallengePanel/Details/CloseButton")
                             : find_as<BaseButton>("ChallengePanel/NoBtn");
    sfx_of(*this).play_button_pressed(b);
    slideOut(false);
}

void AreYouSurePanel::_on_yes_btn_pressed() {
    // Both layouts name the button YesBtn, but in the challenge it sits one level deeper, inside
    // Details.
    BaseButton* b =
        find_as<BaseButton>(details_ ? "ChallengePanel/Details/YesBtn" : "ChallengePanel/YesBtn");
    sfx_of(*this).play_button_pressed(b);
    slideOut(true);
}

}  // namespace gleam
