#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/monkey/monkey_records.h"

namespace gleam::testing {

// What broke, and after how many inputs.
struct MonkeyFailure {
    int64_t after_inputs = 0;
    std::string what;
};

struct MonkeyRun {
    std::optional<MonkeyFailure> failure;
    size_t most_nodes = 0;
    int64_t presses = 0;  // of controls, as opposed to taps anywhere and other inputs
};

// Plays the real game from `start` with `inputs` random inputs drawn from `seed`: mostly presses
// of visible, enabled, uncovered controls, and some taps anywhere, wheel steps, holds, drags,
// focus and pause events, clock jumps both ways and long waits. The record's rules are checked
// every few hundred inputs and at the end, when the save must also load back without a repair.
MonkeyRun play_monkey(const MonkeyRecord& start, uint64_t seed, int64_t inputs);

// The live-node ceiling: a steady game stays far below it whatever is pressed.
inline constexpr size_t kMonkeyNodeLimit = 6000;

}  // namespace gleam::testing
