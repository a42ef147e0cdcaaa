#pragma once

#include <array>
#include <functional>
#include <future>
#include <string_view>
#include <vector>

#include "engine/audio_clip.h"

namespace gleam {

// The three music tracks. Synthesising them takes a good fraction of a second, so by default it
// happens on a worker thread while the game starts: "caves" first, as most sessions open with
// it, then "fields"; "battle", heard only in a challenge run, waits until it is first asked for.
// The music begins when its track is ready. One song at a time keeps the synthesiser's memory
// small. Nothing else runs off the main loop, and the workers only fill their own clips.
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
    static constexpr size_t kEagerTracks = 2;
    // The render of track i, started on first use.
    std::shared_future<AudioClipRef>& started(size_t i);

    Renderer render_;
    bool in_background_;
    std::array<std::shared_future<AudioClipRef>, kTrackNames.size()> renders_;
    std::vector<std::future<void>> workers_;
};

}  // namespace gleam
