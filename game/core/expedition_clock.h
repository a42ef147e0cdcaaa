#pragma once

#include <cstdint>
#include <string>

namespace gleam {

struct PlayerData;

// The whole-number part of a timestamp kept as decimal text; empty or unreadable text reads as 0.
// A saved time beyond any sane date reads as the latest one.
int64_t timestamp_seconds(const std::string& text);

struct ExpeditionSecondsLeft {
    int64_t actual = 0;   // until the log runs out: decides the minutes shown and the end
    int64_t pretend = 0;  // until the planned length runs out: what the countdown shows
};

// A running expedition's seconds left at the whole Unix second `now`, counted back from the
// stored end times, so that a clock that did not tick (a sleeping computer, a suspended phone,
// a stalled frame) shows exactly the minutes that passed. Neither is ever more than the length
// planned at the start: a wall clock set back, or an end time far in the future, would otherwise
// give a countdown longer than the expedition and one that never ends. An end time beyond the
// plan is moved to `now` plus the plan, so that every later count starts from there.
ExpeditionSecondsLeft settle_expedition_seconds_left(PlayerData& record, int64_t now);

}  // namespace gleam
