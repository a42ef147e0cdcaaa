/*
 * Checks the Camp's dealings with the screens around it: the status panel buttons, the challenge
 * offer, the shop and the way home. Each test may first shape the player record through
 * start_camp, then presses buttons or calls handlers and looks at the result. For the panel and
 * the shop, stand_in lends factories that build recording versions, which copy what they are given
 * into a struct owned by the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/texture_button.h"
#include "game/camp/camp_shop_scenes.h"
#include "game/data/item_catalogue_names.h"
#include "game/data/item_records.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

class CampHostTest : public CampFixture {
  protected:
    TextureButton* button(const char* name) {
        return camp_->find_as<TextureButton>(std::string("StatusPanel/") + name);
    }
};

// Remembers what the Camp handed it.
class RecordingPanel : public ModeConfirmationPanel {
  public:
    // The struct belongs to the test and must outlive the panel, which writes through the pointer.
    explicit RecordingPanel(ModePanelSetup* seen) : ModeConfirmationPanel("Panel"), seen_(seen) {}
    void setUp(const ModePanelSetup& setup) override { *seen_ = setup; }

  private:
    ModePanelSetup* seen_;
};

TEST_F(CampHostTest, KeyItemsAreCountedOnceAndCappedAtNine) {
    start_camp([](PlayerData& r) {
        for (const auto& [key, entry] : KeyItem::key_item_data()) {
            r.inventory.insert(entry.name, KeyItem{entry.name, 1, std::string(kKeyItemKind)});
        }
        const std::string secret(kSecretKeyItemName);
        r.inventory.insert(secret, KeyItem{secret, 1, std::string(kKeyItemKind)});
        r.inventory.insert("Wood", BuildingMaterial{"Wood", 4, "Building Material"});
    });
    // Every entry of the key item table, the secret one and a building material are in the record,
    // yet the count must be nine.
    EXPECT_EQ(camp_->num_key_items(), 9);
}

TEST_F(CampHostTest, FinishedExpeditionMarksTheExpeditionButton) {
    start_camp();
    ImageRef plain = art_.get("EXPEDITION_BUTTON_DEFAULT");
    // Pins the plain picture first, so that the later check shows the callable made the change.
    EXPECT_EQ(button("ExpeditionButton")->texture_normal(), plain);
    root_->expedition_completed_callable();
    EXPECT_EQ(button("ExpeditionButton")->texture_normal(),
              art_.get("EXPEDITION_BUTTON_NOTIFICATION_DEFAULT"));
}

TEST_F(CampHostTest, ExpeditionThatEndedBeforeEntryIsMarkedAtEntry) {
    // The flag is already set when the Camp is entered, so the mark must appear without the
    // callable being called.
    start_camp([](PlayerData& r) { r.expedition_completed = true; });
    EXPECT_EQ(button("ExpeditionButton")->texture_normal(),
              art_.get("EXPEDITION_BUTTON_NOTIFICATION_DEFAULT"));
}

TEST_F(CampHostTest, ChallengeOfferDisablesTheNavigationUntilThePanelSlidesOut) {
    start_camp([](PlayerData& r) {
        r.inventory.insert("Orc Totem", KeyItem{"Orc Totem", 1, std::string(kKeyItemKind)});
    });
    // Declared before the factory that captures it by reference, as the panel fills it when it is
    // set up.
    ModePanelSetup seen;
    CampModeScenes offer;
    offer.challengeModePanel = [&seen] { return std::make_unique<RecordingPanel>(&seen); };
    camp_->stand_in({.scenes = offer});
    camp_->toggleAreYouSurePanel();
    EXPECT_TRUE(button("HomeButton")->is_disabled());
    EXPECT_TRUE(button("ExpeditionButton")->is_disabled());
    EXPECT_TRUE(button("ChallengeModeButton")->is_disabled());
    EXPECT_FALSE(button("QuitButton")->is_disabled());
    EXPECT_EQ(seen.slide_distance, TapperMenu::kChallengeSlide);
    EXPECT_TRUE(seen.is_challenge);
    EXPECT_TRUE(seen.gold);
    EXPECT_EQ(seen.num_key_items, 1);
    EXPECT_EQ(seen.challenge_button, button("ChallengeModeButton"));
    // The recording panel never slides, so the test makes the closing call itself; calling an
    // empty std::function would throw.
    ASSERT_TRUE(seen.toggle_top_nav_buttons);
    seen.toggle_top_nav_buttons(false, seen.is_challenge);
    for (const char* name :
         {"HomeButton", "ExpeditionButton", "ChallengeModeButton", "QuitButton"}) {
        EXPECT_FALSE(button(name)->is_disabled()) << name;
    }
}

TEST_F(CampHostTest, WithoutAChallengeModeTheChallengeButtonChangesNothing) {
    start_camp();
    camp_->stand_in({.scenes = CampModeScenes{}});
    camp_->toggleAreYouSurePanel();
    camp_->toggleMode();
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
    EXPECT_FALSE(button("HomeButton")->is_disabled());
    // The same pointer means the tapper was not replaced by another mode's.
    EXPECT_EQ(camp_->tapper(), tapper_);
}

TEST_F(CampHostTest, HomeButtonLeavesThroughTheFadeAndTheTapperSaves) {
    start_camp();
    // With the chance at 1.0, criticals do not hang on the random draw.
    tapper_->session().pin({.critical_chance = 1.0});
    for (int i = 0; i < 40; ++i) {
        tapper_->tap();
    }
    // Read while the Camp still stands, to compare with the file saved on leaving.
    double gold = root_->player_data.gold;
    camp_->_on_menu_screen_button_pressed();
    settle_root();
    EXPECT_TRUE(std::filesystem::exists(backup_file()));
    h_.run_for(1.0);
    // Checked apart because a dynamic_cast of a null menu would also give nullptr below.
    EXPECT_NE(root_->instancedMenu(), nullptr);
    EXPECT_EQ(dynamic_cast<TapperMenu*>(root_->instancedMenu()), nullptr);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, gold);
}

// Remembers what the Shop button handed it.
class RecordingShop : public CampShop {
  public:
    // The fields stand in the order of setup's arguments, which fills them by position.
    struct Seen {
        MasterNode* root = nullptr;
        TapManager* tapper = nullptr;
        BaseButton* button = nullptr;
        CampShopDialogue* dialogue = nullptr;
    };
    explicit RecordingShop(Seen* seen) : CampShop("Shop"), seen_(seen) {}
    void setup(MasterNode* root, TapManager* tapper, BaseButton* button,
               CampShopDialogue* dialogue) override {
        *seen_ = {root, tapper, button, dialogue};
    }

  private:
    Seen* seen_;
};

TEST_F(CampHostTest, ShopButtonOpensTheLentShopAndWaitsForItToClose) {
    start_camp();
    // With no factories lent, a press must neither open a shop nor leave the button disabled.
    camp_->stand_in({.shops = CampShopScenes{}});
    auto* shops = tapper_->find_as<BaseButton>("ShopsButton");
    ASSERT_NE(shops, nullptr);
    shops->pressed.emit();
    EXPECT_FALSE(shops->is_disabled()) << "without a shop the button only clicks";
    EXPECT_EQ(root_->UI_TOP_LAYER->find("Shop"), nullptr);

    RecordingShop::Seen seen;
    CampShopScenes lent;
    lent.npcDialogue = [] { return std::make_unique<CampShopDialogue>("Dialogue"); };
    lent.shopPanel = [&seen] { return std::make_unique<RecordingShop>(&seen); };
    camp_->stand_in({.shops = lent});
    shops->pressed.emit();
    // The nodes are found by the names their constructors were given.
    EXPECT_NE(root_->UI_TOP_LAYER->find("Shop"), nullptr);
    EXPECT_NE(root_->UI_TOP_LAYER->find("Dialogue"), nullptr);
    EXPECT_TRUE(shops->is_disabled());
    EXPECT_EQ(seen.root, root_);
    EXPECT_EQ(seen.tapper, tapper_);
    EXPECT_EQ(seen.button, shops);
}

}  // namespace
}  // namespace gleam::testing
