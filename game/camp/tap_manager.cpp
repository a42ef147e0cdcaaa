/*
 * Puts the camp's tapping session on screen and feeds it input and time. setUp() must come before
 * the scene enters the tree, because _ready() creates the session from the master's player record
 * and then builds the first target and the wallet. Each tap goes to the session first; if it
 * breaks the target, BreakShown turns the session's callbacks into signals, new nodes and
 * refreshed labels. _process() drains the combo and shows automatic payouts, and _exit_tree()
 * stores the rentals and saves. Nodes that can be freed elsewhere are held as a raw pointer paired
 * with a weak life token.
 */
#include "game/camp/tap_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/canvas/animation_player.h"
#include "engine/canvas/particles.h"
#include "engine/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/camp/all_storage_component.h"
#include "game/camp/camp_scenes.h"
#include "game/camp/combo_flame.h"
#include "game/camp/grind_screen.h"
#include "game/camp/tap_breakable.h"
#include "game/camp/tapper_menu.h"
#include "game/camp/tween_label.h"
#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/core/wallet_panel.h"

namespace gleam {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

TapManager::TapManager() : TappingScene("TapManager") {
    set_position(kOrigin);
    // The height is reduced by the origin's y, so the area ends at the bottom edge of the canvas.
    set_size({kCanvasWidth, kCanvasHeight - kOrigin.y});
    set_process_unhandled_input(true);
}

TapManager::~TapManager() = default;

// root is dereferenced here and must not be null. An away update that arrives before _ready()
// finds no live wallet and changes nothing.
void TapManager::setUp(TapperMenu* host, MasterNode* root) {
    parent_host_ = host;
    set_master(root);
    root->time_away_update.connect(this, [this] { update_current_currency_time_away(); });
}

PlayerData& TapManager::record() const {
    return master()->player_data;
}

bool TapManager::gold_mode() const {
    // Before _ready() creates the session the answer is gold.
    return !session_ || session_->gold();
}

int TapManager::get_currency_type() const {
    return gold_mode() ? 0 : 1;
}

WalletPanel* TapManager::live_wallet() const {
    // A default-constructed token counts as expired, so this also gives null before the wallet is
    // spawned.
    return wallet_life_.expired() ? nullptr : wallet_;
}

void TapManager::_enter_tree() {
    build_layout();
}

void TapManager::_ready() {
    world().random().randomize(world().now());
    // The combo, tier, threshold and target calls below all dereference session_, so it has to be
    // created before them.
    session_.emplace(record(), utils_of(*this).breakable_upgrade_data);
    combo_bar()->set_range(0.0, static_cast<double>(progressBarLimit));
    set_combo_value(0.0);
    master()->toggle_cave_and_camp_bg(true);
    PlayerData& data = record();
    set_player_data_variables();
    setupTierForBreakable();
    xp_button_->set_disabled(false);
    // The disabled button marks the active mode; the visit opens on gold.
    gold_button_->set_disabled(true);
    highlight_mode();
    // Comes after the tool and tier are set up, because the target copies the threshold and
    // explosion name from the session when it is built.
    spawn_gleamore();
    wallet_ = utils_of(*this).spawn_wallet_bar();
    wallet_life_ = wallet_->life();
    wallet_->update_exp(data.experience);
    wallet_->update_gold(data.gold);
    wallet_->change_gold_color();
    // The range is written through the live wallet; called before the spawn above, it would be
    // dropped.
    update_range_text();
    master()->toggleParallax(data.parallaxToggled);
    music_of(*this).play_music("caves");
    set_process(true);
}

void TapManager::_exit_tree() {
    // The wallet came from the utilities rather than from add_child(), so it is freed explicitly,
    // and only if it is still in the tree.
    if (WalletPanel* w = live_wallet(); w && w->is_inside_tree()) {
        w->queue_free();
    }
    if (inventoryInst_ && !inventory_life_.expired() && inventoryInst_->is_inside_tree()) {
        inventoryInst_->queue_free();
    }
    if (!master()) {
        return;
    }
    // Rentals are stored before the save so that the save can include them. Without a master there
    // is no record to store into, hence the return above.
    session_->store_rentals();
    master()->save_game();
}

void TapManager::set_player_data_variables() {
    // The session takes the tool first; the boost and the threshold that follow are worked out
    // from it.
    session_->take_tool();
    // A lit combo pays with the boost of the tool in hand, also right after a switch.
    combo_view_.show_boost(session_->combo());
    setUpRewardNumber();
}

void TapManager::setUpRewardNumber(double mod, bool cancel) {
    session_->set_reward_threshold(mod, cancel, session_->tier_hp_multiplier());
    show_reward_threshold();
}

void TapManager::show_reward_threshold() {
    const auto hp = static_cast<double>(session_->taps_until_reward());
    reward_bar_->set_range(0.0, hp);
    // The bar starts full and runs down: with a threshold of 30 and a count of 12, tap() sets it
    // to 18.
    reward_bar_->set_value(hp);
}

void TapManager::setupTierForBreakable(bool reset) {
    show_tier(session_->set_up_tier(reset));
}

void TapManager::show_tier(int64_t tier) {
    // Tier 0 shows no rental quantity; higher tiers show how many of the active rental are left.
    if (tier == 0) {
        qty_label_->hide();
    } else {
        qty_label_->show();
        qty_label_->set_text(std::to_string(session_->active_rental_qty()) + "x");
    }
    // Tiers count from 0 but pictures from 1, so tier 0 in gold mode uses GLEAMORE_SHARD_ICON_1.
    reward_icon_->set_texture(world().image((gold_mode() ? "GLEAMORE_SHARD_ICON_" : "DUMMY_ICON_") +
                                            std::to_string(tier + 1)));
    show_reward_threshold();
}

void TapManager::spawn_target(const std::string& scene, bool ore) {
    std::unique_ptr<TapBreakable> target = instantiate_target(scene);
    const PlayerData& data = record();
    // setup() has to run before add_child(). It fixes the target's hit points at the current
    // threshold, so a later threshold change doesn't reach a target already standing.
    target->setup(this, static_cast<double>(session_->taps_until_reward()),
                  session_->explosion_string(),
                  tap_rules::camp_tool_level(ore ? data.pickaxe_level : data.sword_level),
                  ore ? "PickaxeBullet" : "SwordBullet", ore);
    target->set_position(kTargetSpawn);
    tapper_target_ = add_child(std::move(target));
    // switch_currency() checks this token, since a broken target frees itself and leaves
    // tapper_target_ dangling.
    target_life_ = tapper_target_->life();
}

void TapManager::spawn_gleamore() {
    spawn_target(session_->gleamore(), true);
}

void TapManager::spawn_dummy() {
    spawn_target(session_->dummy(), false);
}

void TapManager::_unhandled_input(const InputEvent& event) {
    // Space and Enter tap the target where it rests, as a press there would: not while a
    // control (a shop, a panel) would have taken that press.
    if (event.is_key(Key::Space) || event.is_key(Key::Enter)) {
        // The rest point is converted from the tapper's own space to global space, because the
        // press test covers controls outside the tapper too.
        const Vec2 rest = global_transform().apply({kTargetSpawn.x, TapBreakable::kRestingY});
        if (!tree()->press_taken_by_control(rest)) {
            event.handled = true;
            tap();
        }
        return;
    }
    if (!event.is_press()) {
        return;
    }
    // A wheel event counts its steps in either direction: -3 gives three taps, and 0 still gives
    // one.
    int taps = event.type == InputType::MouseWheel ? std::max(1, std::abs(event.wheel_steps)) : 1;
    for (int i = 0; i < taps; ++i) {
        tap();
    }
}

void TapManager::tap() {
    const CampSession::Tap t = session_->tap(world().random());
    // The break is played out first, so the threshold and count read below are the ones it leaves
    // behind, and the bar already shows the next target's progress.
    if (t.broke) {
        break_target();
    }
    reward_bar_->set_value(static_cast<double>(session_->taps_until_reward()) -
                           session_->reward_count());
    user_tapped.emit(session_->reward_count(), t.damage, t.critical);
    combo_view_.show_value(combo().value());
}

// The Camp's screen shows each step of a break as the session takes it.
class TapManager::BreakShown : public CampSession::BreakView {
  public:
    explicit BreakShown(TapManager& tapper) : t_(tapper) {}
    void power_up_caught() override { t_.spawn_power_up(); }
    // The target connects to this signal with a deferred call, so its final burst doesn't run
    // inside the session's break.
    void target_broke() override { t_.bar_filled.emit(); }
    void rental_counted() override {
        t_.qty_label_->set_text(std::to_string(t_.session_->active_rental_qty()) + "x");
    }
    void chest_opened(const CampSession::ChestReward& reward) override {
        t_.show_chest_reward(reward);
    }
    void tier_shown(int64_t tier) override { t_.show_tier(tier); }
    void chest_appeared(double mod) override { t_.spawn_treasure_chest(mod); }
    void reward_threshold_shown() override { t_.show_reward_threshold(); }
    void paid() override { t_.show_payout(); }
    void next_target() override {
        // Asks for the mode at the moment of the call, so the next target matches the currency now
        // being earned.
        if (t_.gold_mode()) {
            t_.spawn_gleamore();
        } else {
            t_.spawn_dummy();
        }
    }

  private:
    TapManager& t_;
};

void TapManager::break_target() {
    // Lives only for this call: the session calls back into it step by step and returns the amount
    // paid at the end.
    BreakShown shown(*this);
    const double paid = session_->break_target(world().random(), shown);
    // The pop-up grows with the payout: 40 gives a size of 0.4, 100 gives 0.7.
    show_pop_up(real_to_display_text(paid), 0.2 + 0.005 * paid, paid, true);
}

// A new player's first hundred gold buy the first upgrade: the Shop button says where.
void TapManager::point_at_the_shop_once() {
    FirstSteps& steps = master()->first_steps;
    if (!steps.shop_due(record().gold)) {
        return;
    }
    // Marked before the button is looked up, so the hint counts as given even if no such button is
    // found.
    steps.shop_shown = true;
    if (auto* shop = find_as<Control>("ShopsButton")) {
        pulse_for_attention(*shop, 3);
    }
}

void TapManager::show_payout() {
    const PlayerData& data = record();
    WalletPanel* w = live_wallet();
    if (gold_mode()) {
        // The session has already changed the record; this only copies the balance to the wallet.
        // The shop hint below is checked even when the wallet is gone.
        if (w) {
            w->update_gold(data.gold);
        }
        point_at_the_shop_once();
    } else {
        if (w) {
            w->update_exp(data.experience);
        }
    }
}

void TapManager::show_pop_up(const std::string& text, double size, double amount, bool customize) {
    auto pop = std::make_unique<TweenLabel>(Vec2{reward_bar_->size().x / 2.0, 110.0});
    // Without customize, size and amount are ignored and the label keeps its own look.
    if (customize) {
        pop->customize(size, amount);
    }
    pop->lbl->set_text(text);
    // Quick taps' pop-ups take turns at the middle, left and right of the bar instead of piling
    // up in one unreadable stack.
    constexpr double kPlaces[PopUpStack::kMostShown] = {0.0, -260.0, 260.0};
    const size_t place =
        pop_ups_.push(pop.get(), [](Node* old) { static_cast<TweenLabel*>(old)->leave_now(); });
    // The place shifts the label sideways from the centre: place 1 sits 260 to the left, place 2
    // 260 to the right.
    pop->lbl->set_position(pop->lbl->position() + Vec2{kPlaces[place], 0.0});
    reward_bar_->add_child(std::move(pop));
}

void TapManager::set_combo_value(double v) {
    session_->set_combo_value(v);
    combo_view_.show_value(combo().value());
}

void TapManager::_process(double delta) {
    const Combo::Change change = session_->drain_combo(delta);
    combo_view_.follow(delta, combo(), change);
    // Holds a value only on a frame in which the automatic gain paid out; on other frames there is
    // nothing to show.
    if (const std::optional<double> paid = session_->auto_tick(delta, world().random())) {
        show_payout();
        char text[32];
        // Keeps two decimals, so small gains stay visible: 12.5 becomes "12.50".
        std::snprintf(text, sizeof text, "%.2f", *paid);
        show_pop_up(text, 0.0, 0.0, false);
    }
}

void TapManager::update_currency_text_handler(double remainder) {
    if (WalletPanel* w = live_wallet()) {
        // The argument is the balance left, not the amount spent, and the record is not touched.
        w->update_gold(remainder);
    }
}

void TapManager::update_current_currency_time_away() {
    const PlayerData& data = record();
    // The away panel pays both currencies, so both labels are refreshed.
    if (WalletPanel* w = live_wallet()) {
        w->update_gold(data.gold);
        w->update_exp(data.experience);
    }
}

void TapManager::update_range_text() {
    bool gold = gold_mode();
    const PlayerData& data = record();
    // The tool's auto-tap value times the bonus factor scales both ends of the range. A value of
    // 10 with a factor of 15 gives m = 150, shown as 150 times the low and high limits.
    double m = static_cast<double>(gold ? data.pickaxe_auto_tap : data.sword_auto_tap) *
               session_->pup_time_is_money();
    if (WalletPanel* w = live_wallet()) {
        w->update_auto_exp_range(
            {gold ? "G" : "Xp", tap_rules::kAutoLowRange * m, tap_rules::kAutoHighRange * m}, gold);
    }
}

void TapManager::reset_rewardsBar() {
    session_->start_next_target();
    reward_bar_->set_value(reward_bar_->max_value());
}

void TapManager::switch_currency(bool to_gold) {
    // Saves through the host before anything about the mode changes.
    parent_host_->master_save();
    if (!target_life_.expired() && tapper_target_) {
        // The old target is removed without explode(), so leaving it unfinished adds nothing to
        // the destroyed counts.
        tapper_target_->queue_free();
    }
    tapper_target_ = nullptr;
    free_chest();
    // The mode must change before the calls below, because the icon, range and highlight are
    // chosen by gold_mode().
    const int64_t tier = session_->switch_mode(to_gold);
    // A lit combo pays with the boost of the tool in hand.
    combo_view_.show_boost(combo());
    show_tier(tier);
    if (to_gold) {
        spawn_gleamore();
    } else {
        spawn_dummy();
    }
    reset_rewardsBar();
    update_range_text();
    if (WalletPanel* w = live_wallet()) {
        if (to_gold) {
            w->change_exp_color(kWhite);
            w->change_gold_color();
        } else {
            w->change_gold_color(kWhite);
            w->change_exp_color();
        }
    }
    highlight_mode();
}

void TapManager::toggle_gleamore() {
    switch_currency(true);
}

void TapManager::toggle_dummy() {
    switch_currency(false);
}

void TapManager::_on_toggle_gold_button_pressed() {
    // The two toggle handlers mirror each other. Each disables its own button and enables the
    // other, so the active mode can't be chosen again from its button.
    sfx_of(*this).play_button_pressed(gold_button_);
    toggle_gleamore();
    master()->toggle_cave_and_camp_bg(true);
    xp_button_->set_disabled(false);
    gold_button_->set_disabled(true);
    music_of(*this).play_music("caves");
}

void TapManager::_on_toggle_exp_button_pressed() {
    sfx_of(*this).play_button_pressed(xp_button_);
    toggle_dummy();
    master()->toggle_cave_and_camp_bg(false);
    xp_button_->set_disabled(true);
    gold_button_->set_disabled(false);
    music_of(*this).play_music("fields");
}

bool TapManager::storage_open() const {
    // A panel that is already closing counts as shut, so a press during its exit opens a new one.
    return inventoryInst_ && !inventory_life_.expired() && !inventoryInst_->closing();
}

void TapManager::_on_inventory_button_pressed() {
    auto* button = find_as<TextureButton>("InventoryButton");
    sfx_of(*this).play_button_pressed(button);
    // The same button opens and closes the storage; while the panel is open it wears the X face.
    if (storage_open()) {
        inventory_close();
        return;
    }
    button->set_texture_normal(world().image("X_30_BUTTON_LONG_DEFAULT"));
    button->set_texture_pressed(world().image("X_30_BUTTON_LONG_PRESSED"));
    storage_covers(true);
    auto panel = std::make_unique<AllStorageComponent>();
    panel->setup(&record(), button, [this] { inventory_close(); });
    // Pointer and life token are taken before the move below hands the panel to the master's top
    // layer.
    inventoryInst_ = panel.get();
    inventory_life_ = panel->life();
    master()->spawn_to_top_ui_layer(std::move(panel));
}

// While the storage panel is open the Shop button is off and the host's buttons look disabled.
void TapManager::storage_covers(bool shown) {
    find_as<BaseButton>("ShopsButton")->set_disabled(shown);
    for (const char* cover :
         {"CmDisabledButton", "HomeDisabledButton", "ExpeditionDisabledButton"}) {
        find_as<CanvasItem>(cover)->set_visible(shown);
    }
}

void TapManager::inventory_close() {
    auto* button = find_as<TextureButton>("InventoryButton");
    button->set_texture_normal(world().image("CHEST_BUTTON_DEFAULT"));
    button->set_texture_pressed(world().image("CHEST_BUTTON_PRESSED"));
    storage_covers(false);
    // Reached from the button or from the panel's own callback. The button face and covers are
    // restored in either case, but the panel is told to leave only while it is still alive.
    if (inventoryInst_ && !inventory_life_.expired()) {
        inventoryInst_->disappear(false);
    }
}

void TapManager::_on_toggle_auto_gain_pressed() {
    sfx_of(*this).play_button_pressed(auto_button_);
    // The session flips its state first, then the caption is refreshed to match.
    session_->toggle_auto();
    refresh_auto_caption();
}

void TapManager::_on_grind_button_pressed() {
    sfx_of(*this).play_button_pressed(find_as<Control>("GrindButton"));
    // Ownership passes to the top layer and no pointer is kept here, so closing the screen is not
    // this class's concern.
    master()->spawn_to_top_ui_layer(std::make_unique<GrindScreen>());
}

}  // namespace gleam
