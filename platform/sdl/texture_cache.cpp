/*
 * Keeps one SDL texture per picture, found by image id, together with copies of it cut out or
 * stretched to the size they are drawn at. texture_for uploads the picture and makes its entry;
 * the calls for scaled copies and parts only look that entry up, so they give null until it has
 * run for the picture. Scaled copies carry the frame and pass they were last used in, and those
 * stamps decide which ones go when a new copy is made. An entry holds its picture weakly, and the
 * sweep frees the textures of pictures nobody holds any more.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

namespace gleam {

namespace {

// Looks at the alpha byte of each pixel, the fourth of its four, and stops at the first that is
// not 255.
bool is_opaque(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) {
            return false;
        }
    }
    return true;
}

// Pictures whose shorter side is below this are enlarged before upload, under the conditions in
// enlargement().
constexpr int kSharpSide = 64;
// A sheet's frames drawn turned; more than this and the kept ones are made again as needed.
constexpr size_t kMostPartsPerImage = 16;
// Drawn-size copies kept per image drawn in one frame: a panel's picture at a size or two.
constexpr size_t kMostScaledPerImage = 4;
constexpr int kLargestEnlargedSide = 1024;

// Repeats each pixel as a block of factor x factor without blending. With factor 3, a 2 x 1
// picture becomes 6 x 3, and output column 4 reads source column 4 / 3 = 1.
std::vector<uint8_t> enlarged(const Image& image, int factor) {
    size_t w = static_cast<size_t>(image.width) * factor;
    std::vector<uint8_t> out(w * image.height * factor * 4);
    for (size_t y = 0; y < static_cast<size_t>(image.height) * factor; ++y) {
        const uint8_t* src = &image.rgba[(y / factor) * image.width * 4];
        uint8_t* dst = &out[y * w * 4];
        for (size_t x = 0; x < w; ++x) {
            std::memcpy(dst + x * 4, src + (x / factor) * 4, 4);
        }
    }
    return out;
}

// Compares which shared object the two belong to, not their pixels. It needs no lock, so it also
// works once the weak side has expired.
bool same_owner(const std::weak_ptr<const Image>& a, const ImageRef& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

// Must run while the renderer still exists, because destroying an SDL renderer frees its textures
// too.
TextureCache::~TextureCache() {
    clear();
}

// Leaves the entry's own texture and part pointers dangling, so callers erase the entry from the
// map straight afterwards.
void TextureCache::destroy(Entry& entry) {
    SDL_DestroyTexture(entry.texture);
    drop_scaled(entry);
    for (const Part& part : entry.parts) {
        SDL_DestroyTexture(part.texture);
    }
}

void TextureCache::drop_scaled(Entry& entry) {
    for (const Scaled& copy : entry.scaled) {
        SDL_DestroyTexture(copy.texture);
    }
    entry.scaled.clear();
}

void TextureCache::drop_scaled_not_drawn_this_frame() {
    for (auto& [id, entry] : entries_) {
        // erase_if asks the predicate exactly once per element, so destroying the texture inside
        // it frees each one once.
        std::erase_if(entry.scaled, [this](const Scaled& copy) {
            if (copy.frame == frame_) {
                return false;
            }
            SDL_DestroyTexture(copy.texture);
            return true;
        });
    }
}

void TextureCache::clear() {
    for (auto& [id, entry] : entries_) {
        destroy(entry);
    }
    entries_.clear();
}

void TextureCache::use_filter(Entry& entry, Filter filter) {
    if (entry.filter == filter) {
        return;
    }
    // SDL batches draws, so those already queued with this texture are sent off before its scale
    // mode changes under them.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(entry.texture,
                            filter == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.filter = filter;
}

SDL_Texture* TextureCache::texture_for(const ImageRef& image, Filter filter) {
    // The upload reads width * height * 4 bytes, so a shorter buffer is refused here, as are empty
    // sizes, which would make enlargement() divide by zero.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4) {
        return nullptr;
    }
    auto it = entries_.find(image->id);
    if (it != entries_.end()) {
        // A copied image keeps its id; only the very same shared picture may reuse the texture.
        if (same_owner(it->second.owner, image)) {
            use_filter(it->second, filter);
            return it->second.texture;
        }
        destroy(it->second);
        entries_.erase(it);
    }
    // A failed upload stores no entry, so the next call for the picture tries again.
    SDL_Texture* texture = upload(*image, filter);
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture,
                            filter == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    Entry entry{image, texture, filter};
    // The size is asked of the texture because an enlarged upload is bigger than the picture.
    // Source areas given to the copying methods are in these texture pixels.
    SDL_QueryTexture(texture, nullptr, nullptr, &entry.width, &entry.height);
    // upload() has already scanned the alpha and recorded the result as the blend mode, so it is
    // read back here. If the query fails, the picture counts as transparent.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    entry.opaque = mode == SDL_BLENDMODE_NONE;
    entries_.emplace(image->id, entry);
    return texture;
}

// Leaves `opaque` untouched when it returns nothing.
std::optional<std::pair<int, int>> TextureCache::texture_size(const ImageRef& image,
                                                              bool& opaque) const {
    auto it = image ? entries_.find(image->id) : entries_.end();
    if (it == entries_.end() || !same_owner(it->second.owner, image)) {
        return std::nullopt;
    }
    opaque = it->second.opaque;
    return std::pair{it->second.width, it->second.height};
}

SDL_Texture* TextureCache::scaled_for(const ImageRef& image, const SDL_Rect& from, int w, int h,
                                      uint32_t format) {
    auto it = image ? entries_.find(image->id) : entries_.end();
    if (it == entries_.end() || w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!stretches_as_kept(entry)) {
        return nullptr;
    }
    // An opaque picture can take the caller's format, but one with transparency needs a format
    // with an alpha channel.
    return keep_copy(entry, from, w, h,
                     entry.opaque ? format : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888), true);
}

SDL_Texture* TextureCache::stretched_for(const ImageRef& image, const SDL_Rect& from, int w,
                                         int h) {
    auto it = image ? entries_.find(image->id) : entries_.end();
    if (it == entries_.end() || w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (stretches_as_kept(entry)) {
        return nullptr;
    }
    const int wanted[6] = {from.x, from.y, from.w, from.h, w, h};
    const bool kept = std::any_of(entry.scaled.begin(), entry.scaled.end(), [&](const Scaled& c) {
        return c.w == w && c.h == h && std::equal(wanted, wanted + 4, c.from);
    });
    // A copy is made only when the same area and size are asked for twice running, so a picture
    // whose size changes with each draw does not get a new texture each time. Asked for 100 x 50,
    // then 101 x 50, then 101 x 50 again, only the third call makes a copy. Null tells the caller
    // that there is none yet.
    if (!kept && !std::equal(wanted, wanted + 6, entry.last_stretch)) {
        std::copy(wanted, wanted + 6, entry.last_stretch);
        return nullptr;
    }
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr);
    return keep_copy(entry, from, w, h, format, false);
}

// Returns the copy with this exact area and size, stamping it as used now, or makes one. Old
// copies are dropped before the new one is created, so a failed creation returns null with those
// already gone.
SDL_Texture* TextureCache::keep_copy(Entry& entry, const SDL_Rect& from, int w, int h,
                                     uint32_t format, bool frees_others) {
    const int part[4] = {from.x, from.y, from.w, from.h};
    for (Scaled& copy : entry.scaled) {
        if (copy.w == w && copy.h == h && std::equal(part, part + 4, copy.from)) {
            copy.frame = frame_;
            copy.pass = pass_;
            return copy.texture;
        }
    }
    // This reaches the copies of all pictures, this one included. Only elements of the `scaled`
    // lists are erased, never map entries, so `entry` stays valid.
    if (frees_others) {
        drop_scaled_not_drawn_this_frame();
    }
    // The picture's own copies not drawn in this pass were of it as it was (a frame of a sheet
    // before this one, a size it no longer has), whatever is left of them on screen.
    std::erase_if(entry.scaled, [this](const Scaled& copy) {
        if (copy.pass == pass_) {
            return false;
        }
        SDL_DestroyTexture(copy.texture);
        return true;
    });
    // What is left here was all drawn in this pass. A fifth copy drops all four rather than the
    // oldest, leaving just the new one.
    if (entry.scaled.size() >= kMostScaledPerImage) {
        drop_scaled(entry);
    }
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scaled) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled, entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy_part(entry, from, scaled);
    Scaled copy{{}, w, h, scaled, frame_, pass_};
    std::copy(part, part + 4, copy.from);
    entry.scaled.push_back(copy);
    return scaled;
}

// Copied as it is, transparency included, to be blended when it is drawn.
void TextureCache::copy_part(const Entry& entry, const SDL_Rect& from, SDL_Texture* into) {
    // This can run in the middle of a frame, so the target being drawn into is put back at the
    // end.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, into);
    // A new target texture has undefined contents, and blending would mix them into the copy. The
    // mode belongs to the shared texture, so it is restored for later draws.
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, entry.texture, &from, nullptr);
    SDL_SetTextureBlendMode(entry.texture, entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
}

size_t TextureCache::scaled_copies() const {
    size_t copies = 0;
    for (const auto& [id, entry] : entries_) {
        copies += entry.scaled.size();
    }
    return copies;
}

// Cuts the area out at its own size, so filtering at its edges has no neighbouring frame of the
// sheet to mix in.
SDL_Texture* TextureCache::part_for(const ImageRef& image, const SDL_Rect& from) {
    auto it = image ? entries_.find(image->id) : entries_.end();
    if (it == entries_.end() || from.w <= 0 || from.h <= 0) {
        return nullptr;
    }
    Entry& entry = it->second;
    const int wanted[4] = {from.x, from.y, from.w, from.h};
    for (Part& part : entry.parts) {
        if (std::equal(wanted, wanted + 4, part.from)) {
            // The main texture's filter may have changed since the part was cut, and the part
            // follows it when it is next asked for.
            if (part.filter != entry.filter) {
                SDL_RenderFlush(renderer_);
                SDL_SetTextureScaleMode(part.texture, entry.filter == Filter::Nearest
                                                          ? SDL_ScaleModeNearest
                                                          : SDL_ScaleModeLinear);
                part.filter = entry.filter;
            }
            return part.texture;
        }
    }
    // A seventeenth area empties the whole list first.
    if (entry.parts.size() >= kMostPartsPerImage) {
        for (const Part& part : entry.parts) {
            SDL_DestroyTexture(part.texture);
        }
        entry.parts.clear();
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, from.w, from.h);
    if (!texture) {
        return nullptr;
    }
    copy_part(entry, from, texture);
    SDL_SetTextureBlendMode(texture, entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        texture, entry.filter == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    Part part{{from.x, from.y, from.w, from.h}, texture, entry.filter};
    entry.parts.push_back(part);
    return texture;
}

// SDL stretches a linearly filtered picture with transparency otherwise than it copies one into
// a texture, so such a picture is stretched as it is drawn.
bool TextureCache::stretches_as_kept(const Entry& entry) {
    return entry.opaque || entry.filter == Filter::Nearest;
}

// Unlike scaled_for, this also checks that the entry belongs to this very picture, and it is false
// before the picture is uploaded.
bool TextureCache::keeps_scaled(const ImageRef& image) const {
    auto it = image ? entries_.find(image->id) : entries_.end();
    return it != entries_.end() && same_owner(it->second.owner, image) &&
           stretches_as_kept(it->second);
}

int TextureCache::enlargement(const Image& image, Filter filter) const {
    int shortest = std::min(image.width, image.height);
    int longest = std::max(image.width, image.height);
    if (!software_ || filter == Filter::Linear || shortest >= kSharpSide) {
        return 1;
    }
    // Rounds up so that the shorter side reaches at least 64, then limits the longer side to 1024.
    // For 20 x 30, 83 / 20 gives 4, so the texture is 80 x 120. For 10 x 500 the wanted 7 is cut
    // to 1024 / 500 = 2, and for a side over 1024 the quotient is 0, which the outer max turns
    // into 1.
    int wanted = (kSharpSide + shortest - 1) / shortest;
    return std::max(1, std::min(wanted, kLargestEnlargedSide / longest));
}

SDL_Texture* TextureCache::upload(const Image& image, Filter filter) {
    int factor = enlargement(image, filter);
    int w = image.width * factor;
    int h = image.height * factor;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is how the picture
    // stores them.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        std::cerr << "Could not create a " << w << "x" << h << " texture: " << SDL_GetError()
                  << '\n';
        return nullptr;
    }
    if (factor == 1) {
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), w * 4);
    } else {
        SDL_UpdateTexture(texture, nullptr, enlarged(image, factor).data(), w * 4);
    }
    // A picture without transparency is copied, not blended: far cheaper for full-screen scenery.
    SDL_SetTextureBlendMode(texture, is_opaque(image) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++uploads_;
    return texture;
}

void TextureCache::sweep(double now_seconds) {
    // Works at most once a second: after a sweep at 10.0, a call at 10.5 returns at once and one
    // at 11.0 sweeps. The flag lets the first call through whatever its clock reads.
    if (swept_once_ && now_seconds - last_sweep_ < 1.0) {
        return;
    }
    swept_once_ = true;
    last_sweep_ = now_seconds;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gleam
