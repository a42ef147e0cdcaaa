#pragma once

#include <cstdint>
#include <string>

namespace gleam {

struct PlayerData;

// How the player likes large amounts written (a setting kept in the record): the shop's
// suffixes (1.23K, 4.50Q), scientific (1.23e16) or engineering, whose exponents go in steps of
// three (12.30e15).
enum class NumberNotation { suffixes = 0, scientific = 1, engineering = 2 };

// The record's setting; a value no version wrote reads as the suffixes.
NumberNotation number_notation_of(const PlayerData& record);
// The setting that follows `notation` in the settings' cycle.
NumberNotation next_number_notation(NumberNotation notation);
// The setting's name on its button.
const char* number_notation_name(NumberNotation notation);

// Short currency text for the wallet, prices and rewards: the value with `decimals` decimals
// (rounded), followed by K, M, B, T or Q from a thousand, a million, a billion, a trillion and a
// quadrillion on. The unit is chosen after rounding, so 999,999 reads 1.00M and never 1000.00K.
// Values below a thousand, negative ones included, keep no suffix. A value that is not a number
// is printed as the C library prints it ("nan" or "-nan"); +inf takes the largest suffix
// ("infQ") and -inf none ("-inf").
std::string numberize(double value, int decimals = 2);
// The same in the player's notation. Scientific and engineering start where the suffixes do, at
// a thousand; below it every notation writes the plain value. Their mantissa is rounded before
// the exponent is chosen too (999,999 reads 1.00e6).
std::string numberize(double value, NumberNotation notation, int decimals = 2);

// A real as the interface shows it without a format: one decimal when it is whole ("4.0"),
// otherwise its short decimal form with at most 14 significant digits, so that 0.15 x 3 reads
// "0.45" ("1.2", "0.45"). Saved timestamps use the exact form of decimal_text.h instead.
std::string real_to_display_text(double value);

}  // namespace gleam
