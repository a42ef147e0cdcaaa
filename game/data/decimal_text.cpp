#include "game/data/decimal_text.h"

#include <array>
#include <charconv>

#include "game/data/decimal_text_by_c_library.h"

namespace gleam {

// Both ways give the shortest text that reads back exactly and the correctly rounded value of a
// text, so they agree wherever they are built.
#if defined(__cpp_lib_to_chars)

std::string real_to_text(double value) {
    std::array<char, 512> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
    if (text.find_first_of(".ni") == std::string::npos) {
        text += ".0";
    }
    return text;
}

double text_to_real(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0.0;
}

#else

std::string real_to_text(double value) {
    return c_library_real_to_text(value);
}

double text_to_real(const std::string& text) {
    return c_library_text_to_real(text);
}

#endif

}  // namespace gleam
