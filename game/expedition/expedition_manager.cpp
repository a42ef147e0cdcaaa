/*
 * Plays a whole expedition in one go and writes the result into the player's record. The record's
 * values are first clamped into inputs, and a plan gives one event kind per minute. ExpeditionRun
 * then makes three passes that share its event list: resolve() rolls each minute, account() cuts
 * the list at the first defeat and adds up the finds, and store() writes the log and the expected
 * rewards. The passes must run in that order, as each builds on what the one before left. The
 * rolls and reward formulas are methods of ExpeditionManager, which the run calls back.
 */
#include "game/expedition/expedition_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "game/data/item_catalogue_names.h"

namespace gleam {

namespace {

constexpr std::string_view kNothingToReport = "Nothing to report.";
constexpr std::string_view kGoldFound = " gold found!";
constexpr std::string_view kMonsterWon = "Your might overcame the monster!";
constexpr std::string_view kBossWon = "Your might overcame the Boss Monster!";
constexpr std::string_view kMonsterLost = "Defeat is never sweet...";
constexpr std::string_view kBossLost = "Monster Boss overwhelmed you...";

// Sets both the rhythm of the bosses (minutes 6, 12, 18 and so on) and, in monster_power(), how
// much stronger monsters get per gate.
constexpr int64_t kBossEvery = 6;
constexpr int64_t kKeyItemBosses = 10;
constexpr int64_t kMaxLevel = PlayerData::max_level;

// Ore, potion, ingredient and building material: weights out of 100, then each tier's list,
// from which one is picked with equal chance (a shard is twice as likely as a chunk).
constexpr std::array<double, 4> kTierTotals = {12.0, 25.0, 60.0, 100.0};
// The totals above are running sums, so the tiers come up 12, 13, 35 and 40 times in 100. With two
// of three places in its list, a shard comes up in 8 of 100 rolls.
const std::array<std::vector<std::string>, 4>& tier_items() {
    static const std::array<std::vector<std::string>, 4> items = {{
        {"gleamore shard", "gleamore shard", "gleamore chunk"},
        {"health potion", "endurance potion", "power potion", "luck potion"},
        {"heart leaf", "feather grass", "spiky stem", "bamboo", "monster blood"},
        {"wood", "stone"},
    }};
    return items;
}

// Pointers to members let a boss's number pick its flag: index 0 is boss_1. The order must match
// that of the key item catalogue, which is indexed by the same number.
constexpr std::array<bool PlayerData::*, kKeyItemBosses> kBossFlags = {
    &PlayerData::boss_1, &PlayerData::boss_2,  &PlayerData::boss_3, &PlayerData::boss_4,
    &PlayerData::boss_5, &PlayerData::boss_6,  &PlayerData::boss_7, &PlayerData::boss_8,
    &PlayerData::boss_9, &PlayerData::boss_10,
};

int64_t clamped(int64_t value, int64_t low, int64_t high) {
    return std::clamp(value, low, high);
}

// The storage entry of a catalogue key, with the catalogue's name and kind.
ItemRecord catalogue_item(const std::string& key, int64_t quantity) {
    if (std::optional<ItemRecord> record = catalogue_record(key, quantity)) {
        return *record;
    }
    // A key unknown to the catalogues, such as a misspelt name in a tier list, stops the run here
    // instead of becoming a nameless item.
    throw std::logic_error("no catalogue holds '" + key + "'");
}

void add_found(ItemStorage& found, const std::string& key, int64_t quantity) {
    const auto held = found.find(key);
    if (held != found.end()) {
        // item_quantity() gives a reference into the stored record, so this changes the stored
        // item itself.
        item_quantity(held->second) += quantity;
    } else {
        found.insert_or_assign(key, catalogue_item(key, quantity));
    }
}

// An experience or insight reward spans a low and a high share of `top`.
ExpeditionManager::RewardRange reward_range(double top, double bonus) {
    // A top of 100 with a bonus of 0.25 spans 75 to 125; fractions are cut off.
    return {static_cast<int64_t>(top * (0.5 + bonus)), static_cast<int64_t>(top * (1.0 + bonus))};
}

// 11 draws over the span, the smallest few dropped, one of the rest picked.
int64_t reward_draw(ExpeditionRandom& random, ExpeditionManager::RewardRange range, int64_t level) {
    constexpr int64_t kDraws = 11;
    // Level 5 drops none, so the pick is any of 0 to 10; level 12 drops 2, so it is 2 to 10; from
    // level 45 on the drop stays at 6. Leaving out the smallest draws moves the reward towards the
    // top of its range.
    const int64_t dropped = level < 45 ? level / 6 : 6;
    const int64_t pick = random.whole(dropped, kDraws - 1);
    return random.kth_smallest(kDraws, pick, range.low, range.high);
}

enum class Code { nothing, gold, item, monster, boss };

// What one minute came to. Only the members that belong to its code are filled; an item minute may
// still have no finds.
struct Resolved {
    Code code = Code::nothing;
    int64_t gold = 0;
    std::vector<ItemFind> finds;
    bool won = false;
    int64_t battle_entry = 0;  // its number in the battle log, 0 when it made no entry

    bool battle() const { return code == Code::monster || code == Code::boss; }
};

// One run over the plan: the first pass fights every battle and finds everything, the second
// keeps the minutes up to the first defeat and counts what they earned.
class ExpeditionRun {
  public:
    // Manager, random source, record and inputs are held by reference and must outlive the run.
    // `health_` is the running health, while `in_` keeps the starting value for the difference
    // taken at the end of resolve().
    ExpeditionRun(ExpeditionManager& manager, ExpeditionRandom& random, PlayerData& record,
                  const ExpeditionInputs& in)
        : manager_(manager), random_(random), record_(record), in_(in), health_(in.health) {}

    ExpeditionOutcome run(const std::vector<PlannedKind>& plan);

  private:
    Resolved battle(int64_t monster, bool boss);
    void resolve(const std::vector<PlannedKind>& plan);
    void account();
    void store();

    ExpeditionManager& manager_;
    ExpeditionRandom& random_;
    PlayerData& record_;
    const ExpeditionInputs& in_;
    int64_t health_;
    int64_t next_battle_ = 1;
    std::vector<Resolved> events_;
    ItemStorage found_;
    int64_t total_gold_ = 0;
    int64_t total_gates_ = 0;
    ExpeditionOutcome outcome_;
};

// Fights one battle against the health left by the earlier ones. The result is a win only where
// `won` is set; otherwise it counts as a defeat.
Resolved ExpeditionRun::battle(int64_t monster, bool boss) {
    Resolved result;
    result.code = boss ? Code::boss : Code::monster;
    // With no health left there is no fight: the battle is lost, with no log entry and no number
    // used up.
    if (health_ > 0) {
        std::vector<std::string> entry;
        // A stronger monster costs no health, but the escape still counts as a defeat and ends the
        // expedition in account().
        if (monster > in_.power) {
            entry = {"Powerful Monster:", "Escape was the only option."};
        } else if (in_.power > monster) {
            entry = {"Weak Monster:", "It never stood a chance."};
            result.won = true;
        } else {
            entry = {"Even Power Match:"};
            // Rounds go on until a fair bit brings the win or health runs out. The loop needs
            // damage above 0 to be sure of an end; the first gate is at least 1, so a hit takes at
            // least 2.
            while (true) {
                if (random_.fair_bit()) {
                    entry.emplace_back("Player attacked and defeated the monster!");
                    result.won = true;
                    break;
                }
                // At first gate 1 a hit takes 2 to 4. The starting gate counts here, not the gate
                // of the current minute.
                const int64_t damage = random_.whole(in_.first_gate + 1, in_.first_gate + 3);
                // Held at 0, so a hit of 4 on 3 health leaves 0 and not -1.
                health_ = std::max<int64_t>(0, health_ - damage);
                entry.push_back("Monster attacked and dealt " + std::to_string(damage) +
                                " damage!");
                entry.push_back("(Health left: " + std::to_string(health_) + ")");
                if (health_ <= 0) {
                    entry.emplace_back("The monster defeated the player!");
                    break;
                }
            }
        }
        // The battle log was cleared at the start and its numbers only grow.
        result.battle_entry = next_battle_++;
        record_.battle_log.append_new(result.battle_entry, std::move(entry));
    }
    if (result.won) {
        record_.monsters_defeated += 1;
        (boss ? record_.expedition_boss_counter : record_.expedition_mob_counter) += 1;
        // Blood goes into `found_` here, at the win, and not in account() with the other finds.
        add_found(found_, "monster blood", manager_.monster_blood_earned(in_.luck));
    } else {
        record_.expedition_defeated_by = boss ? "boss" : "mob";
    }
    return result;
}

void ExpeditionRun::resolve(const std::vector<PlannedKind>& plan) {
    events_.reserve(plan.size());
    for (size_t index = 0; index < plan.size(); ++index) {
        const auto minute = static_cast<int64_t>(index) + 1;
        // Starting at gate 1, minutes 1 to 6 belong to gate 1 and 7 to 12 to gate 2, so a boss
        // stands at the end of its own gate.
        const int64_t gate = in_.first_gate + (minute - 1) / kBossEvery;
        // A boss minute passes over whatever kind the plan holds for it.
        if (minute % kBossEvery == 0) {
            events_.push_back(battle(manager_.monster_power(gate, true), true));
            continue;
        }
        Resolved event;
        switch (plan[index]) {
            case PlannedKind::no_event:
                break;
            case PlannedKind::find_gold:
                event.code = Code::gold;
                event.gold = manager_.find_gold(in_.luck, in_.avarice, gate);
                break;
            case PlannedKind::find_item:
                event.code = Code::item;
                event.finds = manager_.find_item(in_.endurance, in_.luck, in_.collector, gate);
                break;
            case PlannedKind::monster_encounter:
                event = battle(manager_.monster_power(gate, false), false);
                break;
        }
        events_.push_back(std::move(event));
    }
    // Through the record's own rule, which holds health at 0, so a record that came in with
    // less than nothing leaves with 0.
    record_.change_expedition_health(health_ - in_.health);
}

void ExpeditionRun::account() {
    // The first lost battle, of either kind; a win is no reason to stop.
    const auto loss = std::find_if(events_.begin(), events_.end(),
                                   [](const Resolved& e) { return e.battle() && !e.won; });
    outcome_.defeated = loss != events_.end();
    if (outcome_.defeated) {
        outcome_.defeated_by = loss->code == Code::boss ? "boss" : "mob";
        // The minute of the defeat itself stays: a loss in minute 4 of 20 leaves 4 events.
        events_.erase(loss + 1, events_.end());
    }

    for (Resolved& event : events_) {
        switch (event.code) {
            case Code::nothing:
            // Nothing to add for a monster, as battle() has already put its blood and counters in
            // place.
            case Code::monster:
                break;
            case Code::gold:
                total_gold_ += event.gold;
                break;
            case Code::item:
                // Two finds of the same item become one, so 2 wood and 2 wood show as 4 wood. The
                // event itself is changed, as store() later copies it into the log.
                if (event.finds.size() == 2 && event.finds[0].key == event.finds[1].key) {
                    event.finds[0].quantity += event.finds[1].quantity;
                    event.finds.pop_back();
                }
                for (const ItemFind& find : event.finds) {
                    add_found(found_, find.key, find.quantity);
                }
                break;
            case Code::boss:
                if (!event.won) {
                    break;
                }
                outcome_.bosses_beaten += 1;
                // Wins past the tenth still count as bosses beaten but have no flag or key item;
                // the test also keeps the index within the flag table.
                if (outcome_.bosses_beaten <= kKeyItemBosses) {
                    // The index is the number of boss wins in this run, not the gate: the first
                    // win stands for boss_1 whatever gate the run began at.
                    bool& flag =
                        record_.*kBossFlags[static_cast<size_t>(outcome_.bosses_beaten - 1)];
                    // A flag set by an earlier expedition means that the key item is not given
                    // again and no gate is added.
                    if (!flag) {
                        // The catalogue lists the key items in the order of their bosses.
                        const auto& key_item =
                            *(KeyItem::key_item_data().begin() + (outcome_.bosses_beaten - 1));
                        found_.insert_or_assign(key_item.first, catalogue_item(key_item.first, 1));
                        outcome_.key_items.push_back(key_item.second.name);
                        flag = true;
                        total_gates_ += 1;
                    }
                }
                break;
        }
    }

    const auto kept = static_cast<int64_t>(events_.size());
    // The minutes of this run, with the minute of a defeat counted in.
    record_.longest_expedition = kept;
    if (outcome_.defeated) {
        record_.defeated_by_monsters += 1;
        // Only the fights of the minutes shown stay in the details; the battles after the
        // defeat were fought for the counters alone.
        int64_t last_entry = 0;
        for (const Resolved& event : events_) {
            // The maximum is needed because events without an entry hold 0, including a battle
            // lost with no health left.
            last_entry = std::max(last_entry, event.battle_entry);
        }
        BattleLog kept_battles;
        for (auto& [number, lines] : record_.battle_log) {
            if (number <= last_entry) {
                kept_battles.append_new(number, std::move(lines));
            }
        }
        record_.battle_log = std::move(kept_battles);
    } else if (in_.expedition_number % 2 == 0 && in_.expedition_number < 11) {
        // Reached without a defeat in expeditions 2, 4, 6, 8 and 10: wood and stone are set to 2
        // each.
        found_.insert_or_assign("wood", catalogue_item("wood", 2));
        found_.insert_or_assign("stone", catalogue_item("stone", 2));
    }
}

// Runs last, as it needs the shortened event list and moves `found_` into the record.
void ExpeditionRun::store() {
    const std::string number = std::to_string(in_.expedition_number) +
                               ExpeditionManager::number_suffix(in_.expedition_number);
    // Cleared, then filled minute by minute: every key is new, and a search per minute would
    // make a long expedition quadratic.
    record_.expedition_log.clear();
    record_.expedition_log.reserve(events_.size());
    record_.expedition_count_string = {"The " + number + " Expedition has begun!",
                                       "The " + number + " Expedition ended!"};
    int64_t minute = 0;
    for (const Resolved& event : events_) {
        // account() removes events from the end alone, so position plus one is still the minute.
        ++minute;
        switch (event.code) {
            case Code::nothing:
                record_.expedition_log.append_new(minute, std::string(kNothingToReport));
                break;
            case Code::gold:
                record_.expedition_log.append_new(
                    minute, std::to_string(event.gold) + std::string(kGoldFound));
                break;
            case Code::item:
                record_.expedition_log.append_new(minute, event.finds);
                break;
            case Code::monster:
                record_.expedition_log.append_new(
                    minute, std::string(event.won ? kMonsterWon : kMonsterLost));
                break;
            case Code::boss:
                record_.expedition_log.append_new(minute,
                                                  std::string(event.won ? kBossWon : kBossLost));
                break;
        }
    }
    outcome_.minutes = minute;

    // Both rewards are drawn for a full expedition and kept that way in the outcome; the record
    // gets the share for the minutes lasted.
    outcome_.drawn_experience = manager_.draw_experience(in_.gates_opened, in_.awareness);
    outcome_.drawn_insight = manager_.draw_insight(in_.gates_opened, in_.perception);
    record_.expected_gold = total_gold_;
    record_.expected_items = std::move(found_);
    record_.expected_experience =
        ExpeditionManager::share_of(outcome_.drawn_experience, minute, in_.endurance);
    record_.expected_insight =
        ExpeditionManager::share_of(outcome_.drawn_insight, minute, in_.endurance);
    // Counts the gates newly opened in this run, not the highest one reached.
    record_.expected_latest_gate = total_gates_;
    // The lifetime totals grow here, by the same amounts the record now expects.
    record_.total_gold += static_cast<double>(record_.expected_gold);
    record_.total_experience += static_cast<double>(record_.expected_experience);
    record_.total_insight += record_.expected_insight;
}

ExpeditionOutcome ExpeditionRun::run(const std::vector<PlannedKind>& plan) {
    // Must come before resolve(), where battle() appends entries numbered from 1 on.
    record_.battle_log.clear();
    resolve(plan);
    account();
    store();
    return outcome_;
}

}  // namespace

// Brings the record's values into the ranges the formulas rely on without changing the record.
// Health may be 0, which loses every battle; the other values start at 1, which keeps divisors and
// pools from being empty.
ExpeditionInputs ExpeditionInputs::from_record(const PlayerData& record) {
    ExpeditionInputs in;
    in.health = clamped(record.expedition_health, 0, kMaxAttribute);
    in.endurance = clamped(record.expedition_endurance, 1, kMaxMinutes);
    in.power = clamped(record.expedition_power, 1, kMaxAttribute);
    in.luck = clamped(record.expedition_luck, 1, kMaxAttribute);
    in.avarice = clamped(record.avarice, 1, kMaxLevel);
    in.collector = clamped(record.collector, 1, kMaxLevel);
    in.awareness = clamped(record.awareness, 1, kMaxLevel);
    in.perception = clamped(record.perception, 1, kMaxLevel);
    in.gates_opened = clamped(record.latest_gate_opened, 1, kMaxLevel);
    in.expedition_number = std::max<int64_t>(record.expedition_count, 1);
    in.first_gate = clamped(record.expedition_current_gate, 1, kMaxLevel);
    return in;
}

ExpeditionOutcome ExpeditionManager::run(PlayerData& record) {
    const ExpeditionInputs in = ExpeditionInputs::from_record(record);
    // The plan gets one kind per minute of clamped endurance; the other overload reads the same
    // inputs again and does the rest.
    return run(record, create_event_list(in.endurance));
}

ExpeditionOutcome ExpeditionManager::run(PlayerData& record, std::vector<PlannedKind> plan) {
    ExpeditionInputs in = ExpeditionInputs::from_record(record);
    if (plan.empty()) {
        // An empty plan becomes one quiet minute, so endurance is at least 1 below.
        plan.push_back(PlannedKind::no_event);
    }
    if (plan.size() > static_cast<size_t>(ExpeditionInputs::kMaxMinutes)) {
        plan.resize(static_cast<size_t>(ExpeditionInputs::kMaxMinutes));
    }
    // The plan's length takes the place of the record's endurance, both in the odds of finding
    // items and as the full length that share_of() divides by.
    in.endurance = static_cast<int64_t>(plan.size());
    return ExpeditionRun(*this, random_, record, in).run(plan);
}

std::vector<PlannedKind> ExpeditionManager::create_event_list(int64_t endurance) {
    // A negative endurance gives an empty plan instead of a huge size after the cast.
    std::vector<PlannedKind> plan(static_cast<size_t>(std::max<int64_t>(endurance, 0)));
    for (PlannedKind& kind : plan) {
        // The cast relies on the four kinds having the values 0 to 3; they are equally likely.
        // Boss minutes get a kind too, which resolve() passes over.
        kind = static_cast<PlannedKind>(random_.whole(0, 3));
    }
    return plan;
}

// Gold comes from a range chosen by luck, avarice and gate together, is scaled by the gate and may
// be doubled.
int64_t ExpeditionManager::find_gold(int64_t luck, int64_t avarice, int64_t gate) {
    luck = std::max<int64_t>(luck, 1);
    avarice = std::max<int64_t>(avarice, 1);
    int64_t greed = luck + avarice;
    // A gate of 0 or less counts as gate 1 but adds one more to greed: with luck 1 and avarice 1,
    // greed is 4 where gate 1 itself gives 3.
    if (gate <= 0) {
        gate = 1;
        greed += 1;
    }
    greed += gate;
    // Each gate adds a tenth, so gate 3 multiplies by 1.3.
    const double factor = 1.0 + static_cast<double>(gate) * 0.1;

    struct Band {
        int64_t most_greed;
        int64_t low;
        int64_t high;
    };
    static constexpr std::array<Band, 5> kBands = {{
        {6, 10, 50},
        {12, 45, 110},
        {18, 90, 195},
        {24, 120, 250},
        {35, 180, 350},
    }};
    int64_t low = 310;
    int64_t high = 650;
    // The first band that reaches greed wins: 12 gives 45 to 110, 13 gives 90 to 195, and anything
    // above 35 keeps the 310 to 650 set before the loop.
    for (const Band& band : kBands) {
        if (greed >= 3 && greed <= band.most_greed) {
            low = band.low;
            high = band.high;
            break;
        }
    }

    // Truncating a multiple keeps the order, so the picked draw can be chosen before scaling.
    const int64_t count = 11 + luck + avarice;
    // With luck 2 and avarice 5 there are 18 draws, the 3 smallest are dropped, and the pick is
    // one of 3 to 17. Luck adds draws; avarice also drops low ones from the third level on.
    const int64_t dropped = std::max<int64_t>(avarice - 2, 0);
    const int64_t base = random_.kth_smallest(count, random_.whole(dropped, count - 1), low, high);
    const auto amount = static_cast<int64_t>(static_cast<double>(base) * factor);

    // The double pool: (10 + L) fair bits, padded with zeros up to 20 below luck 10.
    const int64_t fair = 10 + luck;
    // At luck 5, 15 of the 20 places hold a fair bit, so gold doubles with a chance of 3 in 8;
    // from luck 10 on it is 1 in 2.
    const int64_t pool = std::max<int64_t>(fair, 20);
    const bool doubled = random_.whole(0, pool - 1) < fair && random_.fair_bit();
    return doubled ? amount * 2 : amount;
}

// First decides whether anything is found, then how much, then which item. An empty result is a
// normal outcome.
std::vector<ItemFind> ExpeditionManager::find_item(int64_t endurance, int64_t luck,
                                                   int64_t collector, int64_t gate) {
    endurance = std::max<int64_t>(endurance, 1);
    luck = std::max<int64_t>(luck, 1);
    collector = std::max<int64_t>(collector, 1);
    gate = std::max<int64_t>(gate, 1);
    // One fair bit per point of endurance, with luck added as certain ones. At endurance 4 and
    // luck 2, two ones give 4/6, just above 0.66, while a single one gives 3/6 and finds nothing.
    const double found = static_cast<double>(random_.ones_among(endurance) + luck) /
                         static_cast<double>(endurance + luck);
    if (!(found > 0.66)) {
        return {};
    }
    // At gate 1 a single bit decides, an even chance; at gate 2 both bits must be ones, 1 in 4.
    const bool gate_bonus =
        static_cast<double>(random_.ones_among(gate)) / static_cast<double>(gate) > 0.66;
    // The bar is a little lower than the others: 5 ones of 8, or 0.625, pass.
    const bool collector_bonus =
        static_cast<double>(random_.ones_among(collector)) / static_cast<double>(collector) > 0.62;
    // The yield pool: 10 fair bits followed by (L - 1) ones.
    const bool two = random_.whole(0, 8 + luck) >= 10 || random_.fair_bit();
    // At luck 1 the pool has no certain ones, so two is an even chance; at luck 11 half of its 20
    // places are ones, which makes it 3 in 4.
    const int64_t yield = two ? 2 : 1;
    // With the bonus, gate 3 and a yield of 2 give 6.
    const int64_t quantity = gate_bonus ? gate * yield : yield;

    std::vector<ItemFind> finds = {{item_weighted_probability(), quantity}};
    if (collector_bonus) {
        // The second item has its own roll but the same quantity. It may turn out to be the same
        // item, which account() merges.
        finds.push_back({item_weighted_probability(), quantity});
    }
    return finds;
}

std::string ExpeditionManager::item_weighted_probability() {
    const double roll = random_.unit() * kTierTotals.back();
    // The last tier is the fallback for a roll that no total exceeds.
    int tier = static_cast<int>(kTierTotals.size()) - 1;
    for (size_t index = 0; index < kTierTotals.size(); ++index) {
        // A roll of 30 passes 12 and 25 and stops at 60, the ingredients.
        if (kTierTotals[index] > roll) {
            tier = static_cast<int>(index);
            break;
        }
    }
    return get_item_from_dictionary(tier);
}

std::string ExpeditionManager::get_item_from_dictionary(int tier) {
    // Clamped, so a tier outside 0 to 3 takes the nearest list instead of reading past the array.
    const auto& items = tier_items()[static_cast<size_t>(std::clamp(tier, 0, 3))];
    return items[static_cast<size_t>(random_.whole(0, static_cast<int64_t>(items.size()) - 1))];
}

int64_t ExpeditionManager::monster_power(int64_t gate, bool boss) {
    // At gate 2 the limit is 12: ordinary monsters have 1 to 10 and the boss 10 to 12, so the
    // strongest ordinary one can equal the weakest boss.
    const int64_t limit = kBossEvery * std::max<int64_t>(gate, 1);
    return boss ? random_.whole(limit - 2, limit) : random_.whole(1, limit - 2);
}

int64_t ExpeditionManager::monster_blood_earned(int64_t luck) {
    luck = std::max<int64_t>(luck, 1);
    // The pool: (10 + L) fair bits followed by (L - 1) ones; a one gives two units.
    const int64_t fair = 10 + luck;
    // At luck 1 the pool is 11 fair bits and two units are an even chance; at luck 11 it has 31
    // places, 10 of them certain ones.
    const bool two = random_.whole(0, fair + luck - 2) >= fair || random_.fair_bit();
    return two ? 2 : 1;
}

int64_t ExpeditionManager::draw_experience(int64_t gates_opened, int64_t awareness) {
    // The level is clamped here as well, since it also sets how many of the smallest draws are
    // dropped.
    return reward_draw(random_, experience_range(gates_opened, awareness),
                       clamped(awareness, 1, kMaxLevel));
}

int64_t ExpeditionManager::draw_insight(int64_t gates_opened, int64_t perception) {
    return reward_draw(random_, insight_range(gates_opened, perception),
                       clamped(perception, 1, kMaxLevel));
}

ExpeditionManager::RewardRange ExpeditionManager::experience_range(int64_t gates_opened,
                                                                   int64_t awareness) {
    awareness = clamped(awareness, 1, kMaxLevel);
    const int64_t gates = std::max<int64_t>(gates_opened, 1);
    // Whole division makes this a staircase: awareness 1 to 14 gives step 4, with base 43 and
    // exponent 1.62, and 15 to 29 gives step 3, with 42 and 1.61.
    const int64_t step = 4 - awareness / 15;
    const double base = 39.0 + static_cast<double>(step);
    const double exponent = 1.58 + 0.01 * static_cast<double>(step);
    const double top =
        (base + static_cast<double>(gates)) * std::pow(static_cast<double>(awareness), exponent);
    // Awareness 30 adds 0.15, for a range of 0.65 to 1.15 times the top. At awareness 1 with one
    // gate the top is 44 and the range 22 to 44.
    const double bonus = static_cast<double>(awareness) / 60.0 * 0.3;
    return reward_range(top, bonus);
}

ExpeditionManager::RewardRange ExpeditionManager::insight_range(int64_t gates_opened,
                                                                int64_t perception) {
    perception = clamped(perception, 1, kMaxLevel);
    const int64_t gates = std::max<int64_t>(gates_opened, 1);
    // The same shape as experience, but with a fixed base and exponent. At perception 1 with one
    // gate the top is 21 and the range 10 to 21.
    const double top =
        (20.0 + static_cast<double>(gates)) * std::pow(static_cast<double>(perception), 1.3);
    const double bonus = static_cast<double>(perception) / 60.0 * 0.25;
    return reward_range(top, bonus);
}

std::string ExpeditionManager::number_suffix(int64_t number) {
    // The remainder is taken before the sign is turned, so even the smallest int64_t does not
    // overflow.
    const int64_t magnitude = number < 0 ? -(number % 100) : number % 100;
    // 11, 12 and 13 take "th" in every hundred, so 112 gives "th" while 22 gives "nd".
    if (magnitude >= 11 && magnitude <= 13) {
        return "th";
    }
    switch (magnitude % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

int64_t ExpeditionManager::share_of(int64_t drawn, int64_t minutes, int64_t endurance) {
    if (endurance <= 0) {
        return 0;
    }
    // Multiplying first keeps the fraction: 100 drawn for 15 of 60 minutes gives 25, where
    // dividing 15 by 60 first would give 0. The remainder is cut off.
    return drawn * minutes / endurance;
}

}  // namespace gleam
