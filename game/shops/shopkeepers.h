#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace gleam {

class Control;
class MasterNode;
class UpgradeShopPanel;
struct PlayerData;

// The shopkeepers, in the order of their tabs; each has one row in the table below.
enum class NPCS { BLACKSMITH, WIZARD, MERCHANT, ALCHEMIST, ARCHITECT };

inline constexpr size_t kGreetingsPerShopkeeper = 3;
inline constexpr int kPortraitFrames = 4;

// A shop that has to be built with equal numbers of wood and stone before it opens.
struct LockedShop {
    int64_t id;        // the shop's number, 1 to 4
    int64_t material;  // wood needed, and as much stone
    bool PlayerData::*locked;
    std::string_view description;
};

// What a shopkeeper says; an empty line is one the shopkeeper never says.
struct ShopkeeperVoice {
    std::array<std::string_view, kGreetingsPerShopkeeper> greetings;
    std::string_view locked_greeting;
    std::string_view not_enough_gold;
    std::string_view successful_purchase;
    std::string_view shop_built;
    std::string_view not_enough_resources;
    std::string_view need_key_item;
    std::string_view no_stock;
    std::string_view first_restriction_removed;
    std::string_view second_restriction_removed;
};

// What a shopkeeper's page is handed when the shop shows it. The pages reach the tapper and
// the dialogue box through the shell, which knows whether they still live.
struct ShopPageContext {
    MasterNode* root = nullptr;
    UpgradeShopPanel* shell = nullptr;
};

// Everything the shop, its tabs and the dialogue box know of one shopkeeper.
struct Shopkeeper {
    NPCS npc;
    // "Blacksmith", "Wizard" ...: the shop's title and the first word of its tab's node name.
    std::string_view title;
    // A sheet of kPortraitFrames idle frames, each 32 x 32 pixels.
    std::string_view portrait;
    // The page of the built shop; null for the blacksmith, whose page is the shell's own.
    std::unique_ptr<Control> (*make_page)(const ShopPageContext& context);
    // Null for a shop that stands from the start.
    std::optional<LockedShop> unlock;
    ShopkeeperVoice voice;
};

// Every shopkeeper, in the order of NPCS.
std::span<const Shopkeeper> shopkeepers();
const Shopkeeper& shopkeeper(NPCS npc);

inline std::string_view shopkeeper_title(NPCS npc) {
    return shopkeeper(npc).title;
}

}  // namespace gleam
