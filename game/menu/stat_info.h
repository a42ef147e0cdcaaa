#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/panel.h"
#include "game/data/stat.h"

namespace gleam {

class Button;
class Label;
struct PlayerData;

// One thing a stat's level changes, as it is now and after the next level.
struct StatEffect {
    std::string what;
    std::string now;
    std::string next;
};

// The effects of a stat for a record, worked out by the rules of the parts of the game that use
// it. The Main Menu cannot see those parts, so the screen list hands it this.
using StatEffects = std::function<std::vector<StatEffect>(Stat stat, const PlayerData& record)>;

// One sentence on what the stat is for.
std::string_view stat_purpose(Stat stat);

// Shows what a stat does above the stat panels until its close button (or Esc) closes it.
class StatInfoPanel : public Panel {
  public:
    StatInfoPanel();
    std::string_view type_name() const override { return "StatInfoPanel"; }

    void show_stat(Stat stat, const PlayerData& record, const StatEffects& effects);
    Label* text_label() const { return text_; }

  private:
    Label* title_ = nullptr;
    Label* text_ = nullptr;
    Button* close_ = nullptr;
};

}  // namespace gleam
