#pragma once

#include "engine/ui/control.h"

namespace gleam {

class ArtRegistry;

// Every picture of the art registry on a scrollable sheet, with its name: for artists and for
// checking that nothing is missing.
class GalleryScreen : public Control {
  public:
    explicit GalleryScreen(ArtRegistry& art);
    std::string_view type_name() const override { return "GalleryScreen"; }

  protected:
    void _ready() override;

  private:
    ArtRegistry& art_;
};

}  // namespace gleam
