#include "game/data/autosave.h"

namespace gleam {

uint64_t text_digest(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool Autosave::advance(double delta) {
    if (!(delta > 0.0)) {
        return false;
    }
    elapsed_ += delta;
    // Sixtieths of a second do not add up to 30 exactly; without the slack the write would slip a
    // frame later every interval.
    if (elapsed_ + 1e-9 < kIntervalSeconds) {
        return false;
    }
    elapsed_ = 0.0;
    return true;
}

void Autosave::written(std::string_view text) {
    // Any save restarts the interval: the record on disk is never more than one interval old.
    elapsed_ = 0.0;
    any_written_ = true;
    size_ = text.size();
    digest_ = text_digest(text);
}

bool Autosave::differs_from_last_write(std::string_view text) const {
    return !any_written_ || size_ != text.size() || digest_ != text_digest(text);
}

}  // namespace gleam
