/*
 * Tests the one-line text a player can copy out and paste back in, made of a prefix with the
 * format version, the save JSON in base64 and a checksum, separated by colons. Small checks of
 * base64 and CRC-32 come first, then a full round trip. A table of altered texts follows, each
 * paired with the refusal and the message it must produce. The helper functions start from a valid
 * text and spoil one thing, so that each case reaches the check it is meant for.
 */
#include "game/data/save_export.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/save_codec.h"
#include "tests/data/sample_player_data.h"

namespace gleam {
namespace {

TEST(Base64Test, MatchesTheStandardAndRefusesEverythingElse) {
    EXPECT_EQ(base64_encode(""), "");
    EXPECT_EQ(base64_encode("f"), "Zg==");
    EXPECT_EQ(base64_encode("fo"), "Zm8=");
    EXPECT_EQ(base64_encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(base64_decode("Zm9vYg=="), "foob");
    EXPECT_EQ(base64_decode("Zm9vYmE="), "fooba");
    // In order: a length not divisible by four, three padding signs, data after padding, leftover
    // bits that are not zero, a character outside the alphabet, a space, and leading padding.
    // "Zh==" would give the same byte as "Zg==", so accepting it would allow two spellings of one
    // text.
    for (const char* bad : {"Zm9", "Zm9vY===", "Zg=a", "Zh==", "Zm8-", "Zm 8", "=Zm8"}) {
        EXPECT_FALSE(base64_decode(bad).has_value()) << bad;
    }
    // This is the published check value for the common CRC-32, computed over the digits 1 to 9.
    EXPECT_EQ(crc32_of("123456789"), 0xCBF43926u);
}

TEST(ExportTextTest, ARecordSurvivesTheTripAsOneLine) {
    const PlayerData record = testing::sample_player_data();
    const std::string text = encode_export_text(record);
    EXPECT_TRUE(text.starts_with("GLEAMORE-SAVE-v" + std::to_string(kSaveFormatVersion) + ":"));
    EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos);
    // Whitespace around the text is accepted, as pasting often adds it. Inside the text it is
    // refused, which the "space inside" case covers.
    const ImportResult back = decode_export_text("  " + text + "\r\n");
    ASSERT_TRUE(back.ok()) << back.message;
    EXPECT_EQ(*back.record, record);
}

// A text with `json` inside, sealed with a correct checksum.
std::string sealed(const std::string& json, int version = 1) {
    // Needs nine bytes: eight hex digits, padded with zeros to a fixed width, and the terminator.
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(crc32_of(json)));
    return "GLEAMORE-SAVE-v" + std::to_string(version) + ":" + base64_encode(json) + ":" + sum;
}

struct RefusedCase {
    const char* name;
    std::string text;
    ImportRefusal refusal;
    const char* says;  // part of the player's message
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class ImportRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ImportRefusedTest, IsRefusedWithItsReason) {
    const RefusedCase& c = GetParam();
    const ImportResult result = decode_export_text(c.text);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
}

std::string good() {
    PlayerData record;
    record.gold = 4321;
    return encode_export_text(record);
}

std::string with_checksum_digit_changed() {
    std::string text = good();
    // Swaps in another valid hex digit, so the text keeps its form and only the comparison of
    // checksums can fail.
    text.back() = text.back() == '0' ? '1' : '0';
    return text;
}

std::string with_payload_changed() {
    std::string text = good();
    // The payload starts one past the colon, so this is its 20th character. Both A and B are
    // base64 letters, so the payload still decodes, but to different bytes.
    const std::size_t at = text.find(':') + 20;
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}

std::string newer_record_in_current_text() {
    PlayerData record;
    std::string json = encode_player_data(record);
    const std::string current = "\"format_version\": " + std::to_string(kSaveFormatVersion);
    // Relies on the encoder's exact spacing after the colon. If the key were not found, replace
    // would throw std::out_of_range, so the case cannot pass unnoticed. The outer text keeps
    // version 1, leaving the 99 inside as the only reason to refuse.
    json.replace(json.find(current), current.size(), "\"format_version\": 99");
    return sealed(json);
}

// The 17 in substr(17) is the length of "GLEAMORE-SAVE-v" (15), one version digit and the colon,
// so it holds only while the version has a single digit. Cutting 9 characters from the end removes
// the last colon and all eight checksum digits. The final case shows that importing is stricter
// than loading: a power of 999 is refused, not quietly repaired.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImportRefusedTest,
    ::testing::Values(
        RefusedCase{"empty", "", ImportRefusal::not_an_export, "not a Gleamore save"},
        RefusedCase{"raw save JSON", "{\"gold\": 5}", ImportRefusal::not_an_export,
                    "not a Gleamore save"},
        RefusedCase{"another game's prefix", "OTHERGAME-SAVE-v1:" + good().substr(17),
                    ImportRefusal::not_an_export, "not a Gleamore save"},
        RefusedCase{"version not a number", "GLEAMORE-SAVE-vX:" + good().substr(17),
                    ImportRefusal::not_an_export, "not a Gleamore save"},
        RefusedCase{"version zero", "GLEAMORE-SAVE-v0:" + good().substr(17),
                    ImportRefusal::not_an_export, "not a Gleamore save"},
        RefusedCase{"newer version",
                    "GLEAMORE-SAVE-v" + std::to_string(kSaveFormatVersion + 1) + ":" +
                        good().substr(good().find(':') + 1),
                    ImportRefusal::newer_version, "newer version"},
        RefusedCase{"newer record inside", newer_record_in_current_text(),
                    ImportRefusal::newer_version, "newer version"},
        RefusedCase{"cut before the checksum", good().substr(0, good().size() - 9),
                    ImportRefusal::damaged, "incomplete"},
        RefusedCase{"cut in the payload", good().substr(0, 60), ImportRefusal::damaged,
                    "incomplete"},
        RefusedCase{"last checksum digit lost", good().substr(0, good().size() - 1),
                    ImportRefusal::damaged, "incomplete"},
        RefusedCase{"checksum changed", with_checksum_digit_changed(), ImportRefusal::damaged,
                    "checksum"},
        RefusedCase{"payload changed", with_payload_changed(), ImportRefusal::damaged, "checksum"},
        RefusedCase{"space inside", good().insert(40, " "), ImportRefusal::damaged, "damaged"},
        RefusedCase{"foreign JSON", sealed("{\"name\": \"not a record\", \"score\": 3}"),
                    ImportRefusal::not_a_record, "no usable record"},
        RefusedCase{"JSON array", sealed("[1, 2, 3]"), ImportRefusal::not_a_record,
                    "no usable record"},
        RefusedCase{"not JSON", sealed("gold: 5"), ImportRefusal::not_a_record, "no usable record"},
        RefusedCase{"a record the loader repairs", sealed("{\"gold\": 5, \"power\": 999}"),
                    ImportRefusal::repaired, "power"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // GoogleTest allows only letters, digits and underscores in these names, and they must
            // be unique. "version zero" becomes "version_zero". The cast is needed because isalnum
            // is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(ExportTextTest, ExportFileNamesComeOnlyFromRealDays) {
    EXPECT_EQ(export_file_name({2026, 12, 30}), "export-2026-12-30.txt");
    // February has no 30th, so the result is an empty name rather than one rolled over into March.
    EXPECT_EQ(export_file_name({2026, 2, 30}), "");
}

}  // namespace
}  // namespace gleam
