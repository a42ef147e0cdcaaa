#pragma once

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class Button;
class Label;
class MainMenu;
class MasterNode;
class VBoxContainer;
struct PlayerData;

// The trophy list of the settings panel: one plate per achievement of the record, built afresh
// each time it opens, and the button that collects every waiting reward at once.
class AchievementNode : public Group {
  public:
    AchievementNode();
    std::string_view type_name() const override { return "AchievementNode"; }

    // Before it enters the tree.
    void setup(MasterNode* master, MainMenu* main_menu);

    // Frees every plate of the list.
    void clear_achievement_panel();
    // A plate per achievement in table order; the collect button is enabled only when a reward
    // waits.
    void build_achievement_panel();
    void _on_collect_rewards_button_pressed();

  private:
    PlayerData& record() const;

    MasterNode* master_ = nullptr;
    MainMenu* main_menu_ = nullptr;
    Label* count_label_ = nullptr;
    Button* collect_button_ = nullptr;
    VBoxContainer* list_ = nullptr;
};

}  // namespace gleam
