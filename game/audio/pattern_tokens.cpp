/*
 * Cuts text into views at separator characters, without copying any characters.
 */
#include "game/audio/pattern_tokens.h"

namespace gleam::synth {

// The tokens point into text, so its characters must outlive them.
std::vector<std::string_view> split_tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Neighbouring separators give an empty piece, skipped here.
        if (end > start) {
            tokens.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return tokens;
}

}  // namespace gleam::synth
