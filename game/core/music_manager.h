#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio_clip.h"
#include "engine/node.h"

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
    bool is_initialized() const { return music_player != nullptr; }

    void play_music(std::string_view name);
    void toggle_mute();
    void save_position();
    void restart_current_song();

    MusicStreamPlayer* music_player = nullptr;
    std::map<std::string, AudioClipRef, std::less<>> music_tracks;
    PlayerData* player_data = nullptr;
    double song_position = 0.0;
    std::string current_song_name = "caves";

  private:
    PlayerData* record() const;
    bool muted() const;
    void start(const AudioClipRef& track, double from_seconds);
};

}  // namespace gleam
