#include "game/core/numberize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {
namespace {

struct Case {
    double value;
    std::string text;
};

TEST(NumberizeTest, TwoDecimalsAndTheSuffixOfTheLargestUnitReached) {
    const std::vector<Case> cases{
        // The examples the game's texts are built around.
        {0.0, "0.00"},
        {150.0, "150.00"},
        {1234.0, "1.23K"},
        {2'500'000.0, "2.50M"},
        {-5000.0, "-5000.00"},
        {2.5e18, "2500.00Q"},
        // The unit is chosen after rounding: what would print as 1000 of a unit is one of the
        // next, and a value just short of that keeps its unit.
        {999.999, "1.00K"},
        {999'999.0, "1.00M"},
        {999'994.0, "999.99K"},
        {999'999'999.0, "1.00B"},
        {999.995e12, "1.00Q"},
        // Each unit starts exactly at its power of a thousand.
        {1000.0, "1.00K"},
        {1e6, "1.00M"},
        {1e9, "1.00B"},
        {3.456e9, "3.46B"},
        {1e12, "1.00T"},
        {7.5e13, "75.00T"},
        {1e15, "1.00Q"},
        // Rounding of the printed decimals, halves included as the C library rounds them.
        {1.005, "1.00"},
        {0.125, "0.12"},
        {12.345678, "12.35"},
        // Negative values never take a suffix.
        {-1234.5, "-1234.50"},
        {-2.5e9, "-2500000000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberize(c.value), c.text) << "value " << c.value;
    }
}

TEST(NumberizeTest, NonNumbersAreReturnedAsThePlatformPrintsThem) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    std::string text = numberize(nan);
    EXPECT_TRUE(text == "nan" || text == "-nan") << text;
    EXPECT_EQ(numberize(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(numberize(std::numeric_limits<double>::infinity()), "infQ");
}

TEST(NumberizeTest, HugeValuesStayReadableText) {
    std::string text = numberize(std::numeric_limits<double>::max());
    EXPECT_EQ(text.back(), 'Q');
    EXPECT_LT(text.size(), 64u);
}

TEST(NumberizeTest, OneDecimalVariantForTheExpeditionSummary) {
    EXPECT_EQ(numberize(1234.0, 1), "1.2K");
    EXPECT_EQ(numberize(150.0, 1), "150.0");
    EXPECT_EQ(numberize(999.96, 1), "1.0K");
}

TEST(NumberizeTest, ScientificAndEngineeringNotationsFromAThousandOn) {
    struct NotationCase {
        double value;
        int decimals;
        std::string scientific;
        std::string engineering;
    };
    const std::vector<NotationCase> cases{
        // Below a thousand every notation writes the plain value.
        {0.0, 2, "0.00", "0.00"},
        {999.0, 2, "999.00", "999.00"},
        {-25000.0, 2, "-25000.00", "-25000.00"},
        {1000.0, 2, "1.00e3", "1.00e3"},
        {1234.0, 2, "1.23e3", "1.23e3"},
        {12'346.0, 2, "1.23e4", "12.35e3"},
        {123'456.0, 2, "1.23e5", "123.46e3"},
        {1.23e16, 2, "1.23e16", "12.30e15"},
        // Rounding carries into the next exponent, never to a mantissa of 10 or 1000.
        {999.999, 2, "1.00e3", "1.00e3"},
        {99'999.9, 2, "1.00e5", "100.00e3"},
        {999'999.0, 2, "1.00e6", "1.00e6"},
        {999'999.0, 1, "1.0e6", "1.0e6"},
        {2.5e18, 1, "2.5e18", "2.5e18"},
    };
    for (const NotationCase& c : cases) {
        EXPECT_EQ(numberize(c.value, NumberNotation::scientific, c.decimals), c.scientific)
            << "value " << c.value;
        EXPECT_EQ(numberize(c.value, NumberNotation::engineering, c.decimals), c.engineering)
            << "value " << c.value;
    }
    EXPECT_EQ(numberize(std::numeric_limits<double>::max(), NumberNotation::scientific),
              "1.80e308");
    EXPECT_EQ(numberize(std::numeric_limits<double>::infinity(), NumberNotation::engineering),
              "inf");
}

TEST(NumberizeTest, TheRecordsSettingPicksTheNotationAndUnknownValuesMeanSuffixes) {
    const std::vector<std::pair<int64_t, NumberNotation>> cases{
        {0, NumberNotation::suffixes},    {1, NumberNotation::scientific},
        {2, NumberNotation::engineering}, {3, NumberNotation::suffixes},
        {-1, NumberNotation::suffixes},
    };
    for (const auto& [saved, notation] : cases) {
        PlayerData record;
        record.number_notation = saved;
        EXPECT_EQ(number_notation_of(record), notation) << saved;
    }
}

TEST(NumberizeTest, RealTextKeepsOneDecimalWhenWholeAndIsShortOtherwise) {
    const std::vector<Case> cases{
        {4.0, "4.0"},   {1.0, "1.0"},       {0.0, "0.0"},   {1.2, "1.2"},
        {0.45, "0.45"}, {0.15 * 3, "0.45"}, {-2.0, "-2.0"}, {1e20, "1e+20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(real_to_display_text(c.value), c.text) << "value " << c.value;
    }
}

}  // namespace
}  // namespace gleam
