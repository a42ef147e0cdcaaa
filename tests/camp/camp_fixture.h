/*
 * Brings the game up in the Camp for tests and keeps pointers to the Camp menu and its tapper. A
 * test calls start_camp first, since camp_ and tapper_ are null until then; it saves a player
 * record, starts the root and takes one step before looking for the menu.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "game/art/art_registry.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "tests/core/master_node_fixture.h"

namespace gleam::testing {

// The game root started straight into the Camp, with the game's pictures and a fixed seed.
class CampFixture : public MasterNodeFixture {
  protected:
    void start_camp(const std::function<void(PlayerData&)>& prepare = {}) {
        h_.world().set_image_provider([this](std::string_view name) { return art_.get(name); });
        PlayerData record;
        record.default_screen = -1;
        record.first_time_opened = false;
        record.last_seen = no_time_away_last_seen();
        if (prepare) {
            // Runs after the defaults and before the record is written, so a test can override
            // them.
            prepare(record);
        }
        write_record(main_file(), record);
        start();
        h_.step();
        h_.world().random().fix_seed(11);
        camp_ = dynamic_cast<TapperMenu*>(root_->instancedMenu());
        ASSERT_NE(camp_, nullptr);
        tapper_ = camp_->tapper();
        ASSERT_NE(tapper_, nullptr);
    }

    // Children of the tapper of one kind.
    template <class T>
    int count_children() const {
        int n = 0;
        for (Node* c : tapper_->children()) {
            // Counts types derived from T too, but only direct children.
            n += dynamic_cast<T*>(c) ? 1 : 0;
        }
        return n;
    }

    ArtRegistry art_;
    TapperMenu* camp_ = nullptr;
    TapManager* tapper_ = nullptr;
};

}  // namespace gleam::testing
