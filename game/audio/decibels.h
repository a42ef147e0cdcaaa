#pragma once

#include <cmath>

namespace gleam::synth {

// Amplitude factor for a level in decibels: -6 dB is about half, 0 dB is 1.
inline double db_to_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace gleam::synth
