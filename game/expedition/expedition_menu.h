#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/expedition_view.h"
#include "game/core/screen.h"

namespace gleam {

class Control;
class Label;
class MasterTimer;
class RichTextLabel;
class TextureButton;
class VBoxContainer;
struct PlayerData;

// The Expedition screen. An expedition is decided in full when it starts; from then on the
// screen only shows as much of the stored log as the clock says has passed, and pays the
// expected rewards once when the expedition is over. Its node name carries "EXPEDITION": the
// root recognises it by that.
class ExpeditionMenu : public Screen, public ExpeditionView {
  public:
    ExpeditionMenu();
    std::string_view type_name() const override { return "ExpeditionMenu"; }

    // Driven by the clock.
    void update_master_timer_label(int64_t t) override;
    void prefill_log(int64_t t) override;
    void expedition_over() override;
    void update_attributes_label() override;

    void prefill_log_complete();
    void start_button_switch(bool on);

    void _on_start_expedition_button_pressed();
    void _on_stop_expedition_button_pressed();
    void _on_main_menu_button_pressed();
    void _on_camp_button_pressed();
    void _on_help_button_pressed(bool soundOn = true);
    void _on_close_panel_button_pressed();
    void _on_map_button_pressed();
    void _on_expedition_summary_button_pressed();
    void _on_show_debug_button_pressed();
    void _on_enable_debug_button_pressed();
    void _on_disable_debug_button_pressed();
    void _on_time_stats_button_pressed();

    // How many presses of the hidden control reveal the debug button.
    static constexpr int kShowDebugPresses = 7;

    MasterTimer* master_timer = nullptr;
    bool health_potion_used = false;
    bool endurance_potion_used = false;
    bool power_potion_used = false;
    bool luck_potion_used = false;
    int show_debug_button_press_count = 0;
    bool artifact_panel_visible = false;

  protected:
    void _ready() override;

  private:
    PlayerData& record() const;
    std::string today() const;
    void build();
    void build_status_bar();
    void build_attributes();
    void build_lists();
    void build_results();
    void build_bottom_row();
    void build_help_panel();
    void build_artifact_map();
    void show_rows(const std::vector<std::string>& log, const std::vector<std::string>& battles);
    void set_potion_labels();

    Label* timer_label_ = nullptr;
    Label* headline_ = nullptr;
    VBoxContainer* log_list_ = nullptr;
    VBoxContainer* detail_list_ = nullptr;
    TextureButton* start_button_ = nullptr;
    Label* start_label_ = nullptr;
    TextureButton* map_button_ = nullptr;
    TextureButton* summary_button_ = nullptr;
    TextureButton* help_button_ = nullptr;
    TextureButton* menu_button_ = nullptr;
    TextureButton* camp_button_ = nullptr;
    Control* results_ = nullptr;
    Control* debug_buttons_ = nullptr;
    TextureButton* enable_debug_button_ = nullptr;
    Control* help_panel_ = nullptr;
    Control* artifact_node_ = nullptr;
    int shown_hint_ = 0;
};

}  // namespace gleam
