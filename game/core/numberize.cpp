#include "game/core/numberize.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace gleam {

namespace {

struct Suffix {
    double scale;
    const char* letter;
};

constexpr std::array<Suffix, 5> kSuffixes{{
    {1e15, "Q"},
    {1e12, "T"},
    {1e9, "B"},
    {1e6, "M"},
    {1e3, "K"},
}};

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    if (n < 0 || static_cast<size_t>(n) >= buffer.size()) {
        // Only magnitudes far past a quadrillion of quadrillions get here.
        std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, value);
    }
    return buffer.data();
}

}  // namespace

std::string numberize(double value, int decimals) {
    for (const Suffix& s : kSuffixes) {
        // NaN compares false everywhere, so it falls through to the plain text.
        if (value >= s.scale) {
            return fixed(value / s.scale, decimals) + s.letter;
        }
    }
    return fixed(value, decimals);
}

std::string real_to_display_text(double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.14g", value);
    std::string text = buffer.data();
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

}  // namespace gleam
