#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gleam {

struct PlayerData;

inline constexpr int kPotionRowIconSize = 125;
inline constexpr int kAllItemsRowIconSize = 300;

// The potion picture for a potion column row, by the words of its name; anything unknown is
// shown as a luck potion.
std::string_view potion_icon_picture(std::string_view object_name);

// The picture for an all-items row: key items by their exact name, everything else by the first
// telling word of its name; NO_ICON when nothing matches.
std::string_view item_icon_picture(std::string_view type, std::string_view object_name);

// "<potion icon> x 3", centred.
std::string potion_row_text(std::string_view object_name, int64_t quantity);
// "<item icon> x 3 (Wood)", centred.
std::string all_items_row_text(std::string_view type, std::string_view object_name,
                               int64_t quantity);

// Units the backpack can still take.
int64_t backpack_free_room(const PlayerData& record);
std::string available_space_text(const PlayerData& record);

}  // namespace gleam
