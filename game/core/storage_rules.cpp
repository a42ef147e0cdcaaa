/*
 * Chooses icon names for stored items and formats the storage rows and the free space line. The
 * row functions pick a picture from the word tables, then share one helper for the markup. Nothing
 * here changes the record.
 */
#include "game/core/storage_rules.h"

#include <array>
#include <utility>

#include "game/data/player_data.h"

namespace gleam {

namespace {

using Match = std::pair<std::string_view, std::string_view>;

constexpr std::array<Match, 4> kPotionWords = {{
    {"Health", "HEALTH_POTION_ICON"},
    {"Endurance", "ENDURANCE_POTION_ICON"},
    {"Power", "POWER_POTION_ICON"},
    {"Luck", "LUCK_POTION_ICON"},
}};

// Compared as whole names, unlike the word tables, so their order does not matter.
constexpr std::array<Match, 11> kKeyItems = {{
    {"Ancient Key", "KEY_ITEM_ICON_0"},
    {"Slime Orb", "KEY_ITEM_ICON_1"},
    {"Orc Totem", "KEY_ITEM_ICON_2"},
    {"Sun Fragment", "KEY_ITEM_ICON_3"},
    {"Dwarf Mineral", "KEY_ITEM_ICON_4"},
    {"Golden Relic", "KEY_ITEM_ICON_5"},
    {"Crimson Ice", "KEY_ITEM_ICON_6"},
    {"Evil Effigy", "KEY_ITEM_ICON_7"},
    {"Demon Crest", "KEY_ITEM_ICON_8"},
    {"Gleamore Emblem", "KEY_ITEM_ICON_9"},
    {"Fuzzlet", "FUZZLET_ICON"},
}};

// Order matters: "Heart Leaf" must be found by "Heart" before a potion word could match.
constexpr std::array<Match, 14> kItemWords = {{
    {"Bamboo", "BAMBOO_ICON"},
    {"Feather", "FEATHER_GRASS_ICON"},
    {"Heart", "HEART_LEAF_ICON"},
    {"Spiky", "SPIKY_STEM_ICON"},
    {"Blood", "MONSTER_BLOOD_ICON"},
    {"Shard", "GLEAMORE_SHARD_ICON"},
    {"Chunk", "GLEAMORE_CHUNK_ICON"},
    {"Slab", "GLEAMORE_SLAB_ICON"},
    {"Stone", "STONE_ICON"},
    {"Wood", "WOOD_ICON"},
    {"Health", "HEALTH_POTION_ICON"},
    {"Endurance", "ENDURANCE_POTION_ICON"},
    {"Power", "POWER_POTION_ICON"},
    {"Luck", "LUCK_POTION_ICON"},
}};

constexpr std::string_view kNoIcon = "NO_ICON";

// Returns the picture of the first table entry whose word occurs anywhere in the name, case
// included. Table order decides between several matches: a name with both "Blood" and "Stone" gets
// MONSTER_BLOOD_ICON. The result views the table or the fallback, never the name.
template <size_t N>
std::string_view first_word_in(const std::array<Match, N>& table, std::string_view name,
                               std::string_view fallback) {
    for (const auto& [word, picture] : table) {
        if (name.find(word) != std::string_view::npos) {
            return picture;
        }
    }
    return fallback;
}

// Leaves [center] open so that callers can append to the line; each must close it. WOOD_ICON at
// size 300 with quantity 3 gives "[center][img=300]WOOD_ICON[/img] x 3".
std::string row_line(std::string_view picture, int size, int64_t quantity) {
    return "[center][img=" + std::to_string(size) + "]" + std::string(picture) + "[/img] x " +
           std::to_string(quantity);
}

}  // namespace

std::string_view potion_icon_picture(std::string_view object_name) {
    return first_word_in(kPotionWords, object_name, "LUCK_POTION_ICON");
}

std::string_view item_icon_picture(std::string_view type, std::string_view object_name) {
    // The type decides the table: a key item with an unlisted name gets NO_ICON and is not tried
    // against the item words.
    if (type.find("Key Item") != std::string_view::npos) {
        for (const auto& [name, picture] : kKeyItems) {
            if (object_name == name) {
                return picture;
            }
        }
        return kNoIcon;
    }
    // An unknown potion gets NO_ICON here, while the potion column falls back to the luck picture.
    return first_word_in(kItemWords, object_name, kNoIcon);
}

std::string potion_row_text(std::string_view object_name, int64_t quantity) {
    return row_line(potion_icon_picture(object_name), kPotionRowIconSize, quantity) + "[/center]";
}

std::string all_items_row_text(std::string_view type, std::string_view object_name,
                               int64_t quantity) {
    // The name is added in brackets before the closing tag, so it is centred with the rest and
    // still identifies a row without a picture.
    return row_line(item_icon_picture(type, object_name), kAllItemsRowIconSize, quantity) + " (" +
           std::string(object_name) + ")[/center]";
}

int64_t backpack_free_room(const PlayerData& record) {
    // The difference is not clamped: a space of 10 with a counted size of 12 gives -2, and
    // available_space_text prints it so.
    return record.backpack_space - record.check_size(record.backpack);
}

std::string available_space_text(const PlayerData& record) {
    return "Available Space: " + std::to_string(backpack_free_room(record));
}

}  // namespace gleam
