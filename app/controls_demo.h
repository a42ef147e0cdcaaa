#pragma once

#include "engine/ui/control.h"

namespace gleam {

class ArtRegistry;

// One of every control and canvas item of the engine on one screen, for checking by eye.
class ControlsDemo : public Control {
  public:
    explicit ControlsDemo(ArtRegistry& art);
    std::string_view type_name() const override { return "ControlsDemo"; }

  protected:
    void _ready() override;

  private:
    ArtRegistry& art_;
};

}  // namespace gleam
