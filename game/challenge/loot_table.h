#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class Label;
class TextureButton;
class TextureRect;
struct PlayerData;

// The boss loot of challenge runs, boss by boss, revealing only the bosses the player has
// reached in runs of the mode.
class LootTable : public Group {
  public:
    static constexpr Vec2 kSize{880.0, 1000.0};

    LootTable();
    std::string_view type_name() const override { return "LootTable"; }

    // Before adding: what the title bar's close button does (the panel shows its details again).
    void set_close_action(std::function<void()> close) { close_ = std::move(close); }
    void setup_loot_table(bool show_ore, const PlayerData& record);
    void _on_close_button_pressed();

    std::string first_column;
    std::string second_column;
    std::string third_column;
    int64_t highest_stage_cleared = 0;

  protected:
    void _enter_tree() override;

  private:
    Control* add_table(const std::string& name, const std::array<const char*, 3>& icons);

    std::function<void()> close_;
    TextureButton* close_button_ = nullptr;
    std::vector<std::pair<TextureRect*, const char*>> icons_;
};

}  // namespace gleam
