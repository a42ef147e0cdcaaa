/*
 * Declares three functions that each return a Song by value.
 */
#pragma once

#include "game/audio/song.h"

namespace gleam::synth {

Song caves_song();
Song fields_song();
Song battle_song();

}  // namespace gleam::synth
