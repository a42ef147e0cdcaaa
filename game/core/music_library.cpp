#include "game/core/music_library.h"

#include <chrono>
#include <memory>
#include <string>

namespace gleam {

namespace {

int index_of(std::string_view name) {
    for (size_t i = 0; i < MusicLibrary::kTrackNames.size(); ++i) {
        if (MusicLibrary::kTrackNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

MusicLibrary::MusicLibrary(Renderer render, bool in_background)
    : render_(std::move(render)), in_background_(in_background) {
    auto promises = std::make_shared<std::array<std::promise<AudioClipRef>, kEagerTracks>>();
    for (size_t i = 0; i < kEagerTracks; ++i) {
        renders_[i] = (*promises)[i].get_future().share();
    }
    auto render_eager = [render = render_, promises] {
        for (size_t i = 0; i < kEagerTracks; ++i) {
            (*promises)[i].set_value(std::make_shared<const AudioClip>(render(kTrackNames[i])));
        }
    };
    if (in_background_) {
        workers_.push_back(std::async(std::launch::async, std::move(render_eager)));
    } else {
        render_eager();
        for (size_t i = kEagerTracks; i < kTrackNames.size(); ++i) {
            started(i);
        }
    }
}

MusicLibrary::~MusicLibrary() {
    // A worker still synthesising holds only its own data; wait for it so it never outlives us.
    for (auto& w : workers_) {
        w.wait();
    }
}

std::shared_future<AudioClipRef>& MusicLibrary::started(size_t i) {
    if (!renders_[i].valid()) {
        std::promise<AudioClipRef> promise;
        renders_[i] = promise.get_future().share();
        auto job = [render = render_, name = kTrackNames[i], p = std::move(promise)]() mutable {
            p.set_value(std::make_shared<const AudioClip>(render(name)));
        };
        if (in_background_) {
            workers_.push_back(std::async(std::launch::async, std::move(job)));
        } else {
            job();
        }
    }
    return renders_[i];
}

bool MusicLibrary::is_track(std::string_view name) {
    return index_of(name) >= 0;
}

AudioClipRef MusicLibrary::ready(std::string_view name) {
    int i = index_of(name);
    if (i < 0) {
        return nullptr;
    }
    auto& r = started(static_cast<size_t>(i));
    if (r.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    return r.get();
}

AudioClipRef MusicLibrary::wait(std::string_view name) {
    int i = index_of(name);
    return i < 0 ? nullptr : started(static_cast<size_t>(i)).get();
}

}  // namespace gleam
