/*
 * Maps a track name to its song and wraps that song in a clip, either as a source that makes the
 * samples or as a bare frame count. Both makers share one lookup, so they accept the same names,
 * and an unknown name returns the clip as default-built.
 */
#include "game/audio/tracks.h"

#include <memory>
#include <optional>

#include "game/audio/song.h"
#include "game/audio/song_source.h"
#include "game/audio/songs.h"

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
    AudioClip clip;
    if (std::optional<synth::Song> song = song_named(name)) {
        clip.source = std::make_shared<const synth::SongSource>(*song, clip.sample_rate);
    }
    return clip;
}

AudioClip make_silent_track(std::string_view name) {
    AudioClip clip;
    if (std::optional<synth::Song> song = song_named(name)) {
        // Measured at the clip's own default rate, as in make_track, so both versions last equally
        // long.
        clip.silent_frames = static_cast<size_t>(synth::song_frames(*song, clip.sample_rate));
    }
    return clip;
}

}  // namespace gleam
