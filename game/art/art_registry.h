#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"

namespace gleam {

// Builds a picture at its native pixel size; the registry enlarges it.
using ArtBuilder = std::function<Image()>;

// Every named picture of the game. A picture is built on its first request, enlarged
// crisply by its entry's scale and cached, so repeated requests share one image (and so one
// renderer texture). The owner keeps the registry; there is no global instance.
class ArtRegistry {
  public:
    // Registers every picture the game ships.
    ArtRegistry();

    // The picture called `name`. An unknown name, or a picture whose builder fails, gives the
    // magenta and black "missing" checker and one console line; it never throws.
    ImageRef get(std::string_view name);

    // Adds (or replaces) a picture; `scale` is the whole-number enlargement, at least 1.
    void add(std::string name, int scale, ArtBuilder build);

    bool contains(std::string_view name) const;
    // All registered names, sorted.
    std::vector<std::string> names() const;

    // The checker that stands in for any picture that cannot be had.
    ImageRef missing_picture() const { return missing_; }

  private:
    struct Entry {
        int scale = 1;
        ArtBuilder build;
        ImageRef cached;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reported_unknown_;
    ImageRef missing_;
};

}  // namespace gleam
