// Item icons: potions, potion ingredients, the three ore sizes and the building materials.
// x6; the grids are in assets/items.txt.

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {

namespace {

// One grid serves all the potions: only 'L', 'M' and 'D' change with the liquid, while other
// characters keep their shared colours.
void add_potion(ArtRegistry& art, std::string name, const pal::Ramp& liquid) {
    // Captures a copy of the ramp, since `liquid` is a reference parameter and the lambda may run
    // after this call has returned.
    art.add(std::move(name), kIconScale, [liquid] {
        // These keys go in last and so override any legend or grid colour for the same letters.
        // With RED_RAMP, an 'L' pixel becomes RED_LIGHT (255, 112, 96).
        return icon_from_grid(art_grid("items/potion"),
                              {ramp_light(liquid), ramp_mid(liquid), ramp_dark(liquid)});
    });
}

}  // namespace

void add_item_icons(ArtRegistry& art) {
    add_potion(art, "HEALTH_POTION_ICON", pal::RED_RAMP);
    add_potion(art, "ENDURANCE_POTION_ICON", pal::ORE_RAMP);
    add_potion(art, "POWER_POTION_ICON", pal::PURPLE_RAMP);
    add_potion(art, "LUCK_POTION_ICON", pal::GRASS_RAMP);

    // From here on each icon has its own grid and no extra keys, so its colours come from the
    // asset files alone.
    art.add("MONSTER_BLOOD_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/blood_drop")); });
    art.add("HEART_LEAF_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/heart_leaf")); });
    art.add("FEATHER_GRASS_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/feather_grass")); });
    art.add("SPIKY_STEM_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/spiky_stem")); });
    art.add("BAMBOO_ICON", kIconScale, [] { return icon_from_grid(art_grid("items/bamboo")); });

    art.add("GLEAMORE_SHARD_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/shard")); });
    art.add("GLEAMORE_CHUNK_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/chunk")); });
    art.add("GLEAMORE_SLAB_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("items/slab")); });

    art.add("WOOD_ICON", kIconScale, [] { return icon_from_grid(art_grid("items/wood")); });
    art.add("STONE_ICON", kIconScale, [] { return icon_from_grid(art_grid("items/stone")); });
}

}  // namespace gleam
