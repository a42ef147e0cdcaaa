/*
 * Converts doubles to text and back through std::to_chars and std::from_chars where the standard
 * library has them for doubles, and through the C library versions elsewhere; text_to_real works
 * on top of whichever read_decimal was built.
 */
#include "base/decimal_text.h"

#include <array>
#include <charconv>

#include "base/decimal_text_by_c_library.h"

namespace gleam {

// Both ways give the shortest text that reads back exactly and the correctly rounded value of a
// text, so they agree wherever they are built.
#if defined(__cpp_lib_to_chars)

std::string real_to_text(double value) {
    std::array<char, 512> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
    // to_chars writes a whole number bare, so "2600" becomes "2600.0"; looking for n and i as well
    // keeps "nan" and "inf" from gaining a decimal.
    if (text.find_first_of(".ni") == std::string::npos) {
        text += ".0";
    }
    return text;
}

DecimalRead read_decimal(std::string_view text) {
    DecimalRead read;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read.value);
    if (error == std::errc::invalid_argument) {
        return {};
    }
    read.length = static_cast<std::size_t>(end - text.data());
    // "1e999" is still consumed whole, so the length stays 5 and a caller can step past it.
    if (error == std::errc::result_out_of_range) {
        read.in_range = false;
        read.value = 0.0;
    }
    return read;
}

#else

std::string real_to_text(double value) {
    return c_library_real_to_text(value);
}

DecimalRead read_decimal(std::string_view text) {
    return c_library_read_decimal(text);
}

#endif

double text_to_real(const std::string& text) {
    const DecimalRead read = read_decimal(text);
    return read.in_range ? read.value : 0.0;
}

}  // namespace gleam
