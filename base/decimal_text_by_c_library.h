#pragma once

#include <string>
#include <string_view>

#include "base/decimal_text.h"

namespace gleam {

// `real_to_text` and `read_decimal` for a standard library without std::to_chars and
// std::from_chars for doubles, giving the same text and values through the C library's printf
// and strtod. Those must read and write doubles correctly rounded, as glibc's and musl's do (the
// Windows C runtime's strtod does not: there the standard library's own functions are used).
// The game never changes the C locale, so the decimal point is always '.'.
std::string c_library_real_to_text(double value);
DecimalRead c_library_read_decimal(std::string_view text);

}  // namespace gleam
