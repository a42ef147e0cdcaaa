#include "base/decimal_text_by_c_library.h"

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gleam {
namespace {

struct Decimal {
    uint64_t digits = 0;  // the significant digits as a whole number
    int exponent = 0;     // the value is digits * 10^exponent
};

double value_of(bool negative, Decimal d) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%" PRIu64 "e%d", negative ? "-" : "", d.digits, d.exponent);
    return std::strtod(text, nullptr);
}

// The decimal with the fewest significant digits that reads back as `value` (positive, finite,
// not whole); of two such, the nearer to `value`. printf's rounding to `count` digits gives the
// nearest candidate of that length; only when that one falls outside the values that read back
// (possible at a power of two, where the gap below is half the gap above) can its neighbour on
// the other side still read back.
Decimal shortest_decimal(double value) {
    for (int count = 1;; ++count) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", count - 1, value);
        Decimal nearest;
        const char* at = text;
        for (; *at != 'e'; ++at) {
            if (*at != '.') {
                nearest.digits = nearest.digits * 10 + static_cast<uint64_t>(*at - '0');
            }
        }
        nearest.exponent = std::atoi(at + 1) - (count - 1);
        if (value_of(false, nearest) == value) {
            return nearest;
        }
        for (const uint64_t neighbour : {nearest.digits + 1, nearest.digits - 1}) {
            const Decimal other{neighbour, nearest.exponent};
            if (value_of(false, other) == value) {
                return other;
            }
        }
    }
}

std::string fixed_text(bool negative, Decimal d) {
    while (d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    const std::string digits = std::to_string(d.digits);
    const int point = static_cast<int>(digits.size()) + d.exponent;  // digits before the point
    std::string text = negative ? "-" : "";
    if (point <= 0) {
        text.append("0.").append(static_cast<size_t>(-point), '0').append(digits);
    } else {
        text.append(digits, 0, static_cast<size_t>(point))
            .append(".")
            .append(digits, static_cast<size_t>(point));
    }
    return text;
}

bool starts_with_word(std::string_view text, size_t at, const char* word) {
    for (; *word != '\0'; ++word, ++at) {
        if (at >= text.size() || std::tolower(static_cast<unsigned char>(text[at])) != *word) {
            return false;
        }
    }
    return true;
}

size_t digits_from(std::string_view text, size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    return at;
}

struct NumberAtStart {
    size_t length = 0;  // 0 when the text does not start with a number
    bool infinity = false;
    bool nonzero_digit = false;
};

// The number at the start of `text`: an optional '-', then "inf", "infinity", "nan" or
// "nan(letters, digits or _)" in any case, or decimal digits with an optional point and an
// optional exponent. No space, '+' or hexadecimal form is read.
NumberAtStart number_at_start(std::string_view text) {
    size_t at = text.starts_with('-') ? 1 : 0;
    if (starts_with_word(text, at, "inf")) {
        return {at + (starts_with_word(text, at, "infinity") ? 8 : 3), true, false};
    }
    if (starts_with_word(text, at, "nan")) {
        at += 3;
        size_t close = at;
        if (close < text.size() && text[close] == '(') {
            ++close;
            while (close < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[close])) != 0 ||
                    text[close] == '_')) {
                ++close;
            }
            if (close < text.size() && text[close] == ')') {
                at = close + 1;
            }
        }
        return {at, false, false};
    }
    const size_t whole_start = at;
    at = digits_from(text, at);
    size_t digit_count = at - whole_start;
    if (at < text.size() && text[at] == '.') {
        const size_t fraction_end = digits_from(text, at + 1);
        digit_count += fraction_end - at - 1;
        at = fraction_end;
    }
    if (digit_count == 0) {
        return {};
    }
    const bool nonzero_digit = text.find_first_of("123456789", whole_start) < at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const size_t exponent_end = digits_from(text, exponent);
        if (exponent_end > exponent) {
            at = exponent_end;
        }
    }
    return {at, false, nonzero_digit};
}

}  // namespace

std::string c_library_real_to_text(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == std::trunc(value)) {
        // Every whole double is written out in full, digit for digit.
        char text[400];
        std::snprintf(text, sizeof text, "%.1f", value);
        return text;
    }
    return fixed_text(value < 0, shortest_decimal(std::fabs(value)));
}

DecimalRead c_library_read_decimal(std::string_view text) {
    const NumberAtStart number = number_at_start(text);
    if (number.length == 0) {
        return {};
    }
    // The sign is applied here: not every strtod gives "-nan" its sign.
    const bool negative = text.starts_with('-');
    const size_t start = negative ? 1 : 0;
    const double size =
        std::strtod(std::string(text.substr(start, number.length - start)).c_str(), nullptr);
    if ((std::isinf(size) && !number.infinity) || (size == 0.0 && number.nonzero_digit)) {
        return {number.length, false, 0.0};
    }
    return {number.length, true, negative ? std::copysign(size, -1.0) : size};
}

}  // namespace gleam
