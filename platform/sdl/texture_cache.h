#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "engine/render/renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace gleam {

// One texture per live image, uploaded on first use. An entry only watches its image (weak
// pointer), so the cache never keeps a picture alive; textures of freed images are dropped by
// sweep(), which does real work at most once per second.
class TextureCache {
  public:
    // `software`: the renderer is SDL's software one, whose triangle filler rounds texture
    // coordinates to whole texels; small pictures drawn with nearest filtering are then uploaded
    // enlarged (each texel a block of texels) so that rotated sprites still sample the right
    // texel. Linearly filtered pictures (text) blend their neighbours anyway and are not.
    TextureCache(SDL_Renderer* renderer, bool software)
        : renderer_(renderer), software_(software) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for an empty image or when the upload fails. SDL applies a texture's filter when its
    // queued draws run, not when they are queued, so switching the filter of a texture first
    // flushes the draws queued so far.
    SDL_Texture* texture_for(const ImageRef& image, Filter filter);
    // The `from` texels of `image`'s texture as texture_for gave it, already drawn at w x h:
    // full-window scenery and large stretched pictures are then copied rather than stretched,
    // several times cheaper, and the same pixels wherever a frame's clip cuts them. An opaque
    // picture is kept in `format`, one with transparency as ARGB8888 to blend. A few parts and
    // sizes are kept per image (a panel's picture drawn at two sizes in a frame), and making a
    // copy drops the image's own copies not drawn since next_pass() and those of other images
    // not drawn since next_frame(): a scenery's copy is as big as the window, and the scenery
    // that was left (another mode, another screen) may never come back. Null for a picture
    // without a texture yet, one that keeps_scaled refuses, or when the copy cannot be made.
    SDL_Texture* scaled_for(const ImageRef& image, const SDL_Rect& from, int w, int h,
                            uint32_t format);
    // The same for a linearly filtered picture with transparency (text), which SDL stretches
    // into a picture of its own format before it blends that: a copy kept in that format blends
    // to the same pixels, where no clip cuts the draw (a cut one SDL stretches otherwise). Made
    // when the same part and size are asked for a second time, as a label that grows every frame
    // would be stretched twice for nothing; null until then, and for other pictures. Being
    // small, it leaves the copies of other pictures.
    SDL_Texture* stretched_for(const ImageRef& image, const SDL_Rect& from, int w, int h);
    // A frame drawn in full begins.
    void next_frame() {
        ++frame_;
        ++pass_;
    }
    // A frame drawn over the last one, or one of its areas, begins.
    void next_pass() { ++pass_; }
    // The `from` texels of `image`'s texture (a frame of a sheet) as a texture of their own, in
    // the format SDL itself cuts a part into before it turns it: a turned frame then skips that
    // cut, and is the same pixels. A few parts are kept per image. Null for a picture without a
    // texture yet, or when the part cannot be made.
    SDL_Texture* part_for(const ImageRef& image, const SDL_Rect& from);
    // Whether scaled_for would keep a stretched copy of `image`.
    bool keeps_scaled(const ImageRef& image) const;
    // The size of the texture held for `image`, or nothing before it was first drawn; `opaque`
    // tells whether it is copied without blending.
    std::optional<std::pair<int, int>> texture_size(const ImageRef& image, bool& opaque) const;
    void sweep(double now_seconds);
    void clear();

    size_t size() const { return entries_.size(); }
    size_t scaled_copies() const;
    size_t uploads() const { return uploads_; }

  private:
    struct Part {
        int from[4] = {};  // x, y, w, h in texels of the entry's texture
        SDL_Texture* texture = nullptr;
        Filter filter = Filter::Nearest;
    };
    struct Scaled {
        int from[4] = {};  // x, y, w, h in texels of the entry's texture
        int w = 0;
        int h = 0;
        SDL_Texture* texture = nullptr;
        uint64_t frame = 0;  // the last frame that drew the copy
        uint64_t pass = 0;   // and the last pass
    };
    struct Entry {
        std::weak_ptr<const Image> owner;
        SDL_Texture* texture = nullptr;
        Filter filter = Filter::Nearest;
        std::vector<Scaled> scaled = {};
        int last_stretch[6] = {};  // the part and size stretched_for was last asked for
        std::vector<Part> parts = {};
        // Of `texture`, asked about for every draw of every frame: kept here rather than asked
        // of SDL.
        int width = 0;
        int height = 0;
        bool opaque = false;
    };
    static void destroy(Entry& entry);
    static void drop_scaled(Entry& entry);
    void drop_scaled_not_drawn_this_frame();
    static bool stretches_as_kept(const Entry& entry);
    // `entry`'s copy of `from` at w x h in `format`, made unless it is kept; making one that
    // `frees_others` drops the copies of other pictures not drawn this frame.
    SDL_Texture* keep_copy(Entry& entry, const SDL_Rect& from, int w, int h, uint32_t format,
                           bool frees_others);
    // The `from` texels of `entry`'s texture drawn to fill `into`.
    void copy_part(const Entry& entry, const SDL_Rect& from, SDL_Texture* into);
    void use_filter(Entry& entry, Filter filter);
    SDL_Texture* upload(const Image& image, Filter filter);
    int enlargement(const Image& image, Filter filter) const;

    SDL_Renderer* renderer_;
    bool software_;
    std::unordered_map<uint64_t, Entry> entries_;
    size_t uploads_ = 0;
    uint64_t frame_ = 0;
    uint64_t pass_ = 0;
    double last_sweep_ = 0.0;
    bool swept_once_ = false;
};

}  // namespace gleam
