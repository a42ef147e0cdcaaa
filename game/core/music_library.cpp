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

MusicLibrary::MusicLibrary(Renderer render, bool in_background) {
    auto promises = std::make_shared<std::array<std::promise<AudioClipRef>, kTrackNames.size()>>();
    for (size_t i = 0; i < kTrackNames.size(); ++i) {
        renders_[i] = (*promises)[i].get_future().share();
    }
    auto render_all = [render = std::move(render), promises] {
        for (size_t i = 0; i < kTrackNames.size(); ++i) {
            (*promises)[i].set_value(std::make_shared<const AudioClip>(render(kTrackNames[i])));
        }
    };
    if (in_background) {
        worker_ = std::async(std::launch::async, std::move(render_all));
    } else {
        render_all();
    }
}

MusicLibrary::~MusicLibrary() {
    // A worker still synthesising holds only its own data; wait for it so it never outlives us.
    if (worker_.valid()) {
        worker_.wait();
    }
}

bool MusicLibrary::is_track(std::string_view name) {
    return index_of(name) >= 0;
}

AudioClipRef MusicLibrary::ready(std::string_view name) {
    int i = index_of(name);
    if (i < 0) {
        return nullptr;
    }
    auto& r = renders_[static_cast<size_t>(i)];
    if (r.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    return r.get();
}

AudioClipRef MusicLibrary::wait(std::string_view name) {
    int i = index_of(name);
    return i < 0 ? nullptr : renders_[static_cast<size_t>(i)].get();
}

}  // namespace gleam
