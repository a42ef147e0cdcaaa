#include "game/core/numberize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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
        {999.999, "1000.00"},
        {999'999.0, "1000.00K"},
        {2.5e18, "2500.00Q"},
        // Each unit starts exactly at its power of a thousand.
        {1000.0, "1.00K"},
        {999'999'999.0, "1000.00M"},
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
