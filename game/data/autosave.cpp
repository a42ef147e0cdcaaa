#include "game/data/autosave.h"

namespace gleam {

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

void Autosave::written(const PlayerData& record) {
    // Any save restarts the interval: the record on disk is never more than one interval old.
    elapsed_ = 0.0;
    if (last_written_) {
        *last_written_ = record;
    } else {
        last_written_.emplace(record);
    }
}

bool Autosave::differs_from_last_write(const PlayerData& record) const {
    return !last_written_ || !(*last_written_ == record);
}

}  // namespace gleam
