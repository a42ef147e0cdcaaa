#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "base/decimal_text.h"
#include "game/data/item_catalogue_names.h"
#include "game/data/player_data_fields.h"
#include "game/data/save_codec.h"
#include "game/data/save_record_fields.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

using Int = std::numeric_limits<int64_t>;
using Real = std::numeric_limits<double>;

// Fills a record with values the game could write, reaching for the extremes of every type: the
// levels, wallets, lifetime figures and expedition times stay within their ranges, quantities
// stay positive and items are the catalogues' own, as every operation keeps them.
class RandomRecord {
  public:
    explicit RandomRecord(uint64_t seed) : random_(seed) {}

    PlayerData make() {
        PlayerData record;
        for_each_persisted_field(record, [&](const char*, auto& field) { fill(field); });
        record.slime_crown_toggle = false;
        for (int64_t* level :
             {&record.health, &record.endurance, &record.power, &record.luck, &record.avarice,
              &record.awareness, &record.collector, &record.perception}) {
            *level = pick(1, PlayerData::max_level);
        }
        // Wallets and lifetime figures never go below 0, and expeditions have a longest length.
        for (double* real_figure :
             {&record.gold, &record.experience, &record.total_experience, &record.total_gold,
              &record.total_offline_exp_reward, &record.total_offline_gps_reward}) {
            *real_figure = std::abs(*real_figure);
        }
        for (int64_t* whole_figure :
             {&record.insight, &record.expected_gold, &record.expected_experience,
              &record.expected_insight, &record.expected_latest_gate, &record.monsters_defeated,
              &record.defeated_by_monsters, &record.latest_gate_opened, &record.total_insight,
              &record.total_potions_consumed, &record.total_gleamore_destroyed,
              &record.total_dummies_destroyed, &record.total_camp_tap_count,
              &record.total_time_played, &record.total_expedition_time}) {
            *whole_figure = whole(0);
        }
        record.expedition_count = positive();
        record.time_left = pick(0, 119 * 60);
        record.actual_time_left = pick(0, 119 * 60);
        // Only the catalogues' items, each under the name or key the game stores it by.
        keep_names(record.inventory, [](const std::string&) { return true; });
        keep_names(record.backpack, is_potion_name);
        keep_names(record.key_items, is_key_item_name);
        catalogue_finds(record.expected_items);
        if (record.previous_expedition_summary) {
            catalogue_finds(record.previous_expedition_summary->items_found);
        }
        return record;
    }

  private:
    std::mt19937_64 random_;

    int64_t pick(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random_);
    }
    bool chance(int in) { return pick(0, in - 1) == 0; }

    int64_t whole(int64_t low = Int::min()) {
        const int64_t extremes[] = {0,
                                    1,
                                    -1,
                                    Int::max(),
                                    Int::min(),
                                    Int::max() - 1,
                                    (int64_t{1} << 53) + 1,
                                    -(int64_t{1} << 53) - 1};
        const int64_t v = chance(2) ? extremes[pick(0, 7)] : pick(Int::min(), Int::max());
        return v < low ? low + pick(0, 999) : v;
    }
    int64_t positive() { return whole(1); }

    double real() {
        const double extremes[] = {0.0,         -0.0,           1e-300,
                                   -1e-300,     1e300,          -1e300,
                                   Real::max(), Real::lowest(), Real::denorm_min(),
                                   1e16,        2.5e18,         0.1,
                                   1.0 / 3.0};
        if (chance(2)) {
            return extremes[pick(0, 12)];
        }
        std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
        return std::ldexp(mantissa(random_), static_cast<int>(pick(-1074, 1023)));
    }

    std::string text() {
        switch (pick(0, 4)) {
            case 0:
                return "";
            case 1:
                return std::string(static_cast<std::size_t>(pick(1000, 5000)), 'x');
            case 2:
                return "quote \" backslash \\ tab \t newline \n nul-free \x01 é ✓ 🪨";
            case 3:
                return "1e300";
            default: {
                std::string s;
                for (int64_t i = pick(1, 40); i > 0; --i) {
                    s.push_back(static_cast<char>(pick(32, 126)));
                }
                return s;
            }
        }
    }

    void fill(int64_t& v) { v = whole(); }
    void fill(double& v) { v = real(); }
    void fill(bool& v) { v = chance(2); }
    void fill(std::string& v) { v = text(); }
    void fill(ExpeditionHeadlines& v) { v = {text(), text()}; }

    ItemRecord item(const std::string& name) {
        switch (pick(0, 4)) {
            case 0:
                return BuildingMaterial{name, positive(), text()};
            case 1:
                return Gleamore{name, text(), positive(), text()};
            case 2:
                return PotionIngredient{name, positive(), text()};
            case 3:
                return Potion{name, whole(), positive(), text()};
            default:
                return KeyItem{name, positive(), text()};
        }
    }
    static const std::vector<std::string>& item_names() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> all{std::string(kSecretKeyItemName)};
            auto add = [&](const auto& catalogue) {
                for (const auto& entry : catalogue) {
                    all.push_back(entry.second.name);
                }
            };
            add(BuildingMaterial::material_data());
            add(Gleamore::gleamore_data());
            add(PotionIngredient::ingredient_data());
            add(Potion::potions_data());
            add(KeyItem::key_item_data());
            return all;
        }();
        return names;
    }
    static const std::vector<std::string>& catalogue_keys() {
        static const std::vector<std::string> keys = [] {
            std::vector<std::string> all;
            auto add = [&](const auto& catalogue) {
                for (const auto& entry : catalogue) {
                    all.push_back(entry.first);
                }
            };
            add(BuildingMaterial::material_data());
            add(Gleamore::gleamore_data());
            add(PotionIngredient::ingredient_data());
            add(Potion::potions_data());
            add(KeyItem::key_item_data());
            return all;
        }();
        return keys;
    }
    template <class Names>
    const std::string& any_of(const Names& names) {
        return names[static_cast<std::size_t>(pick(0, static_cast<int64_t>(names.size()) - 1))];
    }

    // Storage is looked up by name, so each entry is named by its key.
    void fill(ItemStorage& storage) {
        for (int64_t i = chance(4) ? 0 : pick(1, 6); i > 0; --i) {
            const std::string& name = any_of(item_names());
            storage.insert_or_assign(name, item(name));
        }
    }
    template <class Known>
    static void keep_names(ItemStorage& storage, Known known) {
        for (auto it = storage.begin(); it != storage.end();) {
            it = known(it->first) ? std::next(it) : storage.erase(it);
        }
    }
    // Expedition finds are keyed by catalogue key and hold the catalogue's record.
    void catalogue_finds(ItemStorage& finds) {
        const std::size_t count = finds.size();
        finds.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& key = any_of(catalogue_keys());
            finds.insert_or_assign(key, *catalogue_record(key, positive()));
        }
    }
    void fill(ExpeditionLog& log) {
        for (int64_t i = chance(4) ? 0 : pick(1, 30); i > 0; --i) {
            if (chance(2)) {
                log.insert_or_assign(whole(), text());
            } else {
                std::vector<ItemFind> finds;
                for (int64_t n = pick(0, 3); n > 0; --n) {
                    finds.push_back({any_of(catalogue_keys()), positive()});
                }
                log.insert_or_assign(whole(), finds);
            }
        }
    }
    void fill(BattleLog& log) {
        for (int64_t i = chance(4) ? 0 : pick(1, 10); i > 0; --i) {
            std::vector<std::string> lines;
            for (int64_t n = pick(0, 4); n > 0; --n) {
                lines.push_back(text());
            }
            log.insert_or_assign(whole(), lines);
        }
    }
    void fill(std::optional<ExpeditionSummary>& summary) {
        if (chance(3)) {
            summary.reset();
            return;
        }
        summary.emplace();
        save_fields::for_each_field(*summary, [&](const char*, auto& field) { fill(field); });
    }
    void fill(GleamoreStock& stock) {
        for (auto& entry : stock) {
            entry.second = whole(0);
        }
    }
    void fill(AchievementTable& table) {
        for (auto& category : table) {
            for (auto& entry : category.second) {
                if (chance(2)) {
                    entry.second.achieved = chance(2);
                    entry.second.reward_collected = chance(2);
                    entry.second.description = text();
                    entry.second.date_unlocked = text();
                    // No operation changes a reward's size, and only ore rewards have one.
                    AchievementReward& reward = entry.second.reward;
                    reward = {text(), text(), reward.size, whole()};
                }
            }
        }
    }
};

// The first line where two save texts part, shortened: the texts can be megabytes long.
std::string first_difference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string line_a, line_b;
    for (int number = 1; a || b; ++number) {
        line_a.clear();
        line_b.clear();
        std::getline(a, line_a);
        std::getline(b, line_b);
        if (line_a != line_b) {
            return "line " + std::to_string(number) + ": " + line_a.substr(0, 120) + " became " +
                   line_b.substr(0, 120);
        }
    }
    return "none";
}

TEST(SaveRoundTrip, WhateverTheGameWritesItReadsBackIdentical) {
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        RandomRecord maker(seed);
        PlayerData record = maker.make();
        // Timestamps are decimal text, the only form the game writes them in.
        for (std::string* stamp :
             {&record.last_seen, &record.start_timestamp, &record.actual_start_timestamp}) {
            *stamp = real_to_text(static_cast<double>(seed) * 1'234'567.25 - 9e8);
        }
        // Potions only in the backpack, as packing allows nothing else.
        for (auto it = record.backpack.begin(); it != record.backpack.end();) {
            it = std::holds_alternative<Potion>(it->second) ? std::next(it)
                                                            : record.backpack.erase(it);
        }
        const std::string text = encode_player_data(record);
        const DecodeResult decoded = decode_player_data(text);
        ASSERT_TRUE(decoded.ok()) << "seed " << seed << ": " << decoded.error;
        EXPECT_TRUE(decoded.repairs.empty()) << "seed " << seed << ": " << decoded.repairs.front();
        // Equal texts also tell -0.0 from 0.0, which == does not.
        const std::string again = encode_player_data(*decoded.player_data);
        EXPECT_TRUE(*decoded.player_data == record && again == text)
            << "seed " << seed << ", first difference at " << first_difference(text, again);
    }
}

// The field list drives both the encoder and the sample records, so only a file written
// independently of it can show that a field is no longer saved, or that a new one is missing
// from the format's description.
TEST(SaveRoundTrip, ADefaultRecordWritesTheKeysOfTheCheckedInSave) {
    auto keys = [](const nlohmann::ordered_json& document) {
        std::set<std::string> names;
        for (const auto& item : document.items()) {
            names.insert(item.key());
        }
        return names;
    };
    const auto written = keys(nlohmann::ordered_json::parse(encode_player_data(PlayerData{})));
    const auto fixture = keys(nlohmann::ordered_json::parse(
        testing::read_text(testing::fixture_path("default_record.json"))));
    for (const std::string& name : fixture) {
        EXPECT_TRUE(written.contains(name)) << "no longer written: " << name;
    }
    for (const std::string& name : written) {
        EXPECT_TRUE(fixture.contains(name)) << "written but missing from the fixture: " << name;
    }
}

// The longest log the rules allow must be written, refused by no limit, and read back.
// A record with an expedition log of `minutes`, a battle every sixth minute.
PlayerData record_with_log(int64_t minutes) {
    PlayerData record;
    const ExpeditionEvent battle = std::string("Powerful Monster defeated!");
    const ExpeditionEvent finds = std::vector<ItemFind>{{"bamboo", 3}};
    const std::vector<std::string> fight{"Powerful Monster:", "A heavy blow."};
    for (int64_t minute = 1; minute <= minutes; ++minute) {
        record.expedition_log.append_new(minute, minute % 6 == 0 ? battle : finds);
        if (minute % 6 == 0) {
            record.battle_log.append_new(minute / 6, fight);
        }
    }
    return record;
}

// Seconds to write the record and read it back, the best of two tries (the machine is shared).
double round_trip_seconds(const PlayerData& record) {
    double best = 1e9;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto started = std::chrono::steady_clock::now();
        const DecodeResult decoded = decode_player_data(encode_player_data(record));
        best = std::min(
            best,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        EXPECT_TRUE(decoded.ok() && *decoded.player_data == record) << decoded.error;
    }
    return best;
}

TEST(SaveRoundTrip, ALongExpeditionLogIsWrittenAndReadBackInLinearTime) {
    const PlayerData longest = record_with_log(60'000);
    EXPECT_LT(encode_player_data(longest).size(), kMaxSaveTextBytes);
    // Four times the log: linear work takes about four times as long, quadratic sixteen times.
    // The ratio holds in any build and on a busy machine, where a fixed bound would not.
    const double quarter = round_trip_seconds(record_with_log(15'000));
    const double whole = round_trip_seconds(longest);
    EXPECT_LT(whole, 9.0 * quarter) << quarter << " s for a quarter, " << whole << " s for all";
}

}  // namespace
}  // namespace gleam
