#pragma once

#include "engine/audio_clip.h"
#include "game/audio/song.h"

namespace gleam::synth {

// The same loop as render_song, sample for sample, made a second of audio at a time into its 16-bit
// form: no loop-long float buses, so a track costs its 16-bit samples and its distinct notes.
// The loop is mixed three times over (to prime the echo, to level it, to write it), which costs
// little beside synthesising the notes, done once.
AudioClip render_song_pcm16(const Song& song, int sample_rate);

}  // namespace gleam::synth
