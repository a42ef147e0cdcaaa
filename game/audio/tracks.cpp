#include "game/audio/tracks.h"

#include <optional>

#include "game/audio/song.h"
#include "game/audio/songs.h"
#include "game/audio/streamed_song.h"

namespace gleam {

namespace {

std::optional<synth::Song> song_named(std::string_view name) {
    if (name == "caves") {
        return synth::caves_song();
    }
    if (name == "fields") {
        return synth::fields_song();
    }
    if (name == "battle") {
        return synth::battle_song();
    }
    return std::nullopt;
}

}  // namespace

AudioClip make_track(std::string_view name) {
    std::optional<synth::Song> song = song_named(name);
    return song ? synth::render_song_pcm16(*song, AudioClip{}.sample_rate) : AudioClip{};
}

AudioClip make_silent_track(std::string_view name) {
    AudioClip clip;
    if (std::optional<synth::Song> song = song_named(name)) {
        clip.silent_frames = static_cast<size_t>(synth::song_frames(*song, clip.sample_rate));
    }
    return clip;
}

}  // namespace gleam
