#include "game/core/music_manager.h"

#include <cmath>

#include "game/core/audio_players.h"
#include "game/core/sound_clips.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {

MusicManager::MusicManager() : Node("MusicManager") {}

PlayerData* MusicManager::record() const {
    auto* utils = is_inside_tree() ? find_as<Utils>("/root/Utils") : nullptr;
    PlayerData* live = utils ? utils->current_record() : nullptr;
    return live ? live : player_data;
}

bool MusicManager::muted() const {
    PlayerData* data = record();
    return data && data->is_muted;
}

void MusicManager::initialize(PlayerData* record_to_follow) {
    if (is_initialized()) {
        return;
    }
    player_data = record_to_follow;
    auto player = std::make_unique<MusicStreamPlayer>("MusicPlayer");
    player->finished.connect(this, [this] { song_position = 0.0; });
    for (const char* name : {"caves", "fields", "battle"}) {
        music_tracks.emplace(name, music_track_clip(name));
    }
    music_player = add_child(std::move(player));
    if (!muted()) {
        play_music("caves");
    }
}

void MusicManager::play_music(std::string_view name) {
    current_song_name = std::string(name);
    if (muted() || !is_initialized()) {
        return;
    }
    auto track = music_tracks.find(name);
    if (track == music_tracks.end() || !track->second) {
        return;
    }
    double from = 0.0;
    if (name != "battle") {
        from = music_player->get_playback_position();
        song_position = from;
        // The tracks differ in length: an offset past the new track's end wraps around it.
        double length = track->second->duration();
        if (length > 0.0) {
            from = std::fmod(from, length);
        }
    }
    start(track->second, from);
}

void MusicManager::start(const AudioClipRef& track, double from_seconds) {
    music_player->set_stream(track);
    music_player->play(from_seconds);
}

void MusicManager::toggle_mute() {
    PlayerData* data = record();
    if (!data) {
        return;
    }
    data->is_muted = !data->is_muted;
    if (data->is_muted) {
        song_position = 0.0;
        if (music_player) {
            music_player->stop();
        }
        return;
    }
    play_music(current_song_name);
}

void MusicManager::save_position() {
    if (music_player) {
        song_position = music_player->get_playback_position();
    }
}

void MusicManager::restart_current_song() {
    if (muted() || !is_initialized()) {
        return;
    }
    auto track = music_tracks.find(current_song_name);
    if (track != music_tracks.end() && track->second) {
        song_position = 0.0;
        start(track->second, 0.0);
    }
}

}  // namespace gleam
