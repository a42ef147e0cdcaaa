#include "game/core/time_away.h"

namespace gleam {

TimeAway split_time_away(int64_t t) {
    // C++ division truncates toward zero and its remainder has the sign of t, which is the rule.
    return {t / 86400, (t % 86400) / 3600, (t % 3600) / 60, t % 60, t};
}

}  // namespace gleam
