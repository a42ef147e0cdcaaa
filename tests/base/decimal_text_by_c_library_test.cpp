/*
 * Holds the C library's number writing and reading to the results of std::to_chars and
 * std::from_chars. library_text and library_read turn the standard functions' results into the
 * form the tested functions return, and the expect helpers compare the two sides. One test writes
 * a large set of doubles, then reads each text back; the other reads hand-picked and random texts,
 * many of them not numbers or only partly so. Both random generators have fixed seeds, so every
 * run tries the same input.
 */
#include "base/decimal_text_by_c_library.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace gleam {
namespace {

// Where the standard library has std::to_chars and std::from_chars for doubles the record's
// numbers go through them; the C library's way, for the libraries without them, must give the
// same text character for character and the same values bit for bit.
std::string library_text(double value) {
    // Fixed notation spells out every zero, so 5e-324 takes 326 characters: "0." and 324 digits.
    char buffer[512];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, error == std::errc{} ? end : buffer);
    // A whole number such as 12 comes out without a point and gets ".0"; the letters n and i keep
    // nan and inf from getting one.
    if (text.find_first_of(".ni") == std::string::npos) {
        text += ".0";
    }
    return text;
}

void expect_same_bits(double got, double expected, const std::string& text) {
    // A NaN has many bit patterns, so only its being NaN and its sign are compared.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << "'" << text << "'";
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << "'" << text << "'";
    } else {
        // Bits are compared because == would take -0.0 and 0.0 for the same value.
        EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected))
            << "'" << text << "' read as " << got << ", expected " << expected;
    }
}

DecimalRead library_read(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) {
        return {};
    }
    const auto length = static_cast<size_t>(end - text.data());
    // A number too large or too small still counts its characters: 1e400 gives length 5, out of
    // range, with the value 0.0.
    return error == std::errc{} ? DecimalRead{length, true, value}
                                : DecimalRead{length, false, 0.0};
}

void expect_same_read(const std::string& text) {
    const DecimalRead got = c_library_read_decimal(text);
    const DecimalRead expected = library_read(text);
    EXPECT_EQ(got.length, expected.length) << "'" << text << "'";
    EXPECT_EQ(got.in_range, expected.in_range) << "'" << text << "'";
    expect_same_bits(got.value, expected.value, text);
}

// Every kind of double the record may hold: every binary exponent with random mantissas,
// powers of two and their neighbours (where the shortest form is hardest to find), short
// decimals, timestamps with fractions, whole numbers past 2^53 and the special values.
std::vector<double> sample_values() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1,
                                  0.45,
                                  1e-7,
                                  1e15,
                                  1e22,
                                  1e23,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN(),
                                  9007199254740993.0,
                                  123456789012345678.0};
    // The range runs from the smallest subnormal, 2^-1074, to the largest power of two a double
    // holds, 2^1023. There 2 * power overflows to infinity, which still serves nextafter as a
    // direction.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, 2 * power));
    }
    std::mt19937_64 bits(7);
    for (int i = 0; i < 60000; ++i) {
        const double value = std::bit_cast<double>(bits());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<double>(static_cast<int64_t>(bits() % 2000001) - 1000000) /
                         1000.0);
        values.push_back(1.6e9 + static_cast<double>(bits() % 400000000) +
                         static_cast<double>(bits() % 1000) / 1000.0);
        // Two in three of these sixtieths have no finite decimal form, so their shortest text
        // tends to be long.
        values.push_back(static_cast<double>(bits() % 100000) / 60.0);
    }
    return values;
}

TEST(DecimalTextByCLibrary, WritesEveryValueAsTheStandardLibraryDidAndReadsItBack) {
    for (const double value : sample_values()) {
        const std::string text = c_library_real_to_text(value);
        // Stops at the first difference, since one mistake could repeat over many thousands of
        // values.
        ASSERT_EQ(text, library_text(value)) << std::bit_cast<uint64_t>(value);
        expect_same_read(text);
        if (!std::isnan(value)) {
            expect_same_bits(c_library_read_decimal(text).value, value, text);
        }
    }
}

TEST(DecimalTextByCLibrary, ReadsOnlyTheNumberAtTheStartAsTheStandardLibraryDid) {
    // The read stops where the number can no longer continue: 2.5e+2.5 gives 250 from 6
    // characters, and 1e+ gives 1 from 1. A leading plus or space is no number at all, and 0x10
    // reads as 0, where strtod would take all three.
    const std::vector<std::string> texts = {
        "",
        "-",
        ".",
        "-.",
        ".5",
        "5.",
        "-5.25x",
        "12abc",
        "+1",
        " 1",
        "0x10",
        "1e",
        "1e+",
        "1e-3",
        "1E3",
        "2.5e+2.5",
        "1e400",
        "-1e400",
        "1e-400",
        "-1e-400",
        "1e-310",
        "0e999999",
        "00012.50",
        "inf",
        "-Infinity",
        "infinit",
        "INFx",
        "nan",
        "-nan",
        "nan(12)",
        "NaN(a_b)",
        "nan(",
        "nan(1 2)",
        "not a time",
        "1700000000.125",
        "-2600.0",
        "0.000000000000000000000000000000000000001",
        "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649"
        "017977587207096330286416692887910946555547851940402630657488671505820681908902000708383"
        "676273854845817711531764475730270069855571366959622842914819860834936475292719074168444"
        "365510704342711559699508093042880177904174497792",
    };
    for (const std::string& text : texts) {
        expect_same_read(text);
    }
    std::mt19937_64 pick(11);
    const std::string alphabet = "0123456789.-+eEinfatyxINF() ";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Draws a length of 0 to 11 once, then counts it down.
        for (size_t length = pick() % 12; length > 0; --length) {
            text += alphabet[pick() % alphabet.size()];
        }
        expect_same_read(text);
    }
}

}  // namespace
}  // namespace gleam
