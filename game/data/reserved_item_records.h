#pragma once

#include <cstdint>
#include <string>

namespace gleam {

// Record types for items the game does not hand out yet: no catalogue, shop or reward creates
// them, so they never reach a storage map or the save file.

struct Accessory {
    std::string object_name = "Unnamed accessory";
    std::string effect = "Neutral Effect";
    bool operator==(const Accessory&) const = default;
};

struct MetalMaterial {
    std::string object_name = "Unnamed metal material";
    int64_t quantity = 0;
    bool operator==(const MetalMaterial&) const = default;
};

struct Pickaxe {
    std::string object_name = "Unnamed pickaxe";
    int64_t mine_power = 1;
    int64_t combo_power = 1;
    bool operator==(const Pickaxe&) const = default;
};

struct Sword {
    std::string object_name = "Unnamed sword";
    int64_t raw_power = 1;
    int64_t combo_power = 1;
    bool operator==(const Sword&) const = default;
};

}  // namespace gleam
