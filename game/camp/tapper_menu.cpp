/*
 * Hosts the Camp's tapping scene under a status bar and swaps the tapper for a challenge run and
 * back. The challenge and quit buttons both open a confirmation panel, whose yes callback runs
 * toggleMode; that retires the old scene, changes the title and buttons, adds the new scene and
 * saves. The hosted scene and the panel are raw pointers paired with weak life tokens, which
 * scene_alive and panel_open check.
 */
#include "game/camp/tapper_menu.h"

#include <utility>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/art/picture_button.h"
#include "game/camp/camp_layout.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tap_rules.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/item_records.h"

namespace gleam {
namespace {

constexpr Rect2 kTitle{{330.0, 26.0}, {580.0, 144.0}};
constexpr int kTitleSize = 72;
// The longer title of a run has to fit between the quit and expedition buttons.
constexpr int kChallengeTitleSize = 56;

// Adds one for each inventory entry of the key item kind; the cap to one digit is applied by the
// caller.
int64_t owned_key_items(const PlayerData& record) {
    int64_t n = 0;
    for (const auto& [name, item] : record.inventory) {
        n += item_kind(item) == kKeyItemKind ? 1 : 0;
    }
    return n;
}

}  // namespace

TapperMenu::TapperMenu(CampModeScenes scenes, CampShopScenes shops)
    : Screen("TapperMenu"), scenes_(std::move(scenes)), shops_(std::move(shops)) {}

TapperMenu::~TapperMenu() = default;

void TapperMenu::_ready() {
    master_->first_steps.camp_visited = true;
    // The bar comes first: the lines below use its buttons without a null check.
    build_status_panel();
    utils_of(*this).spawn_transition_screen(false);
    build_tapper();
    quit_button_->set_disabled(false);
    master_->toggleParallax(master_->player_data.parallaxToggled);
    // Counted once on entry, so a key item found during this visit does not change the level limit
    // of a run started from it. Twelve items count as 9.
    num_key_items_ = tap_rules::capped_key_item_count(owned_key_items(master_->player_data));
    if (master_->player_data.expedition_completed || master_->expedition_completed_while_offline) {
        expedition_complete_attention();
    }
}

void TapperMenu::build_status_panel() {
    auto* panel = make_child<Panel>("StatusPanel");
    panel->set_rect(camp_layout::kStatusBar);
    panel->style().fill = {0.1f, 0.08f, 0.14f, 0.88f};
    panel->set_z_index(camp_layout::kButtonsZ);
    title_ = panel->make_child<Label>("TitleLabel", "Camp");
    title_->set_rect(kTitle);
    title_->set_align(HAlign::Center);
    title_->set_font_size(kTitleSize);
    title_->set_bold(true);
    auto face = [panel](const char* name, const char* look, Vec2 at) {
        return add_picture_button(*panel, name, look, {at, camp_layout::kFaceSize});
    };
    home_button_ = face("HomeButton", "HOME_BUTTON", camp_layout::kHomeButtonAt);
    home_button_->pressed.connect(this, [this] { _on_menu_screen_button_pressed(); });
    challenge_button_ =
        face("ChallengeModeButton", "CHALLENGE_BUTTON", camp_layout::kChallengeButtonAt);
    challenge_button_->pressed.connect(this, [this] { toggleAreYouSurePanel(); });
    // Quit shares the challenge button's place, so only one of the two may be visible; toggleMode
    // swaps them.
    quit_button_ = face("QuitButton", "QUIT_BUTTON", camp_layout::kChallengeButtonAt);
    quit_button_->pressed.connect(this, [this] { toggleAreYouSurePanel(); });
    quit_button_->hide();
    expedition_button_ =
        face("ExpeditionButton", "EXPEDITION_BUTTON", camp_layout::kExpeditionButtonAt);
    expedition_button_->pressed.connect(this, [this] { _on_expedition_button_pressed(); });
}

void TapperMenu::build_tapper() {
    auto tapper = std::make_unique<TapManager>();
    tapper->setUp(this, master_);
    activeModeScene_ = add_child(std::move(tapper));
    // The token is kept beside the pointer because the tree owns the scene and may free it first.
    scene_life_ = activeModeScene_->life();
}

Node* TapperMenu::activeModeScene() const {
    return scene_alive() ? activeModeScene_ : nullptr;
}

void TapperMenu::stand_in(StandIns stand_ins) {
    if (stand_ins.scenes) {
        scenes_ = std::move(*stand_ins.scenes);
    }
    if (stand_ins.shops) {
        shops_ = std::move(*stand_ins.shops);
    }
}

TapManager* TapperMenu::tapper() const {
    return scene_alive() ? dynamic_cast<TapManager*>(activeModeScene_) : nullptr;
}

TapperMenu::CURRENCY_TYPE TapperMenu::currency_type() const {
    const TapManager* camp = tapper();
    // With no live tapper the answer comes from run_in_gold_, which toggleMode fills before the
    // tapper goes.
    const bool gold = camp ? camp->get_currency_type() == 0 : run_in_gold_;
    return gold ? CURRENCY_TYPE::GOLD : CURRENCY_TYPE::EXP;
}

bool TapperMenu::scene_alive() const {
    // The token is checked before the scene is dereferenced. A scene queued for deletion already
    // counts as gone, although its object still exists.
    return activeModeScene_ && !scene_life_.expired() &&
           !activeModeScene_->is_queued_for_deletion();
}

bool TapperMenu::panel_open() const {
    return modePanel_ && !panel_life_.expired();
}

void TapperMenu::master_save() {
    master_->save_game();
}

void TapperMenu::expedition_complete_attention() {
    // The button is null until the status bar is built; a call before that changes nothing.
    if (expedition_button_) {
        expedition_button_->set_texture_normal(
            world().image("EXPEDITION_BUTTON_NOTIFICATION_DEFAULT"));
    }
}

void TapperMenu::toggle_top_nav_buttons(bool is_disabled, bool is_normal_mode) {
    challenge_button_->set_disabled(is_disabled);
    home_button_->set_disabled(is_disabled);
    expedition_button_->set_disabled(is_disabled);
    // The second flag matters only when disabling: (true, true) leaves quit usable, (true, false)
    // locks it too, and (false, either) frees all four.
    quit_button_->set_disabled(is_disabled && !is_normal_mode);
}

void TapperMenu::toggleAreYouSurePanel() {
    sfx_of(*this).play_button_pressed(challenge_button_);
    bool camp = mode_ == MODE::ACTIVE;
    auto& make = camp ? scenes_.challengeModePanel : scenes_.areYouSurePanel;
    // With no factory for this panel the press stops here, before the buttons are locked, so the
    // bar stays usable.
    if (!make) {
        return;
    }
    toggle_top_nav_buttons(true, camp);
    std::unique_ptr<ModeConfirmationPanel> panel = make();
    ModePanelSetup setup;
    setup.challenge_button = challenge_button_;
    setup.yes = [this] { toggleMode(); };
    setup.slide_distance = camp ? kChallengeSlide : kQuitSlide;
    setup.is_challenge = camp;
    setup.record = &master_->player_data;
    setup.gold = currency_type() == CURRENCY_TYPE::GOLD;
    setup.num_key_items = num_key_items_;
    // The panel gets this callback so that it can unlock the bar that was locked above.
    setup.toggle_top_nav_buttons = [this](bool disabled, bool normal) {
        toggle_top_nav_buttons(disabled, normal);
    };
    panel->setUp(setup);
    modePanel_ = add_child(std::move(panel));
    panel_life_ = modePanel_->life();
}

void TapperMenu::toggleMode() {
    bool to_challenge = mode_ == MODE::ACTIVE;
    // Checked before anything is torn down: without a run to build, the tapper stays as it is.
    if (to_challenge && !scenes_.activeExpeditionManager) {
        return;
    }
    // This has to precede the clearing of activeModeScene_, after which currency_type() would only
    // return the old run_in_gold_.
    if (to_challenge) {
        // The run is fought in the mode the tapper was in.
        run_in_gold_ = currency_type() == CURRENCY_TYPE::GOLD;
    }
    if (scene_alive()) {
        activeModeScene_->queue_free();
    }
    activeModeScene_ = nullptr;
    if (to_challenge) {
        mode_ = MODE::ENDLESS;
        title_->set_text("Challenge Mode");
        title_->set_font_size(kChallengeTitleSize);
        home_button_->hide();
        challenge_button_->hide();
        quit_button_->show();
        const Utils& utils = utils_of(*this);
        std::unique_ptr<ChallengeRun> run = scenes_.activeExpeditionManager();
        // Endurance sets the run's time, and the key items counted on entry set its level limit.
        run->setUp({this, master_, utils.get_challenge_mode_time(master_->player_data.endurance),
                    utils.get_challenge_mode_level_limit(num_key_items_), [this] { test(); }});
        // Both handlers are connected before the run enters the tree: one locks the challenge
        // button, the other locks quit and removes an open quit question.
        run->timeIsUp.connect(this, [this] { setChallengeButtonDisabled(true); });
        run->timeIsUp.connect(this, [this] { modePanelCheckup(); });
        activeModeScene_ = add_child(std::move(run));
        scene_life_ = activeModeScene_->life();
    } else {
        // Undoes the lock that the confirmation panel or the run's end put on the challenge
        // button, before it is shown again.
        resetDefaultTappingScene();
        mode_ = MODE::ACTIVE;
        title_->set_text("Camp");
        title_->set_font_size(kTitleSize);
        home_button_->show();
        challenge_button_->show();
        quit_button_->hide();
        build_tapper();
    }
    master_->save_game();
}

void TapperMenu::resetDefaultTappingScene() {
    setChallengeButtonDisabled(false);
}

void TapperMenu::setChallengeButtonDisabled(bool disabled) {
    challenge_button_->set_disabled(disabled);
}

void TapperMenu::modePanelCheckup() {
    // Quit is locked even when no panel is open, so no new question can be raised about a finished
    // run.
    quit_button_->set_disabled(true);
    if (mode_ == MODE::ENDLESS && panel_open()) {
        // The run is over: its quit question must not be answered any more.
        remove_child(modePanel_);
        modePanel_ = nullptr;
        // Opening the panel locked these two, and the removed panel can no longer unlock them.
        home_button_->set_disabled(false);
        expedition_button_->set_disabled(false);
    }
}

void TapperMenu::_on_menu_screen_button_pressed() {
    leave_for(ScreenId::main_menu, home_button_);
}

void TapperMenu::_on_expedition_button_pressed() {
    leave_for(ScreenId::expedition, expedition_button_);
}

}  // namespace gleam
