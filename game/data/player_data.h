#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/achievement_records.h"
#include "game/data/expedition_records.h"
#include "game/data/item_records.h"
#include "game/data/ordered_map.h"
#include "game/data/record_notifier.h"
#include "game/data/stat.h"

namespace gleam {

// Ore name to how many the merchant has in stock.
using GleamoreStock = OrderedMap<std::string, int64_t>;

// The merchant's full stock, in catalogue order.
GleamoreStock default_gleamore_stock();

// Why a level or a gate cannot be bought, in the order the purchases test it.
enum class StepRefusal {
    at_max_level,
    gate_closed,  // a level is wanted, but the gate waits for insight
    gate_open,    // the gate is wanted, but it is not closed
    short_of_experience,
    short_of_insight,
};

struct LevelPurchase {
    std::optional<StepRefusal> refusal;  // empty when the level was bought
    bool achievement_unlocked = false;   // the purchase unlocked a Main Menu achievement
    bool bought() const { return !refusal.has_value(); }
};

// How an attempt to move one potion between the inventory and the backpack ended.
enum class PotionTransfer {
    moved,
    source_empty,      // the map the potion would leave holds nothing at all
    no_room,           // packing: the potion is not in the inventory or the backpack is full
    not_held,          // unpacking: the potion is not in the backpack
    endurance_capped,  // packing it would lift endurance above the maximum level
};

// Where the record stands with expeditions, read from `active_expedition` and
// `expedition_completed` (an ended expedition stays ended after its payout, until the next start).
enum class ExpeditionState {
    blank_slate,  // none yet, or the running one was stopped without a payout
    in_progress,
    ended,
};

// What a payout did, for the screen that shows it.
struct ExpeditionPayout {
    bool paid = false;                  // false: nothing was due, nothing changed
    bool achievement_unlocked = false;  // its toast is queued and the reward marked waiting
    bool restock_due = false;           // the merchant's ore is restocked every tenth expedition
};

// The whole of one player's progress. It is a plain value: copying it copies every map, list
// and item record, so a copy shares nothing with its source (only the link to the notifier
// stays with the object). Fields are grouped and ordered as the save file lists them.
struct PlayerData {
    // Fixed rules, never saved.
    static constexpr int64_t max_level = 60;
    static constexpr int64_t generic_price_experience = 50;
    static constexpr int64_t generic_price_insight = 35;
    // The longest expedition, in minutes (about a week): a pile of endurance potions or an
    // edited save plans no more, and its clock, log and totals all count this length.
    static constexpr int64_t max_expedition_minutes = 10'000;

    // Character Attributes
    int64_t health = 1;
    int64_t endurance = 1;
    int64_t power = 1;
    int64_t luck = 1;

    // Character Traits
    int64_t avarice = 1;
    int64_t awareness = 1;
    int64_t collector = 1;
    int64_t perception = 1;

    // Attribute Upgrade Prices
    int64_t health_experience_price = generic_price_experience;
    int64_t health_insight_price = generic_price_insight;
    int64_t endurance_experience_price = generic_price_experience;
    int64_t endurance_insight_price = generic_price_insight;
    int64_t power_experience_price = generic_price_experience;
    int64_t power_insight_price = generic_price_insight;
    int64_t luck_experience_price = generic_price_experience;
    int64_t luck_insight_price = generic_price_insight;

    // Trait Upgrade Prices
    int64_t avarice_experience_price = generic_price_experience;
    int64_t avarice_insight_price = generic_price_insight;
    int64_t awareness_experience_price = generic_price_experience;
    int64_t awareness_insight_price = generic_price_insight;
    int64_t collector_experience_price = generic_price_experience;
    int64_t collector_insight_price = generic_price_insight;
    int64_t perception_experience_price = generic_price_experience;
    int64_t perception_insight_price = generic_price_insight;

    // Attribute Price Multiplier
    double experience_price_multiplier = 1.8;
    double insight_price_multiplier = 1.6;

    // Accessories
    bool slime_crown_toggle = false;

    // Storage
    ItemStorage inventory;
    ItemStorage backpack;   // potions only
    ItemStorage key_items;  // stays empty: key items live in the inventory
    int64_t backpack_space = 1;

    // Wallet
    double gold = 0.0;
    double experience = 0.0;
    int64_t insight = 0;

    // Shop
    int64_t blacksmith_purchases = 0;
    int64_t blacksmith_upgrades = 0;
    bool wizard_locked = true;
    bool wizard_boost_spells_unlocked = false;
    bool merchant_first_upgrade_unlocked = false;
    bool merchant_locked = true;
    bool alchemist_first_upgrade_unlocked = false;
    bool alchemist_locked = true;
    bool architect_locked = true;
    bool second_set_of_tool_upgrades_unlocked = false;
    bool third_set_of_tool_upgrades_unlocked = false;

    // Shop Architect
    int64_t dummy_rentals = 0;
    int64_t dummy_tier = 0;
    int64_t gleamore_rentals = 0;
    int64_t gleamore_tier = 0;

    // Pickaxe
    int64_t pickaxe_level = 1;
    int64_t pickaxe_auto_tap = 1;
    int64_t pickaxe_combo_ease = 1;
    int64_t pickaxe_combo_boost = 1;

    // Sword
    int64_t sword_level = 1;
    int64_t sword_auto_tap = 1;
    int64_t sword_combo_ease = 1;
    int64_t sword_combo_boost = 1;

    // Offline Collection
    int64_t offline_collection_boost = 1;
    int64_t offline_capacity_boost = 1;
    int64_t offline_time_boost = 1;

    // Attribute Level Gates
    bool health_gate = false;
    bool endurance_gate = false;
    bool power_gate = false;
    bool luck_gate = false;

    // Trait Level Gates
    bool avarice_gate = false;
    bool awareness_gate = false;
    bool collector_gate = false;
    bool perception_gate = false;

    // Expedition Tracker
    int64_t expedition_count = 1;
    ExpeditionHeadlines expedition_count_string;
    int64_t longest_expedition = 0;

    // Active Expedition (the challenge run)
    int64_t highest_floor_gold = 0;
    int64_t highest_floor_exp = 0;
    int64_t active_tapper_highscore = 0;

    // Expedition Log
    ExpeditionLog expedition_log;
    BattleLog battle_log;
    std::optional<ExpeditionSummary> previous_expedition_summary;  // empty until a payout
    std::string start_timestamp;  // pretend end, Unix seconds as decimal text
    bool active_expedition = false;
    bool expedition_completed = false;
    std::string actual_start_timestamp;  // actual end, Unix seconds as decimal text
    int64_t actual_time_left = 0;
    int64_t time_left = 0;
    int64_t expedition_health = 1;
    int64_t expedition_endurance = 1;
    int64_t expedition_power = 1;
    int64_t expedition_luck = 1;
    int64_t label_health = 1;
    int64_t bonus_health = 0;
    int64_t bonus_endurance = 0;
    int64_t bonus_power = 0;
    int64_t bonus_luck = 0;
    int64_t expedition_mob_counter = 0;
    int64_t expedition_boss_counter = 0;
    std::string expedition_defeated_by;
    int64_t expedition_current_gate = 1;
    int64_t battle_log_minute_count = 0;
    int64_t range_counter = 0;
    int64_t expected_gold = 0;
    ItemStorage expected_items;  // keyed by catalogue key
    int64_t expected_experience = 0;
    int64_t expected_insight = 0;
    int64_t expected_latest_gate = 0;
    int64_t monsters_defeated = 0;
    int64_t defeated_by_monsters = 0;
    bool rewarded = false;

    // Miscellanious
    std::string last_seen;  // Unix seconds as decimal text
    int64_t offline_reward_ratio = 50;
    bool time_debug_flag = false;
    int64_t latest_gate_opened = 0;
    double total_experience = 0.0;
    int64_t total_insight = 0;
    double total_gold = 0.0;
    int64_t total_potions_consumed = 0;
    bool first_time_opened = true;
    double total_offline_exp_reward = 0.0;
    double total_offline_gps_reward = 0.0;
    int64_t total_gleamore_destroyed = 0;
    int64_t total_dummies_destroyed = 0;
    int64_t total_camp_tap_count = 0;
    bool has_rewards_to_collect = false;
    GleamoreStock gleamore_stock = default_gleamore_stock();

    // Bosses Defeated
    bool boss_1 = false;
    bool boss_2 = false;
    bool boss_3 = false;
    bool boss_4 = false;
    bool boss_5 = false;
    bool boss_6 = false;
    bool boss_7 = false;
    bool boss_8 = false;
    bool boss_9 = false;
    bool boss_10 = false;

    // Secrets
    bool secret_1 = false;
    bool secret_2 = false;
    bool secret_3 = false;
    bool secret_4 = false;
    bool secret_5 = false;
    bool secret_6 = false;
    bool secret_7 = false;
    bool secret_8 = false;
    bool secret_9 = false;
    bool tester_reward = false;
    bool secret_fuzzlet = false;
    bool reveal_secret_1 = false;
    bool reveal_secret_2 = false;
    bool reveal_secret_3 = false;
    bool reveal_secret_4 = false;
    bool reveal_secret_5 = false;
    bool reveal_secret_6 = false;
    bool reveal_secret_7 = false;
    bool reveal_secret_8 = false;
    bool reveal_secret_9 = false;

    // Configuration
    bool parallaxToggled = true;
    int64_t total_time_played = 0;
    int64_t total_expedition_time = 0;
    bool is_muted = false;
    int64_t default_screen = 0;   // -1 Camp, 0 Main Menu, 1 Expedition
    int64_t number_notation = 0;  // 0 suffixes (1.23K), 1 scientific, 2 engineering

    // Achievements
    AchievementTable achievements = default_achievements();

    // Not saved: where this record's toasts go; unlinked, they are dropped.
    NotifierLink notifier;

    bool operator==(const PlayerData&) const = default;

    // Levels, gates and prices of the eight stats (player_stats.cpp, player_progression.cpp).
    int64_t& level(Stat stat);
    int64_t level(Stat stat) const;
    bool& gate(Stat stat);
    bool gate(Stat stat) const;
    int64_t& experience_price(Stat stat);
    int64_t experience_price(Stat stat) const;
    int64_t& insight_price(Stat stat);
    int64_t insight_price(Stat stat) const;

    // Moves the level by `value` when the result stays within 1 to max_level, then closes the
    // gate if the level is a multiple of 3, whether or not it moved.
    void change_level(Stat stat, int64_t value);
    void change_health(int64_t value);
    void change_endurance(int64_t value);
    void change_power(int64_t value);
    void change_luck(int64_t value);
    void change_avarice(int64_t value);
    void change_awareness(int64_t value);
    void change_collector(int64_t value);
    void change_perception(int64_t value);
    void change_expedition_health(int64_t value);

    int64_t get_trait_exp_price(int64_t lvl) const;
    int64_t get_insight_price(int64_t lvl) const;
    void update_experience_price(Stat stat);
    void update_insight_price(Stat stat);
    void update_health_experience_price();
    void update_endurance_experience_price();
    void update_power_experience_price();
    void update_luck_experience_price();
    void update_avarice_experience_price();
    void update_awareness_experience_price();
    void update_collector_experience_price();
    void update_perception_experience_price();
    void update_health_insight_price();
    void update_endurance_insight_price();
    void update_power_insight_price();
    void update_luck_insight_price();
    void update_avarice_insight_price();
    void update_awareness_insight_price();
    void update_collector_insight_price();
    void update_perception_insight_price();

    // Buying a step (player_stat_purchases.cpp). Nothing changes when a refusal is returned.
    // `today` is the unlock date for any achievement the new level reaches (MM/DD/YYYY).
    std::optional<StepRefusal> level_purchase_refusal(Stat stat) const;
    std::optional<StepRefusal> gate_opening_refusal(Stat stat) const;
    LevelPurchase buy_level_with_experience(Stat stat, const std::string& today);
    std::optional<StepRefusal> open_gate_with_insight(Stat stat);

    // Tools, backpack and offline boosts: applied only when the result is at least 1.
    void upgrade_pickaxe_level(int64_t value);
    void upgrade_pickaxe_auto_tap(int64_t value);
    void upgrade_pickaxe_combo_ease(int64_t value);
    void upgrade_pickaxe_combo_boost(int64_t value);
    void upgrade_sword_level(int64_t value);
    void upgrade_sword_auto_tap(int64_t value);
    void upgrade_sword_combo_ease(int64_t value);
    void upgrade_sword_combo_boost(int64_t value);
    void upgrade_backpack_size(int64_t value);
    void change_offline_collection(int64_t value);
    void change_offline_capacity(int64_t value);
    void change_offline_time(int64_t value);

    // Wallet and gates opened: a result of 0 or less becomes 0.
    void add_gold(double amount);
    void add_experience(double amount);
    void add_insight(int64_t amount);
    void add_latest_gate(int64_t amount);
    // Applied only when the result lies within 0 to max_level.
    void update_latest_gate_opened(int64_t amount);

    // Moves last_seen `value` seconds into the past.
    void increase_last_seen(double value);

    // Storage (player_storage.cpp). An adder raises an existing entry of that name, ignoring
    // the other fields, or stores a new record; with `notify` it first queues an
    // "Obtained" toast for the quantity added.
    void add_building_material_to_inventory(const std::string& name, int64_t quantity,
                                            const std::string& kind, bool notify = false);
    void add_gleamore_to_inventory(const std::string& name, const std::string& size,
                                   int64_t quantity, const std::string& kind, bool notify = false);
    void add_ingredient_to_inventory(const std::string& name, int64_t quantity,
                                     const std::string& kind, bool notify = false);
    void add_potion_to_inventory(const std::string& name, int64_t effect_power, int64_t quantity,
                                 const std::string& kind, bool notify = false);
    void add_key_item_to_inventory(const std::string& name, int64_t quantity,
                                   const std::string& kind, bool notify = false);

    // Each moves exactly one unit and does not test the backpack's room; `quantity` is unused.
    void move_potion_to_backpack(const std::string& name, int64_t effect_power, int64_t quantity,
                                 const std::string& kind);
    void move_potion_to_inventory(const std::string& name, int64_t effect_power, int64_t quantity,
                                  const std::string& kind);

    void remove_item_from_storage(ItemStorage& storage, const std::string& name);
    void remove_item_from_storage_in_qty(ItemStorage& storage, const std::string& name,
                                         int64_t quantity);

    int64_t check_size(const ItemStorage& storage) const;
    bool check_backpack_availability() const;
    bool check_quantity(const ItemStorage& storage, const std::string& name) const;
    int64_t check_item_quantity(const std::string& name) const;
    int64_t count_endurance_potions(const ItemStorage& storage, const std::string& name) const;

    // The backpack panel's moves with their rules (potion_packing.cpp).
    PotionTransfer send_potion_to_backpack(const std::string& name);
    PotionTransfer send_potion_to_inventory(const std::string& name);

    // Steps health 1000 up or down, past the usual level limits.
    void equip_slime_crown(bool equip);

    // Storage helpers that no screen uses. check_not_full knows the record's own two maps only;
    // check_is_empty, despite its name, is true when the name is present.
    bool check_not_full(const ItemStorage& storage) const;
    bool check_is_empty(const ItemStorage& storage, const std::string& name) const;
    void add_item_to_inventory(const std::string& name);
    void add_item_to_backpack(const std::string& name);

    // Expedition bookkeeping (player_expedition.cpp). Both log adders replace the entry of an
    // existing number in place, so the map keeps its first order.
    static void add_to_log_string(int64_t number, const std::string& event, ExpeditionLog& log);
    static void add_to_log_array(int64_t number, const std::vector<ItemFind>& event,
                                 ExpeditionLog& log);
    static void add_to_log_array(int64_t number, const std::vector<std::string>& event,
                                 BattleLog& log);
    void expedition_counter();
    void update_battle_log_minute_count(bool change, int64_t value);
    void reset_battle_log_minute_count();
    void reset_range_counter();
    void reset_expedition_health();
    void reset_expedition_endurance();
    void reset_expedition_power();
    void reset_expedition_luck();
    void reset_summary_data();
    void switch_time_debug(bool debug_on);
    // The local date in the form the achievements are dated with: MM/DD/YYYY.
    static std::string get_date_and_format(int year, int month, int day);

    ExpeditionState expedition_state() const;
    // The record's part of a start at Unix time `now`: the expedition attributes become the
    // base attributes raised by the packed potions, which are used up; the pretend end is set
    // and the expedition is running, unpaid, with its log, battle log and expected rewards
    // emptied for the simulation to fill. The caller saves once the simulation has run.
    void begin_expedition(double now);
    // After the simulation: the actual end, when the log runs out.
    void set_expedition_actual_end(double now);
    // The clock ran out (or start-up found the end passed).
    void mark_expedition_completed();
    // Ends the expedition as paid without paying: the last step of every payout, and the
    // debug stop, after which the record is a blank slate again.
    void stop_expedition();
    // Pays an ended or overdue expedition once: nothing happens while `rewarded` is true or no
    // expedition was started. Found items are added with toasts.
    ExpeditionPayout pay_out_expedition(const std::string& today);

    // Achievements (player_achievements.cpp). Each check unlocks, dated `today` (the text of
    // get_date_and_format, MM/DD/YYYY), every locked entry of its category whose goal is reached
    // and reports whether it unlocked any; on true the caller calls notify_achievement_unlocked,
    // once however many unlocked.
    bool check_camp_achievements(const std::string& today);
    bool check_expedition_achievements(const std::string& today);
    bool check_main_menu_achievements(const std::string& today);
    // The debug panel's "unlock every trophy"; the design spells it `unlock_all_achievemnts`.
    void unlock_all_achievements(const std::string& today);
    void unlock_all_achievemnts(const std::string& today) { unlock_all_achievements(today); }
    // Marks that a reward waits in the trophy panel, then asks for the toast.
    void notify_achievement_unlocked();
    // The expedition payout's check, once expedition_count has been raised and the rewards
    // added: one "Achievement unlocked!" toast when anything unlocked. The screen passes
    // get_date_and_format (game/core/unlock_date.h) as `today`.
    bool check_expedition_achievements_and_notify(const std::string& today);

    // Achievement rewards (achievement_rewards.cpp).
    bool has_waiting_reward() const;
    // Pays every waiting reward, category by category in table order, each with its toast;
    // marks each collected before paying it, so no reward is ever paid twice. Clears
    // has_rewards_to_collect. Returns what was paid, in payment order.
    std::vector<AchievementReward> collect_achievement_rewards();

  private:
    void send_notification(const std::string& name, int64_t qty);
};

}  // namespace gleam
