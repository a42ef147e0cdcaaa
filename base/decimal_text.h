#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gleam {

// Decimal text that reads and writes the same on every build. Timestamps are kept in the record
// this way, and scripts give their numbers so.

// A whole number keeps one decimal ("-2600.0"); other values are written in their shortest exact
// form, never in exponent form.
std::string real_to_text(double value);

// The number at the start of a text, as std::from_chars reads it: an optional '-', digits with an
// optional point and exponent, or "inf", "infinity", "nan" in any case. No space, '+' or
// hexadecimal form is read.
struct DecimalRead {
    std::size_t length = 0;  // 0 when the text does not start with a number
    bool in_range = true;    // false for a number too large for a double, or too small for any
                             // but zero; then `value` is 0
    double value = 0.0;      // correctly rounded
};
DecimalRead read_decimal(std::string_view text);

// Reads real_to_text's text back; a text that does not start with a number, or whose number is
// out of range, reads as 0.
double text_to_real(const std::string& text);

}  // namespace gleam
