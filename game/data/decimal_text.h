#pragma once

#include <string>

namespace gleam {

// Timestamps are kept in the record as decimal text. A whole number keeps one decimal
// ("-2600.0"); other values are written in their shortest exact form, never in exponent form.
std::string real_to_text(double value);

// Reads such a text back; text that does not start with a number reads as 0.
double text_to_real(const std::string& text);

}  // namespace gleam
