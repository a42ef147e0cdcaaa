#include "game/core/sound_clips.h"

#include <array>
#include <memory>
#include <string>

#include "game/audio/button_click.h"
#include "game/audio/tracks.h"

namespace gleam {

namespace {

constexpr std::array<std::string_view, 3> kTrackNames{"caves", "fields", "battle"};

}  // namespace

AudioClipRef music_track_clip(std::string_view name) {
    static std::array<AudioClipRef, kTrackNames.size()> rendered;
    for (size_t i = 0; i < kTrackNames.size(); ++i) {
        if (kTrackNames[i] == name) {
            if (!rendered[i]) {
                rendered[i] = std::make_shared<const AudioClip>(make_track(name));
            }
            return rendered[i];
        }
    }
    return nullptr;
}

AudioClipRef button_click_clip() {
    static const AudioClipRef click = std::make_shared<const AudioClip>(make_button_click());
    return click;
}

}  // namespace gleam
