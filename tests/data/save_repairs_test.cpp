/*
 * Checks that the loader repairs a single bad value and reports it in one line, and that an import
 * holding the same value is refused. The table kRepairCases drives both parameterised tests, and a
 * case's name selects its two input files. A further test compares the table with both folders, so
 * a new case needs a row, a JSON fixture and an import seed together. The last test loads a log
 * with very many bad entries through SaveSlot and compares the entire console output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "game/data/save_codec.h"
#include "game/data/save_export.h"
#include "game/data/save_file.h"
#include "game/data/save_slot.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

namespace fs = std::filesystem;

// Each case is a record in tests/data/fixtures/repairs/ and, exported with a valid checksum, in
// fuzz/import_seeds/repairs/, so both fuzzers start from it. It holds one thing no game writes.
struct RepairCase {
    // It also becomes the test's name unchanged, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;   // the file's stem
    const char* field;  // the one field whose repair line the loader prints
    // Receives the repaired record and looks at what became of the bad value and its neighbours.
    std::function<void(const PlayerData&)> check;
};

void PrintTo(const RepairCase& c, std::ostream* out) {
    *out << c.name;
}

// A returning player's fresh record: what every repair of a lone bad value leaves.
PlayerData repaired_fresh() {
    PlayerData record;
    record.first_time_opened = false;
    return record;
}

// The whole record is compared, so a repair that left the bad value in place or disturbed another
// field fails. It serves the cases whose value returns to its default; times that are too long are
// instead cut to 119 * 60 = 7140 seconds.
void is_fresh(const PlayerData& r) {
    EXPECT_EQ(r, repaired_fresh());
}

// Pays the expedition out and returns what reached the inventory.
ItemStorage paid(PlayerData record) {
    // The record is a copy because paying out changes it, while the checks only hold a const
    // reference.
    EXPECT_TRUE(record.pay_out_expedition("01/02/2027").paid);
    return record.inventory;
}

// The two amounts tell the cases apart: 3 is wood that was already in the inventory, 2 is wood
// paid out from the expected finds.
const ItemStorage kThreeWood{{"Wood", BuildingMaterial{"Wood", 3, "Building Material"}}};
const ItemStorage kTwoWood{{"Wood", BuildingMaterial{"Wood", 2, "Building Material"}}};

const RepairCase kRepairCases[] = {
    // Names that no catalogue knows, in every map of items.
    {"unknown_inventory_item", "inventory",
     [](const PlayerData& r) { EXPECT_EQ(r.inventory, kThreeWood); }},
    {"unknown_backpack_potion", "backpack",
     [](const PlayerData& r) {
         // Only the unknown potion goes; the known one beside it has to survive the repair.
         ASSERT_EQ(r.backpack.size(), 1u);
         EXPECT_TRUE(r.backpack.contains("Luck Potion"));
     }},
    {"unknown_key_item", "key_items",
     [](const PlayerData& r) { EXPECT_TRUE(r.key_items.empty()); }},
    {"unknown_expected_item", "expected_items",
     [](const PlayerData& r) {
         // The size shows that the unknown find was dropped, and the payout shows that nothing of
         // it reaches the inventory by another way.
         EXPECT_EQ(r.expected_items.size(), 1u);
         EXPECT_EQ(paid(r), kTwoWood) << "no Dragon Egg is paid";
     }},
    {"expected_item_unlike_catalogue", "expected_items",
     [](const PlayerData& r) {
         // The find is keyed "wood" but its record is named "Wood". The repair restores the
         // catalogue's fields and keeps the quantity of 2, so the payout lands under "Wood", where
         // inventory lookups expect it.
         EXPECT_EQ(r.expected_items.at("wood"),
                   ItemRecord(BuildingMaterial{"Wood", 2, "Building Material"}));
         EXPECT_EQ(paid(r), kTwoWood) << "paid under the catalogue's name";
     }},
    {"unknown_summary_item", "previous_expedition_summary",
     [](const PlayerData& r) {
         // The summary itself has to remain, with only its list of items emptied. The ASSERT
         // guards the dereference on the next line.
         ASSERT_TRUE(r.previous_expedition_summary.has_value());
         EXPECT_TRUE(r.previous_expedition_summary->items_found.empty());
     }},
    {"unknown_log_find", "expedition_log",
     [](const PlayerData& r) {
         // Repair works within an entry: the known find stays in the list for minute 1, and the
         // log still has both of its entries.
         EXPECT_EQ(std::get<std::vector<ItemFind>>(r.expedition_log.at(1)),
                   (std::vector<ItemFind>{{"bamboo", 1}}));
         EXPECT_EQ(r.expedition_log.size(), 2u);
     }},
    // A key given twice keeps the value every lookup finds, the first.
    {"repeated_field", "gold", [](const PlayerData& r) { EXPECT_EQ(r.gold, 5.0); }},
    {"repeated_inventory_item", "inventory",
     [](const PlayerData& r) { EXPECT_EQ(r.inventory, kThreeWood); }},
    {"repeated_item_field", "inventory",
     [](const PlayerData& r) { EXPECT_EQ(r.inventory, kThreeWood); }},
    // Wallets, lifetime figures and expected rewards below 0; expedition times beyond any
    // expedition (the longest is 119 minutes: 60 levels of endurance and 59 potions).
    {"negative_gold", "gold", is_fresh},
    {"negative_experience", "experience", is_fresh},
    {"negative_insight", "insight", is_fresh},
    {"negative_total_experience", "total_experience", is_fresh},
    {"negative_total_gold", "total_gold", is_fresh},
    {"negative_total_insight", "total_insight", is_fresh},
    {"negative_total_offline_exp_reward", "total_offline_exp_reward", is_fresh},
    {"negative_total_offline_gps_reward", "total_offline_gps_reward", is_fresh},
    {"negative_total_potions_consumed", "total_potions_consumed", is_fresh},
    {"negative_total_gleamore_destroyed", "total_gleamore_destroyed", is_fresh},
    {"negative_total_dummies_destroyed", "total_dummies_destroyed", is_fresh},
    {"negative_total_camp_tap_count", "total_camp_tap_count", is_fresh},
    {"negative_total_time_played", "total_time_played", is_fresh},
    {"negative_total_expedition_time", "total_expedition_time", is_fresh},
    {"negative_monsters_defeated", "monsters_defeated", is_fresh},
    {"negative_defeated_by_monsters", "defeated_by_monsters", is_fresh},
    {"negative_latest_gate_opened", "latest_gate_opened", is_fresh},
    {"negative_expected_gold", "expected_gold", is_fresh},
    {"negative_expected_experience", "expected_experience", is_fresh},
    {"negative_expected_insight", "expected_insight", is_fresh},
    {"negative_expected_latest_gate", "expected_latest_gate", is_fresh},
    {"zero_expedition_count", "expedition_count", is_fresh},
    {"negative_time_left", "time_left", is_fresh},
    {"negative_actual_time_left", "actual_time_left", is_fresh},
    {"absurd_time_left", "time_left",
     [](const PlayerData& r) { EXPECT_EQ(r.time_left, 119 * 60); }},
    {"absurd_actual_time_left", "actual_time_left",
     [](const PlayerData& r) { EXPECT_EQ(r.actual_time_left, 119 * 60); }},
};

// The case "negative_gold" reads repairs/negative_gold.json here, and its import seed has the same
// stem with .txt, since a seed is export text and not bare JSON.
fs::path repair_fixture(const RepairCase& c) {
    return testing::fixture_path(std::string("repairs/") + c.name + ".json");
}

fs::path import_seed(const RepairCase& c) {
    return fs::path(GLEAMORE_SOURCE_DIR) / "fuzz" / "import_seeds" / "repairs" /
           (std::string(c.name) + ".txt");
}

class SaveRepairs : public ::testing::TestWithParam<RepairCase> {};

TEST_P(SaveRepairs, TheLoaderRepairsItWithOneLine) {
    const RepairCase& c = GetParam();
    const DecodeResult decoded = decode_player_data(testing::read_text(repair_fixture(c)));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    // Exactly one line is required, so a fixture that carries a second fault by accident fails
    // here.
    ASSERT_EQ(decoded.repairs.size(), 1u) << ::testing::PrintToString(decoded.repairs);
    // A line starts with the field and then "/" for something inside it, as in "battle_log/1", or
    // ":" for the field itself. Checking that character keeps a longer field name with the same
    // beginning from matching.
    EXPECT_TRUE(decoded.repairs.front().starts_with(std::string(c.field) + "/") ||
                decoded.repairs.front().starts_with(std::string(c.field) + ":"))
        << decoded.repairs.front();
    c.check(*decoded.player_data);
    // Writing the repaired record and reading it again must give no repairs; otherwise the player
    // would see the same message after every save.
    const DecodeResult again = decode_player_data(encode_player_data(*decoded.player_data));
    EXPECT_TRUE(again.repairs.empty()) << "the repaired record is one the game writes";
}

TEST_P(SaveRepairs, AnImportHoldingItIsRefused) {
    const RepairCase& c = GetParam();
    const ImportResult imported = decode_export_text(testing::read_text(import_seed(c)));
    EXPECT_FALSE(imported.ok());
    // The refusal has to be this one. A seed turned away for another cause, such as a bad
    // checksum, would never show that the value itself was noticed.
    EXPECT_EQ(imported.refusal, ImportRefusal::repaired) << imported.message;
    EXPECT_NE(imported.message.find(c.field), std::string::npos) << imported.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRepairs, ::testing::ValuesIn(kRepairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table is the corpus: a file without a case would be fuzzed but never checked.
TEST(SaveRepairFiles, EveryCorpusFileHasItsCase) {
    std::set<std::string> cases;
    for (const RepairCase& c : kRepairCases) {
        cases.insert(c.name);
    }
    for (const fs::path& folder :
         {testing::fixture_path("repairs"),
          fs::path(GLEAMORE_SOURCE_DIR) / "fuzz" / "import_seeds" / "repairs"}) {
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ++files;
            // This catches a file without a case, and the count after the loop catches a case
            // without a file. Both are needed, and each folder is checked on its own.
            EXPECT_TRUE(cases.contains(entry.path().stem().string())) << entry.path();
        }
        EXPECT_EQ(files, cases.size()) << folder;
    }
}

// A log of fifty thousand bad battles is one field: one line says how many entries were
// repaired, instead of a line per bad line of every battle.
TEST(SaveRepairFiles, ALogOfManyBadEntriesGivesOneLine) {
    std::string json = R"({"format_version": 1, "gold": 3, "battle_log": {)";
    for (int battle = 1; battle <= 50'000; ++battle) {
        // The comma goes before every entry but the first, as JSON allows none after the last.
        // Each battle has one proper line and three numbers, which makes 3 repairs per battle and
        // 150000 in all.
        json += (battle > 1 ? "," : "") + ("\"" + std::to_string(battle) + "\"") +
                R"(: ["Weak Monster:", 1, 2, 3])";
    }
    json += "}}";
    testing::TempFolder folder;
    const fs::path main = folder.path() / "PlayerData.json";
    testing::write_text(main, json);
    std::ostringstream console;
    // No backup file exists in this folder, so the loaded record can only have come from the main
    // file.
    SaveSlot slot(main, folder.path() / "backup" / "PlayerData.json", console);
    const PlayerData loaded = slot.load(0);
    EXPECT_EQ(loaded.gold, 3.0);
    // Only the bad lines are dropped; every battle keeps its entry.
    EXPECT_EQ(loaded.battle_log.size(), 50'000u);
    // Comparing the full output, not searching it, is what proves that no second line was printed.
    EXPECT_EQ(console.str(),
              "Save repaired: battle_log: 50000 entries repaired (150000 repairs; the first, "
              "battle_log/1: a line that is not text; dropped)\n");
}

}  // namespace
}  // namespace gleam
