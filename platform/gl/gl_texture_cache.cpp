/*
 * Turns shared pictures into GL textures, uploading each on first need and handing the same
 * texture back while that very picture is asked for. A request first looks the picture up by id;
 * on a miss it makes room, uploads and records an entry stamped with the current frame and a
 * rising use counter. Those two stamps decide what may be evicted and in which order. Single
 * removals and full clearing share one path that runs the hook, deletes the texture and keeps the
 * byte total in step. The GL context must be current for everything except forgetting entries
 * after its loss.
 */
#include "platform/gl/gl_texture_cache.h"

#include <iostream>

namespace gleam {

namespace {

// Compares control blocks, not pointers, so it also works once the owner has expired: the weak
// pointer keeps its block allocated, and a new picture cannot share it.
bool same_owner(const std::weak_ptr<const Image>& a, const ImageRef& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    clear();
}

void GlTextureCache::apply_filter(GLuint texture, Filter filter) {
    const GLint mode = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void GlTextureCache::erase(std::unordered_map<uint64_t, Entry>::iterator it) {
    // The hook runs while the texture still exists, so draws queued with it can be issued first.
    if (before_change_) {
        before_change_(it->second.texture);
    }
    glDeleteTextures(1, &it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void GlTextureCache::clear() {
    while (!entries_.empty()) {
        erase(entries_.begin());
    }
}

void GlTextureCache::abandon() {
    entries_.clear();
    bytes_ = 0;
    // Zero makes the next upload ask the new context for its limit.
    max_side_ = 0;
}

GLuint GlTextureCache::texture_for(const ImageRef& image, Filter filter) {
    Entry* entry = entry_for(image);
    if (!entry) {
        return 0;
    }
    if (entry->filter != filter) {
        if (before_change_) {
            before_change_(entry->texture);
        }
        apply_filter(entry->texture, filter);
        entry->filter = filter;
    }
    return entry->texture;
}

GlTextureCache::Entry* GlTextureCache::entry_for(const ImageRef& image) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4) {
        return nullptr;
    }
    auto it = entries_.find(image->id);
    if (it != entries_.end()) {
        // A copied image keeps its id; only the very same shared picture may reuse the texture.
        if (same_owner(it->second.owner, image)) {
            it->second.last_use = ++use_counter_;
            it->second.frame = frame_;
            return &it->second;
        }
        // Must go first: emplace would leave an existing entry under this id in place.
        erase(it);
    }
    const size_t bytes = static_cast<size_t>(image->width) * image->height * 4;
    make_room(bytes);
    GLuint texture = upload(*image);
    if (!texture) {
        return nullptr;
    }
    // Nearest matches what upload set, so texture_for sees a first request for another filter as a
    // change.
    Entry entry{image, texture, Filter::Nearest, bytes, ++use_counter_, frame_};
    bytes_ += bytes;
    return &entries_.emplace(image->id, entry).first->second;
}

GLuint GlTextureCache::upload(const Image& image) {
    if (max_side_ == 0) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side_);
    }
    if (image.width > max_side_ || image.height > max_side_) {
        std::cerr << "A " << image.width << "x" << image.height
                  << " picture is larger than this GPU's largest texture (" << max_side_
                  << " pixels a side); it is not drawn.\n";
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pictures of any size: ES 2 allows those only without mipmaps and with edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    apply_filter(texture, Filter::Nearest);
    // Drains earlier errors, so the check below reports only this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    if (GLenum failure = glGetError(); failure != GL_NO_ERROR) {
        std::cerr << "Could not upload a " << image.width << "x" << image.height
                  << " texture (GL error " << failure << ").\n";
        glDeleteTextures(1, &texture);
        return 0;
    }
    ++uploads_;
    return texture;
}

// At the default 128 MiB, sixteen 1080 x 1920 pictures of 8,294,400 bytes fit; a seventeenth drops
// the least recently used one from an earlier frame.
void GlTextureCache::make_room(size_t incoming) {
    while (bytes_ + incoming > capacity_bytes_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.frame != frame_ &&
                (oldest == entries_.end() || it->second.last_use < oldest->second.last_use)) {
                oldest = it;
            }
        }
        if (oldest == entries_.end()) {
            return;  // everything held is drawn this frame: over the bound until the next one
        }
        erase(oldest);
    }
}

void GlTextureCache::begin_frame(double now_seconds) {
    // Counted even when the sweep is skipped, since eviction protection rests on it. After a sweep
    // at 10.0, a call at 10.9 returns early and one at 11.0 sweeps.
    ++frame_;
    if (swept_once_ && now_seconds - last_sweep_ < 1.0) {
        return;
    }
    swept_once_ = true;
    last_sweep_ = now_seconds;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken beforehand, because erasing invalidates the iterator to the erased entry but no
        // others.
        auto next = std::next(it);
        if (it->second.owner.expired()) {
            erase(it);
        }
        it = next;
    }
}

}  // namespace gleam
