// The run's combo bar: where it stands, and when it lights and goes out.
#include "engine/ui/progress_bar.h"
#include "game/challenge/active_expedition_manager.h"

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
    const Combo::Change change = combo_.drain(delta);
    combo_view_.follow(delta, combo_, change);
}

}  // namespace gleam
