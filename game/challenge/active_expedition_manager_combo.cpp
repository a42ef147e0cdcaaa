// The run's combo bar: where it stands, and when it lights and goes out.
#include "engine/ui/progress_bar.h"
#include "game/challenge/active_expedition_manager.h"
#include "game/core/numberize.h"

namespace gleam {
namespace {

constexpr Rect2 kComboFill{{150.0, 1330.0}, {780.0, 110.0}};

}  // namespace

void ActiveExpeditionManager::build_combo_bar() {
    combo_view_.build(*this, {kComboFill.position - kOrigin, kComboFill.size});
    combo_view_.bar()->set_range(0.0, challenge_rules::kComboLimit);
}

void ActiveExpeditionManager::set_combo_value(double v) {
    combo_.set_value(v);
    combo_view_.show_value(combo_.value());
}

void ActiveExpeditionManager::_process(double delta) {
    update_combo(delta);
}

void ActiveExpeditionManager::update_combo(double delta) {
    combo_.drain(delta);
    comboActive = combo_.lit();
    if (comboActive && !flame_on_) {
        light_combo();
    } else if (!comboActive && flame_on_) {
        douse_combo();
    }
    combo_view_.follow(delta, combo_.value(), comboActive);
}

void ActiveExpeditionManager::light_combo() {
    combo_bonus = combo_boost;
    flame_on_ = true;
    combo_view_.light(real_to_display_text(combo_bonus) + "x");
}

void ActiveExpeditionManager::douse_combo() {
    flame_on_ = false;
    combo_bonus = 1.0;
    combo_view_.douse();
}

}  // namespace gleam
