/*
 * Pays the secret reward into a record at most once, with the record's own secret_1 flag as the
 * guard, so the flag has to be kept with the record for a second call to change nothing.
 */
#include "game/menu/secret_rules.h"

#include "game/data/player_data.h"

namespace gleam {

bool pay_secret_reward(PlayerData& record) {
    if (record.secret_1) {
        return false;
    }
    record.secret_1 = true;
    // Adds 431632 experience and 52496 insight, the totals printed on the secret note.
    record.experience += 53954.0 * 8.0;
    record.insight += 6562 * 8;
    record.gold += 36100.0;
    record.add_building_material_to_inventory("Wood", 22, "Building Material", true);
    record.add_building_material_to_inventory("Stone", 22, "Building Material", true);
    record.add_gleamore_to_inventory("Gleamore Shard", "Small", 32, "Gleamore", true);
    record.add_gleamore_to_inventory("Gleamore Chunk", "Medium", 4, "Gleamore", true);
    for (const char* potion :
         {"Health Potion", "Endurance Potion", "Power Potion", "Luck Potion"}) {
        record.add_potion_to_inventory(potion, 1, 5, "Potion", true);
    }
    return true;
}

}  // namespace gleam
