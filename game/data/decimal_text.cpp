#include "game/data/decimal_text.h"

#include <array>
#include <charconv>

namespace gleam {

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

}  // namespace gleam
