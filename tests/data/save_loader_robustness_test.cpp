/*
 * Feeds the save loader damaged, odd and out-of-range input and checks that it gives either a
 * usable record or a reason for refusing. A table pairs each fixture file with the expected status
 * and, for files that load, a check of the resulting record; one parameterised test walks that
 * table. The tests after it mostly build their own path in a temporary folder, for states such as
 * a missing file, a directory, a pipe or a file without read permission. They call mkfifo and open
 * directly, so they need a POSIX platform.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/save_file.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

// A case that expects Loaded must supply check, because calling an empty std::function throws.
// Unusable cases can leave it null, as the test returns before reaching the call.
struct LoaderCase {
    const char* fixture;
    LoadStatus expected;
    std::function<void(const PlayerData&)> check;  // for files that load
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoaderCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const LoaderCase& c, std::ostream* out) {
    *out << c.fixture;
}

// Supplies the defaults that a rejected field is expected to keep.
const PlayerData kFresh;

const LoaderCase kCases[] = {
    {"empty.json", LoadStatus::Unusable, nullptr},
    {"truncated.json", LoadStatus::Unusable, nullptr},
    {"random_bytes.bin", LoadStatus::Unusable, nullptr},
    {"array.json", LoadStatus::Unusable, nullptr},
    {"nan.json", LoadStatus::Unusable, nullptr},
    {"infinity.json", LoadStatus::Unusable, nullptr},
    {"overflowing_number.json", LoadStatus::Unusable, nullptr},
    {"deep_nesting.json", LoadStatus::Unusable, nullptr},
    {"wrong_types.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         // Comparing whole records, not just the one field, also proves that every badly typed
         // field kept its default.
         PlayerData expected;
         expected.endurance = 9;  // the one well-typed field
         EXPECT_EQ(r, expected);
     }},
    {"absurd_numbers.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         // A number that its field cannot hold leaves the default in place; it is not cut down to
         // the nearest limit, as levels are further below.
         EXPECT_EQ(r.gold, 1e300);                                // any finite real is a real
         EXPECT_EQ(r.insight, kFresh.insight);                    // beyond 64 bits
         EXPECT_EQ(r.expedition_count, kFresh.expedition_count);  // a real beyond 64 bits
         EXPECT_EQ(r.total_camp_tap_count, 0);  // a whole number, but no count is below 0
         EXPECT_DOUBLE_EQ(r.total_gold, 42.0);
         EXPECT_EQ(r.backpack_space, 6);  // a whole number written as a real still counts
     }},
    {"missing_fields.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         PlayerData expected;
         expected.gold = 12.5;
         EXPECT_EQ(r, expected);
     }},
    {"unknown_fields.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         PlayerData expected;
         expected.health = 4;
         EXPECT_EQ(r, expected);
     }},
    {"newer_version.json", LoadStatus::Unusable, nullptr},
    {"not_a_record.json", LoadStatus::Unusable, nullptr},
    {"object_name_mismatch.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         // Where the map key and the name inside the object disagree, the key wins, so an item
         // found under "Wood" also calls itself "Wood".
         EXPECT_EQ(item_name(r.inventory.at("Wood")), "Wood");
         EXPECT_EQ(item_quantity(r.inventory.at("Wood")), 3);
         EXPECT_EQ(item_name(r.backpack.at("Luck Potion")), "Luck Potion");
         EXPECT_FALSE(r.backpack.contains("Wood"));  // the backpack holds potions only
         // Expected finds are keyed by catalogue key, so their names legitimately differ.
         EXPECT_EQ(item_name(r.expected_items.at("health potion")), "Health Potion");
     }},
    {"negative_quantities.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         EXPECT_FALSE(r.inventory.contains("Wood"));
         EXPECT_FALSE(r.inventory.contains("Stone"));
         EXPECT_FALSE(r.inventory.contains("Mystery"));
         EXPECT_EQ(item_quantity(r.inventory.at("Bamboo")), 2);
         EXPECT_TRUE(r.expected_items.empty());
         ASSERT_EQ(r.expedition_log.size(), 2u);
         // A log entry holds either a list of finds or a text. std::get throws if the entry came
         // back as the other kind, which fails the test.
         EXPECT_EQ(std::get<std::vector<ItemFind>>(r.expedition_log.at(1)),
                   (std::vector<ItemFind>{{"wood", 1}}));
         EXPECT_EQ(std::get<std::string>(r.expedition_log.at(2)), "kept");
         EXPECT_EQ(
             r.gleamore_stock,
             (GleamoreStock{{"Gleamore Shard", 8}, {"Gleamore Chunk", 2}, {"Gleamore Slab", 4}}));
     }},
    {"levels_out_of_range.json", LoadStatus::Loaded,
     [](const PlayerData& r) {
         // Levels out of range are moved to the nearer limit, 1 or 60, and do not fall back to a
         // default. The 30 expected for collector lies inside that range.
         EXPECT_EQ(r.health, 1);
         EXPECT_EQ(r.endurance, 60);
         EXPECT_EQ(r.power, 1);
         EXPECT_EQ(r.luck, 60);
         EXPECT_EQ(r.avarice, 60);
         EXPECT_EQ(r.awareness, 1);
         EXPECT_EQ(r.collector, 30);
         EXPECT_EQ(r.perception, 1);
     }},
};

class SaveLoaderRobustness : public ::testing::TestWithParam<LoaderCase> {};

TEST_P(SaveLoaderRobustness, GivesARecordOrAReason) {
    const LoaderCase& c = GetParam();
    const LoadResult result = load_player_data_file(testing::fixture_path(c.fixture));
    // This has to be an ASSERT: with the wrong status, the code below could read a record that is
    // not there or call an empty check.
    ASSERT_EQ(result.status, c.expected) << result.reason;
    if (c.expected == LoadStatus::Unusable) {
        EXPECT_FALSE(result.player_data.has_value());
        // The reason has to name the file, so that a message read on its own still shows which
        // save was refused.
        EXPECT_NE(result.reason.find(c.fixture), std::string::npos) << result.reason;
        return;
    }
    ASSERT_TRUE(result.player_data.has_value());
    c.check(*result.player_data);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveLoaderRobustness, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and requires them to be unique. "empty.json" becomes
                             // "empty_json", so two fixtures that differ only in punctuation would
                             // clash.
                             std::string name = info.param.fixture;
                             for (char& ch : name) {
                                 // std::isalnum is undefined for negative values, which a plain
                                 // char can hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(SaveLoaderRobustnessFiles, RepairsAreReported) {
    const LoadResult result =
        load_player_data_file(testing::fixture_path("levels_out_of_range.json"));
    ASSERT_EQ(result.status, LoadStatus::Loaded);
    ASSERT_FALSE(result.repairs.empty());
    // Relies on the order of the repairs: the one for health has to come first.
    EXPECT_NE(result.repairs.front().find("health"), std::string::npos) << result.repairs.front();
}

TEST(SaveLoaderRobustnessFiles, SlimeCrownHealthIsNotClamped) {
    testing::TempFolder folder;
    const auto file = folder.path() / "PlayerData.json";
    // With the crown on, health may exceed the usual limit of 60, and 1005 is a level of 5 plus
    // the crown's thousand. Fields left out of the text take their defaults.
    testing::write_text(file, R"({"slime_crown_toggle": true, "health": 1005})");
    const LoadResult result = load_player_data_file(file);
    ASSERT_EQ(result.status, LoadStatus::Loaded);
    EXPECT_EQ(result.player_data->health, 1005);
}

TEST(SaveLoaderRobustnessFiles, MissingFileIsMissing) {
    testing::TempFolder folder;
    const LoadResult result = load_player_data_file(folder.path() / "PlayerData.json");
    // An absent file has its own status, so a caller can tell "no save yet" from "a save that
    // cannot be read".
    EXPECT_EQ(result.status, LoadStatus::Missing);
    EXPECT_FALSE(result.player_data.has_value());
}

TEST(SaveLoaderRobustnessFiles, DirectoryInPlaceOfTheFileIsUnusable) {
    testing::TempFolder folder;
    const auto file = folder.path() / "PlayerData.json";
    std::filesystem::create_directory(file);
    const LoadResult result = load_player_data_file(file);
    EXPECT_EQ(result.status, LoadStatus::Unusable);
    EXPECT_NE(result.reason.find("directory"), std::string::npos) << result.reason;
}

TEST(SaveLoaderRobustnessFiles, PipeInPlaceOfTheFileIsUnusableWithoutBlocking) {
    testing::TempFolder folder;
    const auto file = folder.path() / "PlayerData.json";
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a loader that simply opened the path would hang this test.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const LoadResult result = load_player_data_file(file);
    EXPECT_EQ(result.status, LoadStatus::Unusable);
    EXPECT_NE(result.reason.find("not a regular file"), std::string::npos) << result.reason;
}

TEST(SaveLoaderRobustnessFiles, UnreadableFileIsUnusable) {
    testing::TempFolder folder;
    const auto file = folder.path() / "PlayerData.json";
    testing::write_text(file, "{}");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Root ignores permission bits, so removing them proves nothing for that user. The probe tries
    // the open itself and skips the test if it succeeds.
    const int probe = ::open(file.c_str(), O_RDONLY);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "this user can read files without read permission (running as root)";
    }
    const LoadResult result = load_player_data_file(file);
    EXPECT_EQ(result.status, LoadStatus::Unusable);
    EXPECT_NE(result.reason.find("Permission denied"), std::string::npos) << result.reason;
}

}  // namespace
}  // namespace gleam
