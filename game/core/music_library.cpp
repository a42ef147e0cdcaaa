/*
 * Hands out music clips by name, each behind a shared future in the slot of its index in
 * kTrackNames. ready() and wait() both go through started(), which prefers a render already in the
 * slot, then a let-go clip that is still alive, and only then renders anew. keep_only() empties
 * the other slots.
 */
#include "game/core/music_library.h"

#include <chrono>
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

bool is_ready(const std::shared_future<AudioClipRef>& f) {
    // A zero wait polls without blocking. The valid() test must come first, as waiting on an empty
    // future is undefined.
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

MusicLibrary::MusicLibrary(Renderer render, bool in_background)
    : render_(std::move(render)), in_background_(in_background) {}

MusicLibrary::~MusicLibrary() {
    // A worker still synthesising holds only its own data; wait for it so it never outlives us.
    for (auto& w : workers_) {
        w.wait();
    }
}

std::shared_future<AudioClipRef>& MusicLibrary::started(size_t i) {
    if (renders_[i].valid()) {
        return renders_[i];
    }
    std::promise<AudioClipRef> promise;
    renders_[i] = promise.get_future().share();
    if (AudioClipRef alive = let_go_[i].lock()) {
        promise.set_value(std::move(alive));
        return renders_[i];
    }
    // The job owns its promise and a copy of the renderer, so keep_only() may empty the slot while
    // it runs.
    auto job = [render = render_, name = kTrackNames[i], p = std::move(promise)]() mutable {
        p.set_value(std::make_shared<const AudioClip>(render(name)));
    };
    if (!in_background_) {
        job();
        return renders_[i];
    }
    // Destroying a future from std::async blocks until its task is done, so only finished workers
    // are dropped here.
    std::erase_if(workers_, [](const std::future<void>& w) {
        return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    workers_.push_back(std::async(std::launch::async, std::move(job)));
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
    return is_ready(r) ? r.get() : nullptr;
}

AudioClipRef MusicLibrary::wait(std::string_view name) {
    int i = index_of(name);
    return i < 0 ? nullptr : started(static_cast<size_t>(i)).get();
}

void MusicLibrary::keep_only(std::string_view name) {
    for (size_t i = 0; i < kTrackNames.size(); ++i) {
        if (kTrackNames[i] == name || !renders_[i].valid()) {
            continue;
        }
        // Only a finished clip can be remembered: get() on an unfinished render would block the
        // caller.
        if (is_ready(renders_[i])) {
            let_go_[i] = renders_[i].get();
        }
        renders_[i] = {};
    }
}

bool MusicLibrary::holds(std::string_view name) const {
    int i = index_of(name);
    return i >= 0 && renders_[static_cast<size_t>(i)].valid();
}

}  // namespace gleam
