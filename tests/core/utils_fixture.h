#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/canvas/canvas_item.h"
#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/screen_registry.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "platform/headless/harness.h"
#include "tests/core/short_tracks.h"

namespace gleam::testing {

// The services in a headless tree, set up with two layers of their own and a game root that
// stays outside the tree: it lends its record and nothing else, so no save file is touched.
class UtilsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        install_services(h_.root());
        music_of(h_.root()).use_track_renderer(short_track);
        utils_ = &utils_of(h_.root());
        mid_ = h_.add(std::make_unique<CanvasLayer>("Mid", 1));
        top_ = h_.add(std::make_unique<CanvasLayer>("Top", 2));
        utils_->setup(master_.get(), top_, mid_);
    }

    PlayerData& record() { return master_->player_data; }

    template <class T>
    std::vector<T*> in_top_layer() const {
        std::vector<T*> found;
        for (Node* n : top_->children()) {
            if (auto* t = dynamic_cast<T*>(n)) {
                found.push_back(t);
            }
        }
        return found;
    }

    Harness h_;
    std::unique_ptr<MasterNode> master_ = std::make_unique<MasterNode>(ScreenRegistry{});
    Utils* utils_ = nullptr;
    CanvasLayer* mid_ = nullptr;
    CanvasLayer* top_ = nullptr;
};

}  // namespace gleam::testing
