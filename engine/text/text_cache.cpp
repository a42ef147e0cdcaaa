/*
 * Caches text pictures and sizes under a key made of style and text, filling each half of an entry
 * when it is first asked for. Lookups go through entry(), which moves a hit to the front of the
 * age list, so evicting from the back removes the least recently used. bytes_ follows the pictures
 * as they are added and evicted.
 */
#include "engine/text/text_cache.h"

#include <algorithm>

namespace gleam {

namespace {

size_t bytes_of(const ImageRef& image) {
    return image ? image->rgba.size() : 0;
}

}  // namespace

size_t TextCache::bytes_for_scale(double pixels_per_unit) {
    const double shrink = std::clamp(pixels_per_unit, 0.0, 1.0);
    // A scale of 0.8 gives 0.64 of 4 MiB, about 2.56 MiB; 0.5 gives 1 MiB, which the floor below
    // raises to 2 MiB.
    const double bytes = static_cast<double>(kDefaultBytes) * shrink * shrink;
    return std::max(kDefaultBytes / 2, static_cast<size_t>(bytes));
}

void TextCache::set_capacity_bytes(size_t bytes) {
    capacity_bytes_ = bytes;
    while (bytes_ > capacity_bytes_ && ages_.size() > 1) {
        evict_oldest();
    }
}

// The age list must not be empty here.
void TextCache::evict_oldest() {
    auto it = entries_.find(ages_.back());
    bytes_ -= bytes_of(it->second.image);
    entries_.erase(it);
    ages_.pop_back();
}

TextCache::Entry& TextCache::entry(std::string_view text, const FontStyle& style) {
    std::string key = std::to_string(style.size) + (style.italic ? "i" : "-") +
                      (style.bold ? "b" : "-") + "|" + std::string(text);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // Splicing relinks the list node, so the stored iterator stays valid.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second;
    }
    if (entries_.size() >= capacity_ && !ages_.empty()) {
        evict_oldest();
    }
    ages_.push_front(key);
    Entry& e = entries_[key];
    e.age = ages_.begin();
    return e;
}

ImageRef TextCache::line(std::string_view text, const FontStyle& style) {
    Entry& e = entry(text, style);
    if (!e.image) {
        e.image = fonts_.rasterize(text, style);
        ++rasterized_;
        bytes_ += bytes_of(e.image);
        // The newest entry stays even when it alone is over the bound: it is being drawn.
        while (bytes_ > capacity_bytes_ && ages_.size() > 1) {
            evict_oldest();
        }
    }
    return e.image;
}

Vec2 TextCache::measure(std::string_view text, const FontStyle& style) {
    Entry& e = entry(text, style);
    if (!e.has_size) {
        e.size = fonts_.measure(text, style);
        e.has_size = true;
    }
    return e.size;
}

}  // namespace gleam
