/*
 * Builds the settings, the delete question and the trophy list as children of one hidden group,
 * and keeps the player's choices in the record owned by the master node. The constructor lays out
 * the widgets, setup hands over the master and the main menu, and _ready turns the record into
 * selected choices and button faces before it connects the choices. After that, button signals
 * drive everything. Deleting or a save action hides the settings panel, and No or the save node's
 * back callback shows it again. A held Yes runs a timer beside the per-frame held_ state, and the
 * timer's end deletes the data and has the master build a new menu.
 */
#include "game/menu/settings_node.h"

#include <iostream>

#include "engine/timer.h"
#include "engine/ui/base_button.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/data/player_data.h"
#include "game/data/save_history.h"
#include "game/menu/achievement_node.h"
#include "game/menu/main_buttons.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"
#include "game/menu/save_transfer_node.h"

namespace gleam {

namespace {

// The node spans both content areas: the trophy list takes the upper one, the settings and the
// delete confirmation the lower one, where the potions usually are.
constexpr Rect2 kNodeRect{menu_layout::kUpperArea.position,
                          {menu_layout::kUpperArea.size.x, menu_layout::kLowerArea.position.y +
                                                               menu_layout::kLowerArea.size.y -
                                                               menu_layout::kUpperArea.position.y}};
// The lower area in this node's own coordinates: the node starts at the upper area's corner, so
// only the vertical distance between the two is left. The x of 0 relies on both areas starting at
// the same left edge.
constexpr Rect2 kLowerRect{
    {0.0, menu_layout::kLowerArea.position.y - menu_layout::kUpperArea.position.y},
    menu_layout::kLowerArea.size};

constexpr double kFaceRowTop = 84.0;
constexpr double kFaceGap = 52.0;
constexpr Vec2 kChoiceSize{240.0, 76.0};
constexpr double kChoiceGap = 18.0;
constexpr double kChoiceHeadingWidth = 210.0;
// The rows are placed by hand and must not overlap: the first choice row covers 290 to 366, the
// notation row 378 to 454 and the save buttons 474 to 554. A taller kChoiceSize or another row
// means moving the ones below.
constexpr double kScreenRowTop = 290.0;
constexpr double kNotationRowTop = 378.0;
constexpr double kSaveRowTop = 474.0;
// The example each notation choice shows, written by the notation itself.
constexpr double kNotationExample = 12'345.0;
// A position in this array is also used as the enum's value: _ready and set_number_notation index
// notation_choices_ with the cast notation, while the toggles look up kNotations[i]. The order
// here therefore has to follow the enumerators' values, and the names in build_notation_row follow
// the same order.
constexpr std::array<NumberNotation, 3> kNotations{
    NumberNotation::suffixes, NumberNotation::scientific, NumberNotation::engineering};
constexpr Vec2 kSaveButtonSize{300.0, 80.0};

}  // namespace

SettingsNode::SettingsNode() : Group("SettingsNode") {
    set_rect(kNodeRect);
    achievements_ = make_child<AchievementNode>();
    achievements_->hide();
    build_settings_panel();
    build_delete_panel();
    save_transfer_ = make_child<SaveTransferNode>();
    save_transfer_->set_position(kLowerRect.position);
    hide();
}

// The callback is how the save panels return: leave_settings_for_saves hides the settings panel,
// and this shows it again. It captures this, so it must not be run after this node is gone.
void SettingsNode::setup(MasterNode* _master, MainMenu* main_menu) {
    master = _master;
    main_menu_reference = main_menu;
    achievements_->setup(_master, main_menu);
    save_transfer_->setup(_master, [this] { settings_panel_->show(); });
}

// Needs master to be set, by setup or by the fallback in _ready. The reference is to the master's
// own record, so writes through it change the live game data.
PlayerData& SettingsNode::record() const {
    return master->player_data;
}

TextureButton* SettingsNode::add_face_button(Panel& panel, std::string name, std::string caption,
                                             double x) {
    auto* button = panel.make_child<TextureButton>(std::move(name));
    button->set_ignore_texture_size(true);
    button->set_rect({{x, kFaceRowTop}, menu_layout::kFaceSize});
    // Takes the name back from the button because the parameter has been moved from by now.
    // "MusicButton" gives the label "MusicButtonLabel".
    auto* label = panel.make_child<Label>(button->name() + "Label", std::move(caption));
    // The caption reaches half a gap beyond the face on both sides. Its width equals the step
    // between two faces, so neighbouring captions meet without overlapping.
    label->set_rect({{x - kFaceGap / 2.0, kFaceRowTop + menu_layout::kFaceSize.y + 4.0},
                     {menu_layout::kFaceSize.x + kFaceGap, 44.0}});
    label->set_font_size(30);
    label->set_color(pal::WHITE);
    label->set_align(HAlign::Center);
    return button;
}

// Sharing one button_group is what makes the choices of a row exclusive, so each row needs a group
// of its own. The x is relative to the row's control, not to the settings panel.
TextureButton* SettingsNode::add_choice(Control& group,
                                        const std::shared_ptr<ButtonGroup>& button_group,
                                        std::string name, std::string caption, double x) {
    auto* choice = group.make_child<TextureButton>(std::move(name));
    choice->set_ignore_texture_size(true);
    choice->set_rect({{x, 0.0}, kChoiceSize});
    choice->set_button_group(button_group);
    auto* label = choice->make_child<Label>("ChoiceLabel", std::move(caption));
    // The caption box is 10 shorter than the button, which lifts the text slightly above the
    // button's middle.
    label->set_rect({{0.0, 0.0}, {kChoiceSize.x, kChoiceSize.y - 10.0}});
    label->set_font_size(32);
    label->set_bold(true);
    label->set_color(pal::WHITE);
    label->set_align(HAlign::Center);
    return choice;
}

void SettingsNode::build_settings_panel() {
    settings_panel_ = make_child<Panel>("SettingsPanel");
    dress_as_menu_panel(*settings_panel_, kLowerRect, "Settings");
    const double width = kLowerRect.size.x;
    // Five faces and the four gaps between them, centred in the panel. Adding a face means
    // changing both factors, or the row is no longer centred.
    const double row = 5.0 * menu_layout::kFaceSize.x + 4.0 * kFaceGap;
    double x = (width - row) / 2.0;
    const double step = menu_layout::kFaceSize.x + kFaceGap;
    parallax_button_ = add_face_button(*settings_panel_, "BtnToggleParallax", "Scenery", x);
    // Each x += step moves on before its button is placed, so the order of these lines is the
    // order on screen from left to right.
    music_button_ = add_face_button(*settings_panel_, "MusicButton", "Music", x += step);
    sfx_button_ = add_face_button(*settings_panel_, "SfxButton", "Sounds", x += step);
    trophy_button_ = add_face_button(*settings_panel_, "TrophyButton", "Trophies", x += step);
    data_button_ = add_face_button(*settings_panel_, "DataButton", "Delete", x += step);

    parallax_button_->pressed.connect(this, [this] { _on_btn_toggle_parallax_pressed(); });
    music_button_->pressed.connect(this, [this] { _on_music_button_pressed(); });
    sfx_button_->pressed.connect(this, [this] { _on_sfx_button_pressed(); });
    trophy_button_->pressed.connect(this, [this] { _on_trophy_button_pressed(); });
    data_button_->pressed.connect(this, [this] { _on_data_button_pressed(); });

    screen_group_ = std::make_shared<ButtonGroup>();
    Control* choices = add_choice_row("DefaultScreenControl", "Open on", kScreenRowTop);
    const double choice_step = kChoiceSize.x + kChoiceGap;
    camp_choice_ = add_choice(*choices, screen_group_, "Camp", "Camp", 0.0);
    main_choice_ = add_choice(*choices, screen_group_, "Main", "Main Menu", choice_step);
    expn_choice_ = add_choice(*choices, screen_group_, "Expn", "Expedition", 2.0 * choice_step);
    build_notation_row();
    build_save_row(width);
}

// Heading and choices are centred as one block: 3 * 240 + 2 * 18 = 756 for the choices, plus 210
// for the heading, makes 966. The heading's box stops 16 short of the choices, and its text is
// aligned right so that it ends at that gap.
Control* SettingsNode::add_choice_row(const char* control_name, const char* heading, double top) {
    const double choices_width = 3.0 * kChoiceSize.x + 2.0 * kChoiceGap;
    const double left = (kLowerRect.size.x - kChoiceHeadingWidth - choices_width) / 2.0;
    auto* label = settings_panel_->make_child<Label>(std::string(control_name) + "Label", heading);
    label->set_rect({{left, top}, {kChoiceHeadingWidth - 16.0, kChoiceSize.y}});
    label->set_font_size(34);
    label->set_color(pal::GOLD_LIGHT);
    label->set_align(HAlign::Right, VAlign::Center);
    auto* choices = add_group(*settings_panel_, control_name,
                              {{left + kChoiceHeadingWidth, top}, {choices_width, kChoiceSize.y}});
    return choices;
}

// Each choice shows the same amount in its own notation, which says more than a name would.
void SettingsNode::build_notation_row() {
    notation_group_ = std::make_shared<ButtonGroup>();
    Control* choices = add_choice_row("NumberNotationControl", "Numbers", kNotationRowTop);
    const char* names[] = {"Suffixes", "Scientific", "Engineering"};
    for (size_t i = 0; i < kNotations.size(); ++i) {
        // Captions come from numberize with the same example amount, so they change along with the
        // formatting code. The x steps by 240 + 18 = 258.
        notation_choices_[i] = add_choice(*choices, notation_group_, names[i],
                                          numberize(kNotationExample, kNotations[i]),
                                          static_cast<double>(i) * (kChoiceSize.x + kChoiceGap));
    }
}

// Centres three buttons of 300 with gaps of 30, which is 960 in all.
void SettingsNode::build_save_row(double width) {
    const double gap = 30.0;
    double x = (width - 3.0 * kSaveButtonSize.x - 2.0 * gap) / 2.0;
    // Captures x by reference and advances it by 330 per call, so the calls below place the
    // buttons from left to right.
    auto add = [&](const char* name, const char* text) {
        auto* button = settings_panel_->make_child<Button>(name, text);
        button->set_rect({{x, kSaveRowTop}, kSaveButtonSize});
        button->set_font_size(34);
        x += kSaveButtonSize.x + gap;
        return button;
    };
    history_button_ = add("HistoryButton", "Earlier Day");
    export_button_ = add("ExportButton", "Export Save");
    import_button_ = add("ImportButton", "Import Save");
    history_button_->pressed.connect(this, [this] { _on_history_button_pressed(); });
    export_button_->pressed.connect(this, [this] { _on_export_button_pressed(); });
    import_button_->pressed.connect(this, [this] { _on_import_button_pressed(); });
}

// Common first step of the three save actions. The trophy list is closed too, as it lies in the
// other content area and would otherwise stay open beside the save panel. Call it before the save
// node opens its panel.
void SettingsNode::leave_settings_for_saves(Button* pressed) {
    sfx_of(*this).play_button_pressed(pressed);
    empty_trophy_list_if_open();
    settings_panel_->hide();
}

void SettingsNode::_on_history_button_pressed() {
    leave_settings_for_saves(history_button_);
    save_transfer_->open_history();
}

void SettingsNode::_on_export_button_pressed() {
    leave_settings_for_saves(export_button_);
    save_transfer_->export_save();
}

void SettingsNode::_on_import_button_pressed() {
    leave_settings_for_saves(import_button_);
    save_transfer_->import_save();
}

void SettingsNode::build_delete_panel() {
    delete_panel_ = make_child<Panel>("DeleteDataPanel");
    dress_as_menu_panel(*delete_panel_, kLowerRect, "Delete Data");
    const double width = kLowerRect.size.x;
    delete_label_ = delete_panel_->make_child<Label>("Label");
    delete_label_->set_rect({{60.0, 88.0}, {width - 120.0, 250.0}});
    delete_label_->set_font_size(36);
    delete_label_->set_color(pal::WHITE);
    delete_label_->set_align(HAlign::Center);
    delete_label_->set_autowrap(true);

    const Vec2 button_size{380.0, 120.0};
    const double top = kLowerRect.size.y - button_size.y - 56.0;
    yes_button_ = delete_panel_->make_child<Button>("YesButton", "Yes (hold)");
    // Yes ends 40 left of the panel's middle and No starts 40 right of it, which keeps 80 between
    // a destructive button and a harmless one.
    yes_button_->set_rect({{width / 2.0 - 40.0 - button_size.x, top}, button_size});
    yes_button_->set_font_size(40);
    yes_button_->style().fill = pal::RED_DARK;
    yes_button_->style().border = pal::OUTLINE;
    // Yes listens to button_down and button_up rather than pressed, because the length of the hold
    // decides: a plain click starts the timer and stops it again.
    yes_button_->button_down.connect(this, [this] { _on_yes_button_button_down(); });
    yes_button_->button_up.connect(this, [this] { _on_yes_button_button_up(); });
    yes_timer_ = yes_button_->make_child<Timer>("YesTimer", DeleteHold::kHoldSeconds, true);
    yes_timer_->timeout.connect(this, [this] { _on_yes_timer_timeout(); });

    no_button_ = delete_panel_->make_child<Button>("NoButton", "No");
    no_button_->set_rect({{width / 2.0 + 40.0, top}, button_size});
    no_button_->set_font_size(40);
    no_button_->pressed.connect(this, [this] { _on_no_button_pressed(); });
    delete_panel_->hide();
}

// Runs after the widgets exist and brings them in line with the record. Processing starts switched
// off, since _process has work only while held_ is active.
void SettingsNode::_ready() {
    set_process(false);
    if (main_menu_reference == nullptr) {
        main_menu_reference = dynamic_cast<MainMenu*>(parent());
    }
    if (master == nullptr && main_menu_reference != nullptr) {
        // Going through setup instead of assigning master alone also hands the master to
        // achievements_ and save_transfer_.
        setup(main_menu_reference->master(), main_menu_reference);
    }
    PlayerData& data = record();
    if (master) {
        // Muting by key bypasses _on_music_button_pressed, so the face has to follow this signal
        // as well.
        master->mute_toggled_by_key.connect(this, [this] {
            show_face(music_button_, record().is_muted ? "MUSIC_OFF" : "MUSIC_ON");
        });
    }
    // Selected before the choices are connected: opening the panel stores nothing and is silent.
    TextureButton* selected = data.default_screen == -1  ? camp_choice_
                              : data.default_screen == 0 ? main_choice_
                                                         : expn_choice_;
    // A value other than -1 or 0 selects the expedition choice: 1 does, and so would any
    // unexpected number. The no-signal call keeps the toggled handlers from running.
    selected->set_pressed_no_signal(true);
    notation_choices_[static_cast<size_t>(number_notation_of(data))]->set_pressed_no_signal(true);
    for (size_t i = 0; i < kNotations.size(); ++i) {
        // i is captured by value, so each handler keeps its own notation after the loop has moved
        // on.
        notation_choices_[i]->toggled.connect(
            this, [this, i](bool on) { set_number_notation(kNotations[i], on); });
    }
    camp_choice_->toggled.connect(this, [this](bool on) { _on_camp_toggled(on); });
    main_choice_->toggled.connect(this, [this](bool on) { _on_main_toggled(on); });
    expn_choice_->toggled.connect(this, [this](bool on) { _on_expn_toggled(on); });
    for (TextureButton* choice : {camp_choice_, main_choice_, expn_choice_, notation_choices_[0],
                                  notation_choices_[1], notation_choices_[2]}) {
        choice->set_texture_normal(world().image("SCREEN_CHOICE_DEFAULT"));
        choice->set_texture_pressed(world().image("SCREEN_CHOICE_PRESSED"));
    }

    show_face(parallax_button_, data.parallaxToggled ? "PARALLAX_ON" : "PARALLAX_OFF");
    show_face(music_button_, data.is_muted ? "MUSIC_OFF" : "MUSIC_ON");
    show_face(sfx_button_, "SFX_BUTTON");
    show_face(data_button_, "DELETE_DATA_BUTTON");
    trophy_button_->set_texture_pressed(world().image("TROPHY_BUTTON_PRESSED"));
    adjust_trophy_button_texture();
    update_settings_label();
    achievements_->clear_achievement_panel();
}

// Expects images in pairs: the face "MUSIC_OFF" needs both "MUSIC_OFF_DEFAULT" and
// "MUSIC_OFF_PRESSED". Callers pass the name without the ending.
void SettingsNode::show_face(TextureButton* button, const std::string& face) {
    button->set_texture_normal(world().image(face + "_DEFAULT"));
    button->set_texture_pressed(world().image(face + "_PRESSED"));
}

void SettingsNode::adjust_mute_button() {
    std::cout << (record().is_muted ? "true" : "false") << "\n";
}

// Puts the question back in the label, which _on_yes_timer_timeout may have replaced with a
// failure message. That is why each opening of the delete panel calls it.
void SettingsNode::update_settings_label() {
    delete_label_->set_text(kDeleteQuestion);
}

void SettingsNode::_on_btn_toggle_parallax_pressed() {
    sfx_of(*this).play_button_pressed(parallax_button_);
    PlayerData& data = record();
    data.parallaxToggled = !data.parallaxToggled;
    // The record is flipped first and its new value passed on, so the record, the scenery and the
    // button's face all come from the same flag.
    master->toggleParallax(data.parallaxToggled);
    show_face(parallax_button_, data.parallaxToggled ? "PARALLAX_ON" : "PARALLAX_OFF");
}

// Stores -1 for the camp, 0 for the main menu and 1 for the expedition, the same values _ready
// reads to select a choice. When the player goes from Camp to Main Menu, the camp's call arrives
// with false and is dropped, so one change gives one click sound and one write.
void SettingsNode::set_default_screen(TextureButton* choice, int64_t value, bool button_pressed) {
    // The group also reports the choice it released; only the one now selected counts.
    if (!button_pressed) {
        return;
    }
    sfx_of(*this).play_button_pressed(choice);
    record().default_screen = value;
}

void SettingsNode::set_number_notation(NumberNotation notation, bool button_pressed) {
    if (!button_pressed) {
        return;
    }
    sfx_of(*this).play_button_pressed(notation_choices_[static_cast<size_t>(notation)]);
    // Stored before the menu refreshes, so that numbers redrawn from the record use the new
    // notation. Without a main menu the choice is still kept.
    record().number_notation = static_cast<int64_t>(notation);
    if (main_menu_reference) {
        main_menu_reference->refresh_numbers();
    }
}

void SettingsNode::_on_camp_toggled(bool button_pressed) {
    set_default_screen(camp_choice_, -1, button_pressed);
}

void SettingsNode::_on_main_toggled(bool button_pressed) {
    set_default_screen(main_choice_, 0, button_pressed);
}

void SettingsNode::_on_expn_toggled(bool button_pressed) {
    set_default_screen(expn_choice_, 1, button_pressed);
}

void SettingsNode::_on_music_button_pressed() {
    music_of(*this).toggle_mute();
    sfx_of(*this).play_button_pressed(music_button_);
    // Read only after toggle_mute, so the face shows the state the record ended up with instead of
    // a guess made here.
    const bool muted = record().is_muted;
    show_face(music_button_, muted ? "MUSIC_OFF" : "MUSIC_ON");
    std::cout << (muted ? "IS muted" : "NOT muted") << "\n";
}

void SettingsNode::_on_sfx_button_pressed() {}

void SettingsNode::_on_data_button_pressed() {
    sfx_of(*this).play_button_pressed(data_button_);
    // Nothing else stays open behind the question.
    empty_trophy_list_if_open();
    settings_panel_->hide();
    update_settings_label();
    delete_panel_->show();
}

// Leaves the record untouched and only swaps the two panels back.
void SettingsNode::_on_no_button_pressed() {
    sfx_of(*this).play_button_pressed(no_button_);
    settings_panel_->show();
    delete_panel_->hide();
}

// Starts two things that run side by side: held_, advanced each frame by _process, and the timer,
// which alone decides when the data is deleted. Each press starts the timer anew with the full
// kHoldSeconds, so short presses do not add up.
void SettingsNode::_on_yes_button_button_down() {
    sfx_of(*this).play_button_pressed(yes_button_);
    set_process(true);
    held_.press(*master);
    yes_timer_->start(DeleteHold::kHoldSeconds);
}

// Stopping the timer is what calls off the deletion. Processing is left on, so that held_ can go
// on advancing after the release until _process finds it finished.
void SettingsNode::_on_yes_button_button_up() {
    held_.release();
    yes_timer_->stop();
}

// Switches itself off once advance reports that nothing is left to do; the next press on Yes
// switches it on again.
void SettingsNode::_process(double delta) {
    if (!held_.advance(delta)) {
        set_process(false);
    }
}

// Reached only when Yes was held for the full time, as a release stops the timer first. held_ is
// freed and processing stopped before the deletion, so both are finished on the failing path too.
void SettingsNode::_on_yes_timer_timeout() {
    held_.free();
    set_process(false);
    // The root builds a new main menu from the fresh record; that frees this panel with the old
    // menu at the end of the frame, so nothing of this panel is touched after it.
    MasterNode* root = master;
    // Looked up before the menu is replaced. Together with root it lets the last lines work
    // without any member of this panel.
    MusicManager& music = music_of(*this);
    const WriteResult deleted = root->delete_data();
    // On failure the old menu stays, the delete panel remains open with the reason in place of the
    // question, and neither the offline flag nor the music is touched. The player can hold Yes
    // again or leave with No.
    if (!deleted.ok) {
        delete_label_->set_text(history_failure_message(deleted.error));
        return;
    }
    // The expedition that ended while the game was closed belonged to the deleted record.
    root->expedition_completed_while_offline = false;
    root->instantiateMainMenu();
    music.restart_current_song();
}

// The list's visibility is the only record of whether it is open, so hiding or showing
// achievements_ elsewhere also changes what the trophy button does next.
bool SettingsNode::is_trophy_list_open() const {
    return achievements_->is_visible();
}

void SettingsNode::empty_trophy_list_if_open() {
    if (is_trophy_list_open()) {
        close_trophy_panel();
        achievements_->clear_achievement_panel();
    }
}

// Changes only the normal texture, the one that announces rewards waiting to be collected. The
// pressed image is the same with or without rewards; _ready and close_trophy_panel set it.
void SettingsNode::adjust_trophy_button_texture() {
    trophy_button_->set_texture_normal(world().image(record().has_rewards_to_collect
                                                         ? "TROPHY_BUTTON_NOTIFICATION_DEFAULT"
                                                         : "TROPHY_BUTTON_DEFAULT"));
}

// Gives the button back both trophy textures, since opening the list had replaced them with the
// close face. The plates are not cleared here; callers in this class follow up with
// clear_achievement_panel.
void SettingsNode::close_trophy_panel() {
    achievements_->hide();
    adjust_trophy_button_texture();
    trophy_button_->set_texture_pressed(world().image("TROPHY_BUTTON_PRESSED"));
}

// One button both opens and closes the list. Closing clears the plates, so opening has to build
// them anew, which is done before the list is shown.
void SettingsNode::_on_trophy_button_pressed() {
    sfx_of(*this).play_button_pressed(trophy_button_);
    if (is_trophy_list_open()) {
        close_trophy_panel();
        achievements_->clear_achievement_panel();
        return;
    }
    achievements_->build_achievement_panel();
    trophy_button_->set_texture_normal(world().image(std::string(kCloseFace) + "_DEFAULT"));
    trophy_button_->set_texture_pressed(world().image(std::string(kCloseFace) + "_PRESSED"));
    achievements_->show();
}

}  // namespace gleam
