#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace gleam {

// The three music tracks, each made when it is first asked for. Synthesising one takes a good
// fraction of a second, so by default it happens on a worker thread and the music begins when its
// track is ready. Only the track that plays stays in memory: keep_only() lets the others go once
// nothing else holds them, and a later request makes them again. The workers only fill their own
// clips.
class MusicLibrary {
  public:
    using Renderer = std::function<AudioClip(std::string_view name)>;
    static constexpr std::array<std::string_view, 3> kTrackNames{"caves", "fields", "battle"};

    // `in_background` false renders a track within the call that first asks for it (for tests).
    MusicLibrary(Renderer render, bool in_background);
    ~MusicLibrary();
    MusicLibrary(const MusicLibrary&) = delete;
    MusicLibrary& operator=(const MusicLibrary&) = delete;

    static bool is_track(std::string_view name);
    // The track when it is ready, else null (also for a name that is no track). Asking starts its
    // render.
    AudioClipRef ready(std::string_view name);
    // The track, waiting for it if need be.
    AudioClipRef wait(std::string_view name);
    // Stops holding every track but `name`, and abandons their unfinished renders.
    void keep_only(std::string_view name);
    // Whether the library itself holds track `name` or a render of it (for tests).
    bool holds(std::string_view name) const;

  private:
    // The render of track i, started on first use.
    std::shared_future<AudioClipRef>& started(size_t i);

    Renderer render_;
    bool in_background_;
    std::array<std::shared_future<AudioClipRef>, kTrackNames.size()> renders_;
    // A let-go track that still plays elsewhere is reused rather than made again.
    std::array<std::weak_ptr<const AudioClip>, kTrackNames.size()> let_go_;
    std::vector<std::future<void>> workers_;
};

}  // namespace gleam
