/*
 * Turns numbers into short display text with letter suffixes, scientific exponents or engineering
 * ones. Both numberize() paths print the mantissa first and read that text back, so the unit or
 * exponent follows what the reader will see rather than the raw value. A separate formatter writes
 * plain reals without a unit.
 */
#include "game/core/numberize.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/data/player_data.h"

namespace gleam {

namespace {

constexpr std::array<const char*, 6> kSuffixes{"", "K", "M", "B", "T", "Q"};
constexpr int kLargestUnit = static_cast<int>(kSuffixes.size()) - 1;

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    // snprintf returns the length the full text needs, so a result of 64 or more means it was cut
    // short.
    if (n < 0 || static_cast<size_t>(n) >= buffer.size()) {
        // Only magnitudes far past a quadrillion of quadrillions get here.
        std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, value);
    }
    return buffer.data();
}

// What the text shows, not what the value was: 999.999 printed with two decimals is 1000.
bool prints_at_least(const std::string& text, double bound) {
    return std::strtod(text.c_str(), nullptr) >= bound;
}

std::string with_suffix(double value, int decimals) {
    int unit = 0;
    std::string mantissa = fixed(value, decimals);
    // Each round divides the original value, so rounding never piles up: 999,999 prints as
    // 999999.00, then 1000.00, then 1.00 with M. Past the last suffix the mantissa just grows, and
    // 5e18 reads 5000.00Q.
    while (unit < kLargestUnit && prints_at_least(mantissa, 1000.0)) {
        ++unit;
        mantissa = fixed(value / std::pow(1000.0, unit), decimals);
    }
    return mantissa + kSuffixes[static_cast<size_t>(unit)];
}

// `step` 1 gives scientific exponents, 3 engineering ones.
std::string with_exponent(double value, int decimals, int step) {
    const std::string plain = fixed(value, decimals);
    // Keeps infinity and NaN away from log10 and the cast to int. Negative values fail the bound
    // too, so -5000 stays -5000.00.
    if (!std::isfinite(value) || !prints_at_least(plain, 1000.0)) {
        return plain;
    }
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    // In steps of three, 12,345,678 has its exponent lowered from 7 to 6 and reads 12.35e6. With
    // step 1 the remainder is zero.
    exponent -= exponent % step;
    std::string mantissa = fixed(value / std::pow(10.0, exponent), decimals);
    // Rounding can carry the mantissa up to the next exponent (9.999e5 is 1.00e6).
    if (prints_at_least(mantissa, std::pow(10.0, step))) {
        // Also serves 999.999, which got past the first check as 1000.00: its exponent starts at
        // 2, or at 0 in steps of three, and the text ends as 1.00e3.
        exponent += step;
        mantissa = fixed(value / std::pow(10.0, exponent), decimals);
    }
    return mantissa + "e" + std::to_string(exponent);
}

}  // namespace

NumberNotation number_notation_of(const PlayerData& record) {
    switch (record.number_notation) {
        case 1:
            return NumberNotation::scientific;
        case 2:
            return NumberNotation::engineering;
        default:
            return NumberNotation::suffixes;
    }
}

NumberNotation next_number_notation(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::suffixes:
            return NumberNotation::scientific;
        case NumberNotation::scientific:
            return NumberNotation::engineering;
        case NumberNotation::engineering:
            break;
    }
    // Reached from engineering, which closes the cycle, and from a value outside the enumerators.
    return NumberNotation::suffixes;
}

const char* number_notation_name(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::scientific:
            return "Scientific";
        case NumberNotation::engineering:
            return "Engineering";
        case NumberNotation::suffixes:
            break;
    }
    return "Letters";
}

std::string numberize(double value, int decimals) {
    return numberize(value, NumberNotation::suffixes, decimals);
}

std::string numberize(double value, NumberNotation notation, int decimals) {
    switch (notation) {
        case NumberNotation::scientific:
            return with_exponent(value, decimals, 1);
        case NumberNotation::engineering:
            return with_exponent(value, decimals, 3);
        case NumberNotation::suffixes:
            break;
    }
    return with_suffix(value, decimals);
}

std::string real_to_display_text(double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.14g", value);
    std::string text = buffer.data();
    // %g drops trailing zeros, so 4.0 arrives as "4" and gets its ".0" back. Text with an
    // exponent, such as 1e+20, is left alone.
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

}  // namespace gleam
