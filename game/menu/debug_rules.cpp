/*
 * Holds the rules behind the debug sheets, apart from any widgets. debug_labels() turns the record
 * into label texts for one tab, and debug_steppers() lists which values can be stepped and how a
 * signed amount is applied to the record. Small tables of items feed both, so a label and its
 * stepper must use the same item name. The remaining functions cycle the step and hour counters,
 * move the last visit back and reset or empty parts of the record. They change only the record
 * passed in; saving and repainting are left to the caller.
 */
#include "game/menu/debug_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/decimal_text.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

std::string line(std::string_view prefix, int64_t value) {
    return std::string(prefix) + std::to_string(value);
}

std::string decimals(const char* format, double value) {
    // Fixed notation can need over 300 characters, as the largest double has 309 digits before the
    // point. With the short prefixes and at most five decimals used here, 400 is enough, and
    // snprintf would cut the text rather than overrun the buffer.
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One counted item: the label to fill, the text before the number and the name to look up in the
// record. The views point at string literals, which last as long as the program.
struct ItemLine {
    std::string_view node;
    std::string_view prefix;
    std::string_view item;
};

constexpr ItemLine kBuildingLines[] = {
    {"WoodLabel", "Wood: ", "Wood"},
    {"StoneLabel", "Stone: ", "Stone"},
};
constexpr ItemLine kGleamoreLines[] = {
    {"FragmentLabel", "Gleamore Shard: ", "Gleamore Shard"},
    {"ChunkLabel", "Gleamore Chunk: ", "Gleamore Chunk"},
    {"SlabLabel", "Gleamore Slab: ", "Gleamore Slab"},
};
constexpr ItemLine kIngredientLines[] = {
    {"HeartLeafLabel", "Heart Leaf: ", "Heart Leaf"},
    {"FeatherGrassLabel", "Feather Grass: ", "Feather Grass"},
    {"SpikyStemLabel", "Spiky Stem: ", "Spiky Stem"},
    {"BambooLabel", "Bamboo: ", "Bamboo"},
    {"MonsterBloodLabel", "Mon. Blood: ", "Monster Blood"},
};
constexpr ItemLine kPotionLines[] = {
    {"HealthPotionLabel", "Health Potion: ", "Health Potion"},
    {"EndurancePotionLabel", "Endurance Potion: ", "Endurance Potion"},
    {"PowerPotionLabel", "Power Potion: ", "Power Potion"},
    {"LuckPotionLabel", "Luck Potion: ", "Luck Potion"},
};
// The order matters: make_steppers() numbers these rows from 1, so the first row, KeyItem1Label,
// belongs to the stepper key_item_1.
constexpr ItemLine kKeyItemLines[] = {
    {"KeyItem1Label", "Ak: ", "Ancient Key"},   {"KeyItem2Label", "So: ", "Slime Orb"},
    {"KeyItem3Label", "Ot: ", "Orc Totem"},     {"KeyItem4Label", "Sf: ", "Sun Fragment"},
    {"KeyItem5Label", "Dm: ", "Dwarf Mineral"}, {"KeyItem6Label", "Gr: ", "Golden Relic"},
    {"KeyItem7Label", "Ci: ", "Crimson Ice"},   {"KeyItem8Label", "Ee: ", "Evil Effigy"},
    {"KeyItem9Label", "Dc: ", "Demon Crest"},
};

// Takes the table by reference so that its length is known from its type. The quantities are read
// at the time of the call, and the result has to be made again after a change.
template <size_t N>
std::vector<DebugLabel> item_labels(const ItemLine (&lines)[N], const PlayerData& r) {
    std::vector<DebugLabel> out;
    for (const ItemLine& l : lines) {
        out.push_back({l.node, line(l.prefix, r.check_item_quantity(std::string(l.item)))});
    }
    return out;
}

using Change = std::function<void(PlayerData&, int64_t)>;

// Captures only the stat and gets the record at each call, so one stepper list can serve any
// record.
Change stat_change(Stat stat) {
    return [stat](PlayerData& r, int64_t d) { r.change_level(stat, d); };
}

// Wraps a member function that takes a signed amount; &PlayerData::upgrade_sword_level with -1
// becomes r.upgrade_sword_level(-1).
Change level_change(void (PlayerData::*op)(int64_t)) {
    return [op](PlayerData& r, int64_t d) { (r.*op)(d); };
}

// Plus adds one unit with its toast; minus takes one away (an absent item only says so).
Change item_change(std::function<void(PlayerData&)> add_one, std::string name) {
    return [add_one = std::move(add_one), name = std::move(name)](PlayerData& r, int64_t d) {
        // Only the sign counts here. An amount of 5 still adds a single unit, and zero or less
        // goes to the removal, which works on the inventory and not on the backpack.
        if (d > 0) {
            add_one(r);
        } else {
            r.remove_item_from_storage(r.inventory, name);
        }
    };
}

// The name is used twice, for adding and for removing, and has to be the same text in both, or
// minus would look for another item than plus had added. The ore, ingredient, potion and key item
// versions follow the same rule.
Change building(std::string name) {
    return item_change(
        [name](PlayerData& r) {
            r.add_building_material_to_inventory(name, 1, "Building Material", true);
        },
        name);
}
Change ore(std::string name, std::string size) {
    return item_change(
        [name, size](PlayerData& r) {
            r.add_gleamore_to_inventory(name, size, 1, "Gleamore", true);
        },
        name);
}
Change ingredient(std::string name) {
    return item_change(
        [name](PlayerData& r) { r.add_ingredient_to_inventory(name, 1, "Ingredient", true); },
        name);
}
Change potion(std::string name) {
    return item_change(
        [name](PlayerData& r) { r.add_potion_to_inventory(name, 1, 1, "Potion", true); }, name);
}
Change key_item(std::string name) {
    return item_change(
        [name](PlayerData& r) { r.add_key_item_to_inventory(name, 1, "Key Item", true); }, name);
}

std::vector<DebugStepper> make_steppers() {
    using T = DebugTab;
    // Each entry has an id, the tab it belongs to and the change it makes. The ids are lower case
    // with underscores, the form that camel_case() turns into the style of the widget names.
    std::vector<DebugStepper> s = {
        {"health", T::attributes, stat_change(Stat::health)},
        {"endurance", T::attributes, stat_change(Stat::endurance)},
        {"power", T::attributes, stat_change(Stat::power)},
        {"luck", T::attributes, stat_change(Stat::luck)},
        {"latest_gate", T::attributes, level_change(&PlayerData::update_latest_gate_opened)},
        {"avarice", T::traits, stat_change(Stat::avarice)},
        {"awareness", T::traits, stat_change(Stat::awareness)},
        {"collector", T::traits, stat_change(Stat::collector)},
        {"perception", T::traits, stat_change(Stat::perception)},
        {"pick", T::tools, level_change(&PlayerData::upgrade_pickaxe_level)},
        {"pick_auto", T::tools, level_change(&PlayerData::upgrade_pickaxe_auto_tap)},
        {"pick_ease", T::tools, level_change(&PlayerData::upgrade_pickaxe_combo_ease)},
        {"pick_boost", T::tools, level_change(&PlayerData::upgrade_pickaxe_combo_boost)},
        {"sword", T::tools, level_change(&PlayerData::upgrade_sword_level)},
        {"sword_auto", T::tools, level_change(&PlayerData::upgrade_sword_auto_tap)},
        {"sword_ease", T::tools, level_change(&PlayerData::upgrade_sword_combo_ease)},
        {"sword_boost", T::tools, level_change(&PlayerData::upgrade_sword_combo_boost)},
        {"experience", T::wallet,
         [](PlayerData& r, int64_t d) { r.add_experience(static_cast<double>(d)); }},
        {"gold", T::wallet, [](PlayerData& r, int64_t d) { r.add_gold(static_cast<double>(d)); }},
        {"insight", T::wallet, [](PlayerData& r, int64_t d) { r.add_insight(d); }},
        {"collection", T::offline, level_change(&PlayerData::change_offline_collection)},
        {"capacity", T::offline, level_change(&PlayerData::change_offline_capacity)},
        {"time", T::offline, level_change(&PlayerData::change_offline_time)},
        {"wood", T::building, building("Wood")},
        {"stone", T::building, building("Stone")},
        // Never below what is already packed: the backpack holds at most its capacity.
        {"backpack_size", T::building,
         [](PlayerData& r, int64_t d) {
             // With 20 spaces and 18 items packed, two steps of -1 are accepted and bring it to
             // 18. A third would give 17, which is below the packed amount, and is ignored.
             if (r.backpack_space + d >= r.check_size(r.backpack)) {
                 r.upgrade_backpack_size(d);
             }
         }},
        {"fragment", T::gleamore, ore("Gleamore Shard", "Small")},
        {"chunk", T::gleamore, ore("Gleamore Chunk", "Medium")},
        {"slab", T::gleamore, ore("Gleamore Slab", "Big")},
        {"heart_leaf", T::ingredients, ingredient("Heart Leaf")},
        {"feather_grass", T::ingredients, ingredient("Feather Grass")},
        {"spiky_stem", T::ingredients, ingredient("Spiky Stem")},
        {"bamboo", T::ingredients, ingredient("Bamboo")},
        {"monster_blood", T::ingredients, ingredient("Monster Blood")},
        {"health_potion", T::potions, potion("Health Potion")},
        {"endurance_potion", T::potions, potion("Endurance Potion")},
        {"power_potion", T::potions, potion("Power Potion")},
        {"luck_potion", T::potions, potion("Luck Potion")},
    };
    // Ids run from key_item_1 to key_item_9 in table order. Moving a row in kKeyItemLines changes
    // which item an id hands out.
    int number = 1;
    for (const ItemLine& l : kKeyItemLines) {
        s.push_back(
            {"key_item_" + std::to_string(number++), T::key_items, key_item(std::string(l.item))});
    }
    return s;
}

}  // namespace

std::vector<DebugLabel> debug_labels(DebugTab tab, const PlayerData& r) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // newly added tab.
    switch (tab) {
        case DebugTab::attributes:
            return {{"HealthLabel", line("Health: ", r.health)},
                    {"EnduranceLabel", line("Endurance: ", r.endurance)},
                    {"PowerLabel", line("Power: ", r.power)},
                    {"LuckLabel", line("Luck: ", r.luck)},
                    {"LatestGateLabel", line("Latest Gate: ", r.latest_gate_opened)}};
        case DebugTab::traits:
            return {{"AvariceLabel", line("Avarice: ", r.avarice)},
                    {"AwarenessLabel", line("Awareness: ", r.awareness)},
                    {"CollectorLabel", line("Collector: ", r.collector)},
                    {"PerceptionLabel", line("Perception: ", r.perception)}};
        case DebugTab::tools:
            return {{"PickaxeLabel", line("Pickaxe Level: ", r.pickaxe_level)},
                    {"PickaxeAutoLabel", line("Auto Tap: ", r.pickaxe_auto_tap)},
                    {"PickaxeComboEaseLabel", line("Combo Ease: ", r.pickaxe_combo_ease)},
                    {"PickaxeComboBoostLabel", line("Combo Boost: ", r.pickaxe_combo_boost)},
                    {"SwordLabel", line("Sword Level: ", r.sword_level)},
                    {"SwordAutoLabel", line("Auto Tap: ", r.sword_auto_tap)},
                    {"SwordComboEaseLabel", line("Combo Ease: ", r.sword_combo_ease)},
                    {"SwordComboBoostLabel", line("Combo Boost: ", r.sword_combo_boost)}};
        case DebugTab::wallet:
            // Experience and gold are fractional and shown with fixed decimals, so that small
            // changes stay visible: a gold value of 2.5 reads "Gold: 2.50000". Insight is a whole
            // number.
            return {{"ExpereinceLabel", decimals("Experience: %.3f", r.experience)},
                    {"GoldLabel", decimals("Gold: %.5f", r.gold)},
                    {"InsightLabel", line("Insight: ", r.insight)}};
        case DebugTab::offline:
            return {{"CollectionLabel", line("Collection: ", r.offline_collection_boost)},
                    {"CapacityLabel", line("Capacity: ", r.offline_capacity_boost)},
                    {"TimeLabel", line("Time: ", r.offline_time_boost)},
                    {"LastSeenLabel", "Last Seen: " + r.last_seen}};
        case DebugTab::building: {
            std::vector<DebugLabel> out = item_labels(kBuildingLines, r);
            // The backpack size isn't an item, so it can't come from the table and is added after
            // the item lines.
            out.push_back({"BackpackSizeLabel", line("Available Space: ", r.backpack_space)});
            return out;
        }
        case DebugTab::gleamore:
            return item_labels(kGleamoreLines, r);
        case DebugTab::ingredients:
            return item_labels(kIngredientLines, r);
        case DebugTab::potions:
            return item_labels(kPotionLines, r);
        case DebugTab::key_items:
            return item_labels(kKeyItemLines, r);
    }
    // Reached only with a value that none of the cases name; the caller then gets an empty list.
    return {};
}

const std::vector<DebugStepper>& debug_steppers() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing extra.
    static const std::vector<DebugStepper> steppers = make_steppers();
    return steppers;
}

// Drops underscores and raises the letter after each, as well as the first one: "heart_leaf"
// becomes "HeartLeaf" and "key_item_1" becomes "KeyItem1". Other letters keep their case, and
// empty input gives empty output.
std::string camel_case(std::string_view name) {
    std::string out;
    bool upper = true;
    for (char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper() is undefined for negative values,
        // which a plain char can hold.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

int next_multiplier_counter(int counter) {
    const int next = counter + 1;
    // Cycles through 1 to 7: after 6 comes 7, and 7 + 1 = 8 wraps to 1. Zero is never returned for
    // a counter in that range.
    return next % 8 == 0 ? 1 : next;
}

int64_t wallet_step(int multiplier_counter) {
    // The counter starts at 1 and the array at 0, hence the subtraction. Clamping first keeps the
    // index valid: a counter of 0 uses the first step, and one beyond the table uses the last.
    const int index = std::clamp(multiplier_counter, 1, static_cast<int>(kWalletSteps.size())) - 1;
    return kWalletSteps[static_cast<size_t>(index)];
}

int next_hours_counter(int counter) {
    const int next = counter + 1;
    // Runs from 1 up to and including kMaxDebugHours, then starts again at 1.
    return next % (kMaxDebugHours + 1) == 0 ? 1 : next;
}

void move_last_seen_back(PlayerData& record, double now, double seconds) {
    double from = text_to_real(record.last_seen);
    // Without a usable earlier time the count starts from the present, cut to whole seconds. That
    // covers an empty text, a value that isn't finite, and zero or less.
    if (record.last_seen.empty() || !std::isfinite(from) || from <= 0.0) {
        from = std::floor(now);
    }
    // The result stops at zero: 10000 moved back by 3600 gives 6400, but 1000 moved back by 3600
    // gives 0. A stored zero counts as unusable, so the next call starts from the present again.
    record.last_seen = real_to_text(std::max(0.0, from - seconds));
}

// Puts levels, prices, totals, expedition history and tools back to their starting values. The
// gold, experience and insight in hand are kept, as are the inventory and backpack; empty_wallet()
// and clear_storage() deal with those.
void reset_progression(PlayerData& r) {
    for (Stat stat : kAllStats) {
        // Levels, like the expedition stats and tools below, start from 1, while the totals and
        // records start from 0.
        r.level(stat) = 1;
        r.gate(stat) = false;
        r.experience_price(stat) = PlayerData::generic_price_experience;
        r.insight_price(stat) = PlayerData::generic_price_insight;
    }
    r.expedition_health = 1;
    r.expedition_endurance = 1;
    r.expedition_power = 1;
    r.expedition_luck = 1;

    r.total_experience = 0.0;
    r.total_insight = 0;
    r.total_gold = 0.0;
    r.total_potions_consumed = 0;
    r.total_time_played = 0;

    r.expedition_count = 1;
    r.expedition_count_string = ExpeditionHeadlines{};
    r.longest_expedition = 0;
    r.latest_gate_opened = 0;
    r.monsters_defeated = 0;
    r.defeated_by_monsters = 0;
    // The flags are separate fields, so the loop goes through their addresses; looping over the
    // values would only change copies. The tool levels below are handled the same way.
    for (bool* boss : {&r.boss_1, &r.boss_2, &r.boss_3, &r.boss_4, &r.boss_5}) {
        *boss = false;
    }

    for (int64_t* tool :
         {&r.sword_level, &r.sword_auto_tap, &r.sword_combo_ease, &r.sword_combo_boost,
          &r.pickaxe_level, &r.pickaxe_auto_tap, &r.pickaxe_combo_ease, &r.pickaxe_combo_boost}) {
        *tool = 1;
    }
    r.highest_floor_gold = 0;
    r.highest_floor_exp = 0;
    r.active_tapper_highscore = 0;
}

void clear_storage(PlayerData& record) {
    record.inventory.clear();
    record.backpack.clear();
}

void open_all_gates(PlayerData& record) {
    for (Stat stat : kAllStats) {
        // False is the open state of a stat's gate, the same value reset_progression() gives it.
        // The latest gate number isn't touched.
        record.gate(stat) = false;
    }
}

// Clears only what the player holds now. The running totals of gold, experience and insight stay,
// since they are separate fields.
void empty_wallet(PlayerData& record) {
    record.gold = 0.0;
    record.experience = 0.0;
    record.insight = 0;
}

}  // namespace gleam
