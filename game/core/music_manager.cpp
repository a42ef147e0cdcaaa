/*
 * Chooses which track plays and from what offset, and keeps silent while the record is muted.
 * play_music() asks the library for the clip: one that is ready starts at once through start(),
 * otherwise the request is parked in pending_ and _process() asks again until the clip is there.
 * Requests made before initialize() start nothing.
 */
#include "game/core/music_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/world/world.h"
#include "game/audio/tracks.h"
#include "game/core/audio_players.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {

MusicManager::MusicManager() : Node("MusicManager") {}

// Looks the record up afresh on each call, so a replaced record is followed. Outside the tree, or
// while Utils has none, player_data answers, which may be null.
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
    if (!is_inside_tree()) {
        throw std::logic_error("MusicManager::initialize: install the service in the tree first");
    }
    player_data = record_to_follow;
    auto player = std::make_unique<MusicStreamPlayer>("MusicPlayer");
    player->finished.connect(this, [this] { song_position = 0.0; });
    // Where nothing can be heard the tracks are stand-ins of the right length, made at once.
    bool audible = world().audio().audible();
    // A renderer given beforehand brings its own choice; otherwise a worker is used only when
    // sound is audible and threads are available.
    bool in_background =
        track_renderer_ ? render_in_background_ : audible && world().audio().threads_available();
    MusicLibrary::Renderer render = track_renderer_;
    if (!render) {
        render = audible ? MusicLibrary::Renderer(make_track) : make_silent_track;
    }
    library_ = std::make_unique<MusicLibrary>(std::move(render), in_background);
    // Tracks are made when first played, so a muted game synthesises nothing.
    for (std::string_view name : MusicLibrary::kTrackNames) {
        music_tracks.emplace(std::string(name), nullptr);
    }
    // is_initialized() tests this pointer, so it is set after library_ exists: play_music() uses
    // both.
    music_player = add_child(std::move(player));
    if (!muted()) {
        play_music("caves");
    }
}

void MusicManager::play_music(std::string_view name) {
    // Remembered even while muted, so that toggle_mute() can start the track last asked for.
    current_song_name = std::string(name);
    if (muted() || !is_initialized()) {
        return;
    }
    if (!MusicLibrary::is_track(name)) {
        return;
    }
    double from = 0.0;
    // Leaving caves at 40 s asks for fields at 40 s; battle starts at 0 and leaves song_position
    // untouched.
    if (name != "battle") {
        from = music_player->get_playback_position();
        song_position = from;
    }
    start(name, library_->ready(name), from);
}

void MusicManager::start(std::string_view name, const AudioClipRef& clip, double from_seconds) {
    if (!clip) {
        // A newer request overwrites the parked one, and the player keeps its present stream
        // meanwhile.
        pending_ = PendingStart{std::string(name), from_seconds};
        set_process(true);
        return;
    }
    pending_.reset();
    library_->keep_only(name);
    for (auto& [track_name, track] : music_tracks) {
        track = track_name == name ? clip : nullptr;
    }
    // The tracks differ in length: an offset past the new track's end wraps around it.
    double length = clip->duration();
    // 130 s into a 50 s track becomes 30 s. An empty clip skips this, since fmod by zero gives
    // NaN.
    if (length > 0.0) {
        from_seconds = std::fmod(from_seconds, length);
    }
    music_player->set_stream(clip);
    music_player->play(from_seconds);
}

void MusicManager::_process(double delta) {
    if (!pending_ || muted()) {
        pending_.reset();
        set_process(false);
        return;
    }
    if (AudioClipRef clip = library_->ready(pending_->name)) {
        // Copied first, because start() resets pending_ while still using the name it was passed
        // as a view.
        PendingStart p = *pending_;
        start(p.name, clip, p.from_seconds);
        set_process(false);
    } else if (pending_->name != "battle") {
        // The shared offset runs on while the track is made, as the one still heard does.
        pending_->from_seconds += delta;
    }
}

AudioClipRef MusicManager::track(std::string_view name) {
    return library_ ? library_->wait(name) : nullptr;
}

void MusicManager::toggle_mute() {
    PlayerData* data = record();
    if (!data) {
        return;
    }
    data->is_muted = !data->is_muted;
    if (data->is_muted) {
        song_position = 0.0;
        pending_.reset();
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
    // Goes straight to start(), as play_music() would carry the current offset over for caves and
    // fields.
    if (MusicLibrary::is_track(current_song_name)) {
        song_position = 0.0;
        start(current_song_name, library_->ready(current_song_name), 0.0);
    }
}

}  // namespace gleam
