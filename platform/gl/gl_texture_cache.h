#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/image.h"
#include "engine/render/renderer.h"
#include "platform/gl/gl_api.h"

namespace gleam {

// One texture per live image, uploaded on first use and kept under the image's id. An entry only
// watches its image (weak pointer), so the cache never keeps a picture alive; textures of freed
// images go at the next sweep. The textures' bytes are bounded: past the bound, the least recently
// drawn pictures not drawn in the current frame are dropped (and uploaded again if drawn again).
class GlTextureCache {
  public:
    static constexpr size_t kDefaultBytes = size_t{128} << 20;

    explicit GlTextureCache(size_t capacity_bytes = kDefaultBytes)
        : capacity_bytes_(capacity_bytes) {}
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Called before the cache switches the filter of, or deletes, a texture that may be queued
    // in draws not yet issued, so that they are issued first.
    void set_before_change(std::function<void(GLuint)> hook) { before_change_ = std::move(hook); }

    // 0 for an empty or malformed image, one larger than the driver's largest texture, or when
    // the upload fails.
    GLuint texture_for(const ImageRef& image, Filter filter);

    // A new frame: pictures drawn from now on are protected from eviction until the next one.
    // Drops the textures of freed images, at most once a second of `now_seconds`.
    void begin_frame(double now_seconds);
    void clear();
    // After a lost context: the textures are gone with it, so they are forgotten, not deleted.
    void abandon();

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    size_t uploads() const { return uploads_; }
    size_t capacity_bytes() const { return capacity_bytes_; }

    static void apply_filter(GLuint texture, Filter filter);

  private:
    struct Entry {
        std::weak_ptr<const Image> owner;
        GLuint texture = 0;
        Filter filter = Filter::Nearest;
        size_t bytes = 0;
        uint64_t last_use = 0;
        uint64_t frame = 0;
    };
    Entry* entry_for(const ImageRef& image);
    GLuint upload(const Image& image);
    // Drops the least recently drawn entries outside this frame until `incoming` more bytes fit.
    void make_room(size_t incoming);
    void erase(std::unordered_map<uint64_t, Entry>::iterator it);

    size_t capacity_bytes_;
    std::unordered_map<uint64_t, Entry> entries_;
    size_t bytes_ = 0;
    size_t uploads_ = 0;
    uint64_t use_counter_ = 0;
    uint64_t frame_ = 0;
    double last_sweep_ = 0.0;
    bool swept_once_ = false;
    GLint max_side_ = 0;
    std::function<void(GLuint)> before_change_;
};

}  // namespace gleam
