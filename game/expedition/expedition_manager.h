#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/expedition/expedition_random.h"

namespace gleam {

// What a minute of the plan was meant to be; every sixth minute becomes a boss whatever it was.
enum class PlannedKind { no_event, find_gold, find_item, monster_encounter };

// The record's values that decide an expedition, held to the ranges the rules are made for. A
// save file or a pile of potions can hold anything; a value in range is taken as it is.
struct ExpeditionInputs {
    static constexpr int64_t kMaxMinutes = PlayerData::max_expedition_minutes;
    static constexpr int64_t kMaxAttribute = 10'000;  // far above what levels and potions reach

    int64_t health = 1;             // H: 0 or more
    int64_t endurance = 1;          // E: 1 to kMaxMinutes
    int64_t power = 1;              // P: 1 or more
    int64_t luck = 1;               // L: 1 or more
    int64_t avarice = 1;            // A: trait levels, 1 to 60
    int64_t collector = 1;          // C
    int64_t awareness = 1;          // W
    int64_t perception = 1;         // R
    int64_t gates_opened = 1;       // G, with none counted as one: 1 to 60
    int64_t expedition_number = 1;  // N#: 1 or more
    int64_t first_gate = 1;         // g0: 1 to 60

    static ExpeditionInputs from_record(const PlayerData& record);
};

// What one run decided, besides what it wrote into the record.
struct ExpeditionOutcome {
    int64_t minutes = 0;                 // entries of the log
    bool defeated = false;               // the log ends at a lost battle
    std::string defeated_by;             // the battle that ended it: "mob", "boss", or empty
    int64_t bosses_beaten = 0;           // among the minutes of the log
    std::vector<std::string> key_items;  // display names of the key items won, in order
    // Experience and insight as drawn for the whole length; a defeat pays its share of them.
    int64_t drawn_experience = 0;
    int64_t drawn_insight = 0;
};

// Decides a whole expedition at its start. It changes the record only: saving is the caller's,
// once, after the run. A fresh simulator serves each expedition.
class ExpeditionManager {
  public:
    explicit ExpeditionManager(ExpeditionRandom& random) : random_(random) {}

    // Runs the expedition of the record's expedition attributes and traits, writing the logs,
    // the headlines, the expected rewards, the boss flags and the counters.
    ExpeditionOutcome run(PlayerData& record);
    // The same with a plan of the caller's; its length is the expedition's endurance.
    ExpeditionOutcome run(PlayerData& record, std::vector<PlannedKind> plan);

    // The single draws of a run, for tests and tuning. Gates and levels are taken as given,
    // except that values below 1 count as 1.
    std::vector<PlannedKind> create_event_list(int64_t endurance);
    int64_t find_gold(int64_t luck, int64_t avarice, int64_t gate);
    std::vector<ItemFind> find_item(int64_t endurance, int64_t luck, int64_t collector,
                                    int64_t gate);
    std::string item_weighted_probability();
    std::string get_item_from_dictionary(int tier);
    int64_t monster_power(int64_t gate, bool boss);
    // Units of monster blood that a won battle earns: 1 or 2.
    int64_t monster_blood_earned(int64_t luck);
    // Experience and insight for the whole length, before the share of a defeat.
    int64_t draw_experience(int64_t gates_opened, int64_t awareness);
    int64_t draw_insight(int64_t gates_opened, int64_t perception);
    // The spans those two are drawn from, both ends included.
    struct RewardRange {
        int64_t low = 0;
        int64_t high = 0;
    };
    static RewardRange experience_range(int64_t gates_opened, int64_t awareness);
    static RewardRange insight_range(int64_t gates_opened, int64_t perception);

    // "st", "nd", "rd" or "th", as English writes 1st, 12th, 22nd and 113th.
    static std::string number_suffix(int64_t number);
    // A defeat earns `minutes` of `endurance` of a drawn reward, truncated.
    static int64_t share_of(int64_t drawn, int64_t minutes, int64_t endurance);

  private:
    ExpeditionRandom& random_;
};

}  // namespace gleam
