#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/node.h"
#include "game/core/music_library.h"

namespace gleam {

class MusicStreamPlayer;
struct PlayerData;

// The background music of the whole run, a child of the tree's root ("/root/MusicManager"): one
// looping track at a time, silenced by the record's is_muted. Switching between "caves" and
// "fields" keeps the time offset; "battle" always starts from its beginning.
class MusicManager : public Node {
  public:
    MusicManager();
    std::string_view type_name() const override { return "MusicManager"; }

    // Only the first call counts. `record` rules the mute until the game root is known to Utils;
    // from then on the root's current record does, so a data reset is followed.
    void initialize(PlayerData* record);
    // Before initialize: make the tracks with `render` instead of the synthesiser, at once unless
    // `in_background` (tests use short tones instead of the real songs).
    void use_track_renderer(MusicLibrary::Renderer render, bool in_background = false) {
        track_renderer_ = std::move(render);
        render_in_background_ = in_background;
    }
    // The track called `name`, waiting for it to be synthesised; null for other names.
    AudioClipRef track(std::string_view name);
    // Whether track `name` is kept in memory by the music itself (for tests).
    bool holds_track(std::string_view name) const { return library_ && library_->holds(name); }
    bool is_initialized() const { return music_player != nullptr; }

    void play_music(std::string_view name);
    void toggle_mute();
    void save_position();
    void restart_current_song();

    MusicStreamPlayer* music_player = nullptr;
    // Every track name; only the one playing has its clip.
    std::map<std::string, AudioClipRef, std::less<>> music_tracks;
    PlayerData* player_data = nullptr;
    double song_position = 0.0;
    std::string current_song_name = "caves";

  protected:
    void _process(double delta) override;

  private:
    struct PendingStart {
        std::string name;
        double from_seconds = 0.0;
    };
    PlayerData* record() const;
    bool muted() const;
    void start(std::string_view name, const AudioClipRef& track, double from_seconds);

    MusicLibrary::Renderer track_renderer_;
    bool render_in_background_ = true;
    std::unique_ptr<MusicLibrary> library_;
    // A track asked for before it was ready starts as soon as it is.
    std::optional<PendingStart> pending_;
};

}  // namespace gleam
