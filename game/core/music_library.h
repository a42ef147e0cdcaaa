#pragma once

#include <array>
#include <functional>
#include <future>
#include <string_view>

#include "engine/audio_clip.h"

namespace gleam {

// The three music tracks. Synthesising them takes a good fraction of a second, so by default it
// happens on one worker thread while the game starts, "caves" first as most sessions open with
// it; the music begins when its track is ready. One worker rather than three keeps the memory
// the synthesiser needs for one song at a time. Nothing else runs off the main loop, and the
// worker only fills its own clips.
class MusicLibrary {
  public:
    using Renderer = std::function<AudioClip(std::string_view name)>;
    static constexpr std::array<std::string_view, 3> kTrackNames{"caves", "fields", "battle"};

    // `in_background` false renders every track before returning (for tests).
    MusicLibrary(Renderer render, bool in_background);
    ~MusicLibrary();
    MusicLibrary(const MusicLibrary&) = delete;
    MusicLibrary& operator=(const MusicLibrary&) = delete;

    static bool is_track(std::string_view name);
    // The track when it is ready, else null (also for a name that is no track).
    AudioClipRef ready(std::string_view name);
    // The track, waiting for it if need be.
    AudioClipRef wait(std::string_view name);

  private:
    std::array<std::shared_future<AudioClipRef>, kTrackNames.size()> renders_;
    std::future<void> worker_;
};

}  // namespace gleam
