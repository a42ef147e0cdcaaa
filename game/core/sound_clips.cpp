/*
 * Holds the click in a function-local static, which C++ initialises once even when threads race.
 */
#include "game/core/sound_clips.h"

#include <memory>

#include "game/audio/button_click.h"

namespace gleam {

AudioClipRef button_click_clip() {
    static const AudioClipRef click = std::make_shared<const AudioClip>(make_button_click());
    return click;
}

}  // namespace gleam
