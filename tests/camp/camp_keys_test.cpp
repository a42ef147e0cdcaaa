/*
 * Feeds key presses into the Camp's tree and follows them through a real GuiRouter, then judges
 * the outcome by the tap count and mute flag in the player's data. The router is attached once the
 * camp fixture is set up, and each key is pushed and given a frame before anything is checked.
 */
#include <gtest/gtest.h>

#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "game/camp/all_storage_component.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

// The desktop keys in the Camp, through the game's own router.
class CampKeysTest : public CampFixture {
  protected:
    void SetUp() override {
        CampFixture::SetUp();
        h_.tree().set_input_router(&router_);
    }
    void TearDown() override {
        // The router is a member here and dies before the base fixture's tree, so the tree lets go
        // of it first.
        h_.tree().set_input_router(nullptr);
        CampFixture::TearDown();
    }
    void key(Key k, bool repeat = false) {
        h_.tree().push_input(InputEvent::key_down(k, false, repeat));
        h_.step();
    }
    int64_t taps() const { return root_->player_data.total_camp_tap_count; }

    TextCache text_{h_.world().fonts()};
    GuiRouter router_{text_};
};

TEST_F(CampKeysTest, SpaceAndEnterTapOnceEachButNotThroughAPanel) {
    start_camp();
    key(Key::Space);
    key(Key::Enter);
    key(Key::Space, true);
    EXPECT_EQ(taps(), 2) << "a held key's repeats are not taps";

    tapper_->_on_inventory_button_pressed();
    h_.step(30);
    key(Key::Space);
    EXPECT_EQ(taps(), 2) << "the storage panel covers the target, as it would a click";
    key(Key::Escape);
    h_.step(60);
    key(Key::Space);
    EXPECT_EQ(taps(), 3) << "Escape closed the panel";
}

TEST_F(CampKeysTest, MTogglesTheMusicAsTheSettingsButtonDoes) {
    start_camp();
    const bool before = root_->player_data.is_muted;
    key(Key::M);
    EXPECT_NE(root_->player_data.is_muted, before);
    key(Key::M);
    EXPECT_EQ(root_->player_data.is_muted, before);
    // M must not fall through to the target as a tap.
    EXPECT_EQ(taps(), 0);
}

}  // namespace
}  // namespace gleam::testing
