#pragma once

#include <string_view>

namespace gleam::item_names {

// Display names and kinds of the items that the shops and the challenge loot hand out.
inline constexpr std::string_view gleamore = "Gleamore";
inline constexpr std::string_view t_shard = "Gleamore Shard";
inline constexpr std::string_view t_chunk = "Gleamore Chunk";
inline constexpr std::string_view t_slab = "Gleamore Slab";
inline constexpr std::string_view small = "Small";
inline constexpr std::string_view med = "Medium";
inline constexpr std::string_view big = "Big";
inline constexpr std::string_view wood = "Wood";
inline constexpr std::string_view stone = "Stone";
inline constexpr std::string_view building = "Building Material";

}  // namespace gleam::item_names
