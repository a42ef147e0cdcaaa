#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/camp/camp_shop_scenes.h"
#include "game/shops/shopkeeper_lines.h"
#include "game/shops/shopkeepers.h"

namespace gleam {

class AnimationPlayer;
class Label;
class Panel;
class ShopkeeperPortrait;

// The shopkeeper's portrait and one spoken line above the camp shop. It slides in when it
// enters the tree; the shop slides it back to `startingPos` and frees it when it closes.
class NpcDialogue : public CampShopDialogue {
  public:
    // Where the box rests while the shop is open; it enters 1010 higher (and 1 to the right).
    static constexpr Rect2 kRect{{20.0, 206.0}, {1040.0, 220.0}};
    static constexpr Vec2 kSlide{-1.0, 1010.0};
    static constexpr Rect2 kLineRect{{236.0, 32.0}, {752.0, 156.0}};
    static constexpr int kLineFontSize = 36;
    static constexpr double kRevealTime = 0.8;

    NpcDialogue();
    std::string_view type_name() const override { return "NpcDialogue"; }

    void initialize_npc(NPCS npc, bool locked = false);
    void select_greetings();
    void locked_greetings();
    void dialogue_not_enough_gold();
    void dialogue_successful_purchase();
    void architect_error_dialogues(int64_t id = 0);
    void dialogue_not_enough_resources();
    void dialogue_need_key_item();
    void dialogue_no_stock();
    void dialogue_first_restriction_removed();
    void dialogue_second_restriction_removed();
    void build_shop_appreciation();

    Vec2 startingPos{};
    // Which greeting each shopkeeper says, by NPCS.
    std::vector<size_t> greetings = std::vector<size_t>(shopkeepers().size());
    NPCS active_npc = NPCS::BLACKSMITH;

    // The whole line being said, however much of it is revealed yet.
    const std::string& line() const { return line_; }
    Label* line_label() const { return label_; }

  protected:
    void _enter_tree() override;
    void _ready() override;

  private:
    void show_portrait();
    // Says the active shopkeeper's line of that kind; one without such a line stays as it was.
    void say(ShopLine kind);
    void speak(std::string_view text);
    void reveal(double ratio);

    Panel* backdrop_ = nullptr;
    Panel* bubble_ = nullptr;
    ShopkeeperPortrait* portrait_ = nullptr;
    Label* label_ = nullptr;
    AnimationPlayer* speaking_ = nullptr;
    std::string line_;
};

}  // namespace gleam
