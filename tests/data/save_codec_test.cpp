/*
 * Checks that a player record turned into save text and back is unchanged, and pins down the
 * text's layout. Most tests go through encode and then decode, comparing whole records, while
 * others parse the text as JSON or decode text that the encoder did not write. Decoding gives an
 * optional record, an error and a list of repairs, and the tests look at the repairs as well,
 * since a record can load and still have been altered.
 */
#include "game/data/save_codec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/data/sample_player_data.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

using nlohmann::ordered_json;

// Any repair counts as a failure here, because a record the encoder has just written should need
// none.
PlayerData round_trip(const PlayerData& record) {
    const DecodeResult decoded = decode_player_data(encode_player_data(record));
    EXPECT_TRUE(decoded.ok()) << decoded.error;
    // The streamed message is evaluated only when the check fails, so front() is reached only when
    // the list has an entry.
    EXPECT_TRUE(decoded.repairs.empty()) << decoded.repairs.front();
    // EXPECT does not stop the function, so a failed decode still gets here and yields a default
    // record instead of reading an empty optional.
    return decoded.player_data.value_or(PlayerData{});
}

TEST(SaveCodec, FreshRecordSurvivesSaveAndLoad) {
    const PlayerData fresh;
    EXPECT_EQ(round_trip(fresh), fresh);
}

TEST(SaveCodec, EveryFieldSurvivesSaveAndLoad) {
    const PlayerData record = testing::sample_player_data();
    // Guards the test itself: if the sample equalled a fresh record, a codec that dropped every
    // field would pass.
    ASSERT_NE(record, PlayerData{});
    const PlayerData loaded = round_trip(record);
    EXPECT_EQ(loaded, record);
    // The log's keys are text in the file and numbers in the record, so they must be converted
    // back on load.
    EXPECT_EQ(loaded.expedition_log.begin()->first, 1);
    EXPECT_EQ(std::get<Potion>(loaded.backpack.at("Power Potion")).effect_power, 2);
    EXPECT_TRUE(std::holds_alternative<KeyItem>(loaded.inventory.at("Fuzzlet")));
    EXPECT_DOUBLE_EQ(loaded.gold, 1234.5678901234);
}

// Changes a copy of the decoded record and checks that the decoded one keeps its values: Wood goes
// to 1 in the copy and stays 5 in the source. Items must therefore be held by value, not through
// shared pointers.
TEST(SaveCodec, LoadedRecordSharesNothingWithTheLoader) {
    const DecodeResult decoded =
        decode_player_data(encode_player_data(testing::sample_player_data()));
    ASSERT_TRUE(decoded.ok());
    PlayerData live = *decoded.player_data;
    item_quantity(live.inventory.at("Wood")) = 1;
    std::get<Gleamore>(live.inventory.at("Gleamore Slab")).size = "Small";
    EXPECT_EQ(item_quantity(decoded.player_data->inventory.at("Wood")), 5);
    EXPECT_EQ(std::get<Gleamore>(decoded.player_data->inventory.at("Gleamore Slab")).size, "Big");
}

TEST(SaveCodec, FileLayout) {
    // ordered_json keeps keys in file order, which the first, second and last key checks below
    // rely on. Plain json would sort them.
    const ordered_json document =
        ordered_json::parse(encode_player_data(testing::sample_player_data()));
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document.begin().key(), "format_version");
    EXPECT_EQ(document["format_version"], kSaveFormatVersion);
    EXPECT_EQ(std::next(document.begin()).key(), "health");
    EXPECT_EQ(std::prev(document.end()).key(), "achievements");
    EXPECT_FALSE(document.contains("max_level"));

    const ordered_json& slab = document["inventory"]["Gleamore Slab"];
    EXPECT_EQ(slab["record_type"], "Gleamore");
    EXPECT_EQ(slab["type"], "Gleamore");
    EXPECT_EQ(slab["size"], "Big");
    // The record_type names the C++ struct, while type holds the item's kind. They coincide for a
    // Gleamore, but Heart Leaf has the kind "Ingredient" and the struct PotionIngredient.
    EXPECT_EQ(document["inventory"]["Heart Leaf"]["record_type"], "PotionIngredient");

    const ordered_json& log = document["expedition_log"];
    EXPECT_EQ(log["1"], "120 gold found!");
    // Finds are flattened into alternating names and quantities, so two finds become four
    // elements.
    EXPECT_EQ(log["3"], ordered_json::parse(R"(["health potion", 3, "wood", 1])"));
    EXPECT_EQ(document["battle_log"]["1"][0], "Weak Monster:");

    const ordered_json& reward = document["achievements"]["1Camp"]["0030_10k Taps"]["reward"];
    EXPECT_EQ(reward,
              ordered_json::parse(
                  R"({"type":"Gleamore","name":"Gleamore Shard","size":"Medium","quantity":3})"));
    // Only some rewards have a size, and one without it omits the key instead of writing an empty
    // value.
    EXPECT_FALSE(document["achievements"]["1Camp"]["0000_100 Taps"]["reward"].contains("size"));
    // A record without a summary still writes the key, with an empty object as its value.
    EXPECT_EQ(ordered_json::parse(encode_player_data(PlayerData{}))["previous_expedition_summary"],
              ordered_json::object());
}

// Format 1 had no number notation: such a save loads as it always did, with the default, and
// the setting itself comes back from a save of this format.
TEST(SaveCodec, AnOlderFormatLoadsWithoutTheNotationAndTheSettingIsKept) {
    const DecodeResult old = decode_player_data("{\"format_version\": 1, \"gold\": 12.5}");
    ASSERT_TRUE(old.ok()) << old.error;
    EXPECT_EQ(old.player_data->number_notation, 0);
    EXPECT_TRUE(old.repairs.empty());

    PlayerData record;
    record.number_notation = 2;
    const std::string text = encode_player_data(record);
    // The literal 2 is deliberate in effect: raising the format version fails this line until it
    // is updated, which a comparison with the constant would not do.
    EXPECT_EQ(ordered_json::parse(text)["format_version"], 2);
    const DecodeResult back = decode_player_data(text);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.player_data->number_notation, 2);
    EXPECT_TRUE(back.repairs.empty());
}

// A save written by hand in the documented format, as an older or edited file would be.
TEST(SaveCodec, ReadsAHandWrittenSave) {
    const DecodeResult decoded =
        decode_player_data(testing::read_text(testing::fixture_path("hand_written_save.json")));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    // Refers into decoded, which must stay alive for as long as record is used.
    const PlayerData& record = *decoded.player_data;
    EXPECT_EQ(record.health, 12);
    EXPECT_DOUBLE_EQ(record.gold, 250.5);
    EXPECT_EQ(record.last_seen, "1737200000");
    EXPECT_EQ(std::get<BuildingMaterial>(record.inventory.at("Stone")).quantity, 4);
    // No record type saved: the item kind tells which record it is.
    EXPECT_EQ(std::get<PotionIngredient>(record.inventory.at("Bamboo")).quantity, 2);
    EXPECT_EQ(std::get<std::string>(record.expedition_log.at(2)), "35 gold found!");
    EXPECT_EQ(std::get<std::vector<ItemFind>>(record.expedition_log.at(1)),
              (std::vector<ItemFind>{{"bamboo", 2}}));
    EXPECT_EQ(record.battle_log.at(1).back(), "It never stood a chance.");
    ASSERT_TRUE(record.previous_expedition_summary.has_value());
    EXPECT_EQ(record.previous_expedition_summary->defeated_by, "mob");
    EXPECT_TRUE(record.achievements.at(kCampAchievements).at("0000_100 Taps").achieved);
    EXPECT_EQ(record.achievements.at(kCampAchievements).size(), 17u);
    EXPECT_EQ(record.gleamore_stock.at("Gleamore Shard"), 3);
    EXPECT_EQ(record.gleamore_stock.at("Gleamore Slab"), 4);
}

}  // namespace
}  // namespace gleam

namespace gleam {
namespace {

// A bad timestamp costs only that field: "soon" falls back to the default and is reported by name,
// while the rest of the record still loads. Exponents and fractions count as numbers and keep
// their exact text, so there is one repair, not three.
TEST(SaveCodec, ATimestampThatIsNoNumberIsRepairedAndSaid) {
    PlayerData record;
    record.last_seen = "soon";
    record.start_timestamp = "1e300";
    record.actual_start_timestamp = "17500.5";
    const DecodeResult decoded = decode_player_data(encode_player_data(record));
    ASSERT_TRUE(decoded.player_data);
    EXPECT_EQ(decoded.player_data->last_seen, PlayerData{}.last_seen);
    EXPECT_EQ(decoded.player_data->start_timestamp, "1e300") << "a number, however large";
    EXPECT_EQ(decoded.player_data->actual_start_timestamp, "17500.5");
    ASSERT_EQ(decoded.repairs.size(), 1u);
    EXPECT_NE(decoded.repairs.front().find("last_seen"), std::string::npos);
}

}  // namespace
}  // namespace gleam
