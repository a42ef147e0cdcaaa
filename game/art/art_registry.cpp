/*
 * Keeps named picture builders and turns them into shared images on demand. The constructor makes
 * the fallback checker, loads the grids and lets each art group register through add(). get() then
 * builds, enlarges and caches a picture on first use; unknown names and failed builds end at the
 * same checker, so callers receive an image either way.
 */
#include "game/art/art_registry.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "game/art/art_sets.h"
#include "game/art/camp_art.h"
#include "game/art/challenge_art.h"
#include "game/art/grid_library.h"
#include "game/art/help_art.h"
#include "game/art/menu_art.h"
#include "game/art/pixel_sprite.h"
#include "game/art/settings_art.h"
#include "game/art/shop_art.h"

namespace gleam {
namespace {

constexpr int kMissingCells = 4;
constexpr int kMissingCellSize = 8;

ImageRef make_missing_picture() {
    Color magenta = Color::rgb8(255, 0, 255);
    Color black = Color::rgb8(0, 0, 0);
    int size = kMissingCells * kMissingCellSize;
    auto image = std::make_shared<Image>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Squares alternate by the parity of column plus row: pixel (9, 0) is in square 1 + 0
            // and black, (9, 9) in 1 + 1 and magenta.
            bool odd = ((x / kMissingCellSize) + (y / kMissingCellSize)) % 2 == 1;
            image->set_pixel(x, y, odd ? black : magenta);
        }
    }
    return image;
}

}  // namespace

ArtRegistry::ArtRegistry() : missing_(make_missing_picture()) {
    // A malformed asset file stops the game here, naming its file and line, rather than
    // turning into missing pictures one by one later.
    art_grids();
    add_currency_icons(*this);
    add_stat_icons(*this);
    add_item_icons(*this);
    add_key_item_icons(*this);
    add_breakables(*this);
    add_tools(*this);
    add_backgrounds(*this);
    add_ui_art(*this);
    add_button_faces(*this);
    add_expedition_art(*this);
    add_power_up_art(*this);
    add_camp_art(*this);
    add_challenge_art(*this);
    add_menu_art(*this);
    add_shop_art(*this);
    add_shopkeeper_art(*this);
    add_settings_art(*this);
    add_help_art(*this);
}

void ArtRegistry::add(std::string name, int scale, ArtBuilder build) {
    // A fresh Entry also drops the cached image, so a replaced picture is rebuilt on its next
    // request. Images already handed out live on through their own references.
    entries_[std::move(name)] = Entry{scale < 1 ? 1 : scale, std::move(build), nullptr};
}

bool ArtRegistry::contains(std::string_view name) const {
    return entries_.contains(name);
}

std::vector<std::string> ArtRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        out.push_back(name);
    }
    return out;
}

ImageRef ArtRegistry::get(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // The set remembers reported names, so a picture asked for on every frame prints one line
        // only.
        auto [seen, first_time] = reported_unknown_.emplace(name);
        if (first_time) {
            std::fprintf(stderr, "Art: no picture named \"%s\"; showing the missing picture\n",
                         seen->c_str());
        }
        return missing_;
    }
    Entry& entry = it->second;
    if (entry.cached) {
        return entry.cached;
    }
    try {
        Image image = entry.build();
        if (image.width <= 0 || image.height <= 0) {
            // Thrown inside the try so that an empty image is reported and replaced just like a
            // failing builder.
            throw SpriteGridError("the builder produced an empty image");
        }
        entry.cached = std::make_shared<const Image>(
            entry.scale == 1 ? std::move(image) : scale_nearest(image, entry.scale));
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "Art: picture \"%s\" could not be built (%s); showing the missing picture\n",
                     it->first.c_str(), e.what());
        // Caching the checker keeps a failing builder from running, and printing, again on each
        // request; add() with the same name clears it.
        entry.cached = missing_;
    }
    return entry.cached;
}

}  // namespace gleam
