#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "engine/text/font_service.h"

namespace gleam {

// Rasterised lines and measurements, kept until they have not been used for a while, so a label
// that shows the same text frame after frame never asks the font again. Bounded both in entries
// and in the bytes of its pictures (each also costs a texture of the same size), the least
// recently used going first.
class TextCache {
  public:
    static constexpr size_t kDefaultBytes = size_t{4} << 20;
    explicit TextCache(FontService& fonts, size_t capacity = 1024,
                       size_t capacity_bytes = kDefaultBytes)
        : fonts_(fonts), capacity_(capacity), capacity_bytes_(capacity_bytes) {}

    // The byte bound for text drawn at `pixels_per_unit` output pixels per canvas unit: text is
    // rasterised at the size it lands, so a window smaller than the canvas needs less room, but
    // the bound keeps about twice what one Main Menu frame draws.
    static size_t bytes_for_scale(double pixels_per_unit);
    // Drops the least recently used pictures until they fit.
    void set_capacity_bytes(size_t bytes);

    ImageRef line(std::string_view text, const FontStyle& style);
    Vec2 measure(std::string_view text, const FontStyle& style);
    double line_height(const FontStyle& style) { return fonts_.line_height(style); }
    FontService& fonts() { return fonts_; }
    size_t size() const { return entries_.size(); }
    size_t rasterized() const { return rasterized_; }
    // The pixel bytes of the pictures held.
    size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        ImageRef image;
        Vec2 size;
        bool has_size = false;
        std::list<std::string>::iterator age;
    };
    Entry& entry(std::string_view text, const FontStyle& style);
    void evict_oldest();

    FontService& fonts_;
    size_t capacity_;
    size_t capacity_bytes_;
    size_t bytes_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_;  // most recent first
    size_t rasterized_ = 0;
};

}  // namespace gleam
