#include "game/core/audio_players.h"

#include <algorithm>

#include "engine/world/world.h"

namespace gleam {

void MusicStreamPlayer::play(double from_seconds) {
    if (!stream_) {
        return;
    }
    AudioService& audio = world().audio();
    audio.play_music(stream_, from_seconds, true);
    ends_seen_ = audio.music_end_count();
    playing_ = true;
    // Watching for the end of the stream is the only per-frame work, and only while it plays.
    set_process(true);
}

void MusicStreamPlayer::stop() {
    if (playing_ && is_inside_tree()) {
        world().audio().stop_music();
    }
    playing_ = false;
    set_process(false);
}

double MusicStreamPlayer::get_playback_position() const {
    return playing_ ? world().audio().music_position() : 0.0;
}

void MusicStreamPlayer::_process(double) {
    uint64_t ends = world().audio().music_end_count();
    if (ends != ends_seen_) {
        ends_seen_ = ends;
        finished.emit();
    }
}

double MusicStreamPlayer::quiet_seconds() const {
    if (!playing_ || !stream_ || !is_inside_tree()) {
        return 0.0;
    }
    // The sound device reports the end when it has mixed past it, a little after the position
    // says so: from then on the end is watched for every frame.
    return std::max(0.0, stream_->duration() - world().audio().music_position());
}

void EffectPlayer::play() {
    if (stream_) {
        world().audio().play_effect(stream_);
    }
}

}  // namespace gleam
