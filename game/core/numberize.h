#pragma once

#include <string>

namespace gleam {

// Short currency text for the wallet, prices and rewards: the value with `decimals` decimals
// (rounded), followed by K, M, B, T or Q from a thousand, a million, a billion, a trillion and a
// quadrillion on. Values below a thousand, negative ones included, keep no suffix. A value that
// is not a number is printed as the C library prints it ("nan" or "-nan"); +inf takes the
// largest suffix ("infQ") and -inf none ("-inf").
std::string numberize(double value, int decimals = 2);

// A real as the interface shows it without a format: one decimal when it is whole ("4.0"),
// otherwise its short decimal form with at most 14 significant digits, so that 0.15 x 3 reads
// "0.45" ("1.2", "0.45"). Saved timestamps use the exact form of decimal_text.h instead.
std::string real_to_display_text(double value);

}  // namespace gleam
