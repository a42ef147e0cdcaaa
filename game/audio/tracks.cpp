#include "game/audio/tracks.h"

#include "game/audio/song.h"
#include "game/audio/songs.h"

namespace gleam {

AudioClip make_track(std::string_view name) {
    if (name == "caves") {
        return synth::render_song(synth::caves_song());
    }
    if (name == "fields") {
        return synth::render_song(synth::fields_song());
    }
    if (name == "battle") {
        return synth::render_song(synth::battle_song());
    }
    return AudioClip{};
}

}  // namespace gleam
