#pragma once

#include "game/menu/debug_sheet.h"

namespace gleam {

// The stats debug panel: attributes, traits, tools, wallet and offline time by hand, and the
// whole-record actions. Reached only through the main menu's hidden access.
class DebugPanel : public DebugSheet {
  public:
    DebugPanel();
    std::string_view type_name() const override { return "DebugPanel"; }

    // Every label of the five tabs from the record.
    void update_all_labels();

    int multiplier_counter = 1;
    int hours_counter = 1;

    void _on_multiplier_button_pressed();
    void _on_change_time_button_pressed();
    void _on_plus_minute_button_pressed();
    void _on_debug_on_button_pressed();
    void _on_debug_off_button_pressed();
    void _on_save_data_button_pressed();
    void _on_reset_prices_button_pressed();
    void _on_open_gates_button_pressed();
    void _on_unlock_trophies_button_pressed();
    void _on_empty_wallet_button_pressed();

  protected:
    int64_t step_of(const DebugStepper& stepper) const override;
    void after_change(DebugTab tab) override;
    void on_tab_pressed(DebugTab tab) override;

  private:
    void switch_time_debug(bool on);
    void refresh_stat_panels();
};

}  // namespace gleam
