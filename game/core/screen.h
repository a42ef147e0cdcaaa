#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/core/screen_id.h"

namespace gleam {

class MasterNode;

// One of the screens that live, one at a time, in the root's middle layer. The root hands
// itself over with setUp before the screen enters the tree.
class Screen : public Group {
  public:
    explicit Screen(std::string name) : Group(std::move(name)) {
        set_size({kCanvasWidth, kCanvasHeight});
    }
    std::string_view type_name() const override { return "Screen"; }

    virtual void setUp(MasterNode* master) { master_ = master; }
    MasterNode* master() const { return master_; }

    // The Main Menu and the Camp mark their expedition button when an expedition ends elsewhere.
    virtual bool offers_expedition_complete_attention() const { return false; }
    virtual void expedition_complete_attention() {}

    // What every screen-change button does (ScreenManager::leave_for): after the fade the
    // root shows `to`, saves and frees this screen.
    void leave_for(ScreenId to, Control* pressed);

  protected:
    MasterNode* master_ = nullptr;
};

}  // namespace gleam
