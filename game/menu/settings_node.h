#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/core/numberize.h"
#include "game/menu/held_wipe.h"

namespace gleam {

class AchievementNode;
class Button;
class ButtonGroup;
class Label;
class MainMenu;
class MasterNode;
class Panel;
class SaveTransferNode;
class TextureButton;
class Timer;
struct PlayerData;

// The player's settings, all kept in the record: scrolling scenery, the screen the game opens
// on, music, and deleting every bit of progress behind a press-and-hold. It also holds the
// trophy button and the trophy list. A hidden child of the main menu, which shows and hides it.
class SettingsNode : public Group {
  public:
    static constexpr const char* kDeleteQuestion =
        "Are you sure you want to delete all your data?\nYou will start over. Your game now is "
        "kept as today's copy: Earlier Day can bring it back.\n(If yes, press and hold for 3 "
        "seconds.)";

    SettingsNode();
    std::string_view type_name() const override { return "SettingsNode"; }

    // Before it enters the tree. Without it the panel takes its parent as the main menu and that
    // menu's root.
    void setup(MasterNode* _master, MainMenu* main_menu);

    void adjust_mute_button();
    void update_settings_label();

    // The trophy button and its list.
    void adjust_trophy_button_texture();
    void close_trophy_panel();
    void _on_trophy_button_pressed();
    bool is_trophy_list_open() const;
    // Closes the list, as its button would but without the click, and frees its plates.
    void empty_trophy_list_if_open();

    void _on_btn_toggle_parallax_pressed();
    void _on_camp_toggled(bool button_pressed);
    void _on_main_toggled(bool button_pressed);
    void _on_expn_toggled(bool button_pressed);
    void _on_music_button_pressed();
    void _on_sfx_button_pressed();
    void _on_data_button_pressed();
    void _on_yes_button_button_down();
    void _on_yes_button_button_up();
    void _on_yes_timer_timeout();
    void _on_no_button_pressed();
    // The save actions, each on its own panel over the settings.
    void _on_history_button_pressed();
    void _on_export_button_pressed();
    void _on_import_button_pressed();

    AchievementNode* achievements() const { return achievements_; }
    SaveTransferNode* save_transfer() const { return save_transfer_; }

    MasterNode* master = nullptr;
    MainMenu* main_menu_reference = nullptr;

  protected:
    void _ready() override;
    void _process(double delta) override;

  private:
    PlayerData& record() const;
    TextureButton* add_face_button(Panel& panel, std::string name, std::string caption, double x);
    TextureButton* add_choice(Control& group, const std::shared_ptr<ButtonGroup>& button_group,
                              std::string name, std::string caption, double x);
    // A heading on the left and three exclusive choices beside it, at `top`.
    Control* add_choice_row(const char* control_name, const char* heading, double top);
    void build_notation_row();
    void set_number_notation(NumberNotation notation, bool button_pressed);
    void build_settings_panel();
    void build_delete_panel();
    void build_save_row(double width);
    // Hides the settings and what is open over them for one of the save panels.
    void leave_settings_for_saves(Button* pressed);
    void show_face(TextureButton* button, const std::string& face);
    void set_default_screen(TextureButton* choice, int64_t value, bool button_pressed);

    Panel* settings_panel_ = nullptr;
    Panel* delete_panel_ = nullptr;
    TextureButton* parallax_button_ = nullptr;
    TextureButton* camp_choice_ = nullptr;
    TextureButton* main_choice_ = nullptr;
    TextureButton* expn_choice_ = nullptr;
    TextureButton* music_button_ = nullptr;
    TextureButton* sfx_button_ = nullptr;
    TextureButton* trophy_button_ = nullptr;
    TextureButton* data_button_ = nullptr;
    Label* delete_label_ = nullptr;
    Button* yes_button_ = nullptr;
    Button* no_button_ = nullptr;
    Timer* yes_timer_ = nullptr;
    AchievementNode* achievements_ = nullptr;
    SaveTransferNode* save_transfer_ = nullptr;
    Button* history_button_ = nullptr;
    Button* export_button_ = nullptr;
    Button* import_button_ = nullptr;
    std::shared_ptr<ButtonGroup> screen_group_;
    std::shared_ptr<ButtonGroup> notation_group_;
    std::array<TextureButton*, 3> notation_choices_{};

    HeldWipe held_{"DeleteWipe"};
};

}  // namespace gleam
