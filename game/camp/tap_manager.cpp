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
#include "engine/world.h"
#include "game/camp/all_storage_component.h"
#include "game/camp/camp_scenes.h"
#include "game/camp/combo_flame.h"
#include "game/camp/grind_screen.h"
#include "game/camp/tap_breakable.h"
#include "game/camp/tapper_menu.h"
#include "game/camp/treasure_rules.h"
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
    set_size({kCanvasWidth, kCanvasHeight - kOrigin.y});
    set_process_unhandled_input(true);
}

TapManager::~TapManager() = default;

void TapManager::setUp(TapperMenu* host, MasterNode* root) {
    parent_host = host;
    master = root;
    root->time_away_update.connect(this, [this] { update_current_currency_time_away(); });
}

PlayerData& TapManager::record() const {
    return master->player_data;
}

bool TapManager::gold_mode() const {
    return get_currency_type() == 0;
}

int TapManager::get_currency_type() const {
    return parent_host && parent_host->currency_type == TapperMenu::CURRENCY_TYPE::EXP ? 1 : 0;
}

WalletPanel* TapManager::live_wallet() const {
    return wallet_life_.expired() ? nullptr : wallet;
}

void TapManager::_enter_tree() {
    build_layout();
}

void TapManager::_ready() {
    world().random().randomize(world().now());
    get_player_attributes();
    pup_odds = tap_rules::power_up_odds(player_luck);
    combo_bar()->set_range(0.0, static_cast<double>(progressBarLimit));
    set_combo_value(0.0);
    master->toggle_cave_and_camp_bg(true);
    PlayerData& data = record();
    parent_host->currency_type = TapperMenu::CURRENCY_TYPE::GOLD;
    active_currency = data.gold;
    active_total_currency = data.total_gold;
    active_tool_level = tap_rules::camp_tool_level(data.pickaxe_level);
    set_player_data_variables();
    setupTierForBreakable();
    xp_button_->set_disabled(false);
    gold_button_->set_disabled(true);
    highlight_mode();
    spawn_gleamore();
    wallet = utils_of(*this).spawn_wallet_bar();
    wallet_life_ = wallet->life();
    wallet->update_exp(data.experience);
    wallet->update_gold(data.gold);
    wallet->change_gold_color();
    update_range_text();
    master->toggleParallax(data.parallaxToggled);
    player_data = &data;
    music_of(*this).play_music("caves");
    set_process(true);
}

void TapManager::_exit_tree() {
    if (WalletPanel* w = live_wallet(); w && w->is_inside_tree()) {
        w->queue_free();
    }
    if (inventoryInst && !inventory_life_.expired() && inventoryInst->is_inside_tree()) {
        inventoryInst->queue_free();
    }
    if (!master) {
        return;
    }
    // A rental still waiting for its first target holds its count only in the record.
    if (!rental_waiting_) {
        (gold_mode() ? record().gleamore_rentals : record().dummy_rentals) = active_rental_qty;
    }
    master->save_game();
}

void TapManager::get_player_attributes() {
    const PlayerData& data = record();
    player_power = data.power;
    player_luck = data.luck;
    player_avarice = data.avarice;
    player_perception = data.perception;
    player_collector = data.collector;
}

void TapManager::set_player_data_variables() {
    const PlayerData& data = record();
    bool gold = gold_mode();
    int64_t level = tap_rules::camp_tool_level(gold ? data.pickaxe_level : data.sword_level);
    tap_multiplier = get_tap_multiplier(level);
    reward_multiplier = get_reward_multiplier(level);
    auto_tap_multiplier = static_cast<double>(
        get_auto_tap_multiplier(gold ? data.pickaxe_auto_tap : data.sword_auto_tap));
    combo_multiplier =
        get_combo_fill_multiplier(gold ? data.pickaxe_combo_ease : data.sword_combo_ease);
    combo_.set_boost(
        get_combo_reward_multiplier(gold ? data.pickaxe_combo_boost : data.sword_combo_boost));
    CRITICAL_CHANCE = get_critical_chance(reward_multiplier);
    // A lit combo pays with the boost of the tool in hand, also right after a switch.
    combo_view_.show_boost(combo_);
    setUpRewardNumber();
}

void TapManager::setUpRewardNumber(double mod, bool cancel) {
    taps_until_reward =
        tap_rules::reward_threshold(tap_multiplier, mod, cancel, tier_hp_multiplier);
    reward_bar_->set_range(0.0, static_cast<double>(taps_until_reward));
    reward_bar_->set_value(static_cast<double>(taps_until_reward));
}

void TapManager::setupTierForBreakable(bool reset) {
    rental_waiting_ = false;
    PlayerData& data = record();
    bool gold = gold_mode();
    active_rental_qty = gold ? data.gleamore_rentals : data.dummy_rentals;
    int64_t& tier_field = gold ? data.gleamore_tier : data.dummy_tier;
    int64_t t = tier_field;
    const BreakableTierTable& tiers = utils_of(*this).breakable_upgrade_data;
    auto row = tiers.find(std::to_string(t - 1));
    // A tier with no rentals left is no rental: it would give permanent stronger targets.
    if (t <= 0 || reset || active_rental_qty <= 0 || row == tiers.end()) {
        qty_label_->hide();
        (gold ? gleamore : dummy) = gold ? "Gleamore_t1" : "Dummy_t1";
        explosion_string = gold ? "gleamoreExplosion_t1" : "DummyExplosion_t1";
        tier_exp_multiplier = 1.0;
        tier_hp_multiplier = 1.0;
        tier_field = 0;
        t = 0;
    } else {
        qty_label_->show();
        qty_label_->set_text(std::to_string(active_rental_qty) + "x");
        const BreakableTier& tier = row->second;
        (gold ? gleamore : dummy) = (gold ? "Gleamore" : "Dummy") + tier.sceneExtension;
        explosion_string = (gold ? "gleamoreExplosion" : "DummyExplosion") + tier.sceneExtension;
        tier_exp_multiplier = tier.xpMultiplier;
        tier_hp_multiplier = tier.hpMultiplier;
    }
    tier_treasure_odds_ = get_treasure_odds(treasure_rules::tier_offset(t));
    refresh_treasure_odds();
    reward_icon_->set_texture(
        world().image((gold ? "GLEAMORE_SHARD_ICON_" : "DUMMY_ICON_") + std::to_string(t + 1)));
    setUpRewardNumber();
}

void TapManager::spawn_target(const std::string& scene, bool ore) {
    std::unique_ptr<TapBreakable> target = instantiate_target(scene);
    const PlayerData& data = record();
    target->setup(this, static_cast<double>(taps_until_reward), explosion_string,
                  tap_rules::camp_tool_level(ore ? data.pickaxe_level : data.sword_level),
                  ore ? "PickaxeBullet" : "SwordBullet", ore);
    target->set_position(kTargetSpawn);
    tapper_target = add_child(std::move(target));
    target_life_ = tapper_target->life();
}

void TapManager::spawn_gleamore() {
    spawn_target(gleamore, true);
}

void TapManager::spawn_dummy() {
    spawn_target(dummy, false);
}

void TapManager::_unhandled_input(const InputEvent& event) {
    // Space and Enter tap the target where it rests, as a press there would: not while a
    // control (a shop, a panel) would have taken that press.
    if (event.is_key(Key::Space) || event.is_key(Key::Enter)) {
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
    int taps = event.type == InputType::MouseWheel ? std::max(1, std::abs(event.wheel_steps)) : 1;
    for (int i = 0; i < taps; ++i) {
        tap();
    }
}

void TapManager::tap() {
    ++record().total_camp_tap_count;
    double dmg = tap_rules::tap_damage(tap_multiplier, pup_tap_power);
    bool critical = tap_rules::is_critical(world().random().randf(), CRITICAL_CHANCE);
    if (critical) {
        dmg *= 2.0;
    }
    reward_count += dmg;
    if (reward_count >= static_cast<double>(taps_until_reward)) {
        break_target();
    }
    reward_bar_->set_value(static_cast<double>(taps_until_reward) - reward_count);
    user_tapped.emit(reward_count, dmg, critical);
    combo_.add_tap(combo_multiplier);
    combo_view_.show_value(combo_.value());
}

void TapManager::break_target() {
    // The payout belongs to the target that broke, even when its break ends the rental.
    const double broken_tier_payout = tier_exp_multiplier;
    if (world().random().randf() <= pup_odds) {
        spawn_power_up();
    }
    reward_count = 0.0;
    bar_filled.emit();
    // The target of a rental still waiting was not rented, so it uses up nothing.
    const bool new_rental = rental_waiting_;
    if (!new_rental) {
        count_rental();
    }
    if (chest_spawn) {
        treasure_reward();
        setupTierForBreakable();
    }
    if (world().random().randf() <= treasure_odds) {
        spawn_treasure_chest(2.0 * tap_multiplier);
        setUpRewardNumber(2.0 * tap_multiplier, true);
        chest_spawn = true;
    }
    double u = static_cast<double>(world().random().randi_range(120, 200)) / 100.0;
    experienceToAdd =
        tap_rules::break_payout(u, reward_multiplier, combo_.bonus(), broken_tier_payout);
    active_currency += experienceToAdd;
    active_total_currency += experienceToAdd;
    // Paid at once, chest or not: only the next rock or dummy waits while a chest is up.
    write_currency();
    if (new_rental) {
        setupTierForBreakable();
    }
    if (!chest_spawn) {
        if (gold_mode()) {
            spawn_gleamore();
        } else {
            spawn_dummy();
        }
        setUpRewardNumber();
    }
    show_pop_up(real_to_display_text(experienceToAdd), 0.2 + 0.005 * experienceToAdd,
                experienceToAdd, true);
}

void TapManager::count_rental() {
    if (active_rental_qty <= 0 || chest_spawn) {
        return;
    }
    --active_rental_qty;
    qty_label_->set_text(std::to_string(active_rental_qty) + "x");
    (gold_mode() ? record().gleamore_rentals : record().dummy_rentals) = active_rental_qty;
    if (active_rental_qty <= 0) {
        setupTierForBreakable(true);
    }
}

// A new player's first hundred gold buy the first upgrade: the Shop button says where.
void TapManager::point_at_the_shop_once() {
    FirstSteps& steps = master->first_steps;
    if (!steps.shop_due(record().gold)) {
        return;
    }
    steps.shop_shown = true;
    if (auto* shop = find_as<Control>("ShopsButton")) {
        pulse_for_attention(*shop, 3);
    }
}

void TapManager::write_currency() {
    PlayerData& data = record();
    WalletPanel* w = live_wallet();
    if (gold_mode()) {
        data.gold = active_currency;
        data.total_gold = active_total_currency;
        if (w) {
            w->update_gold(active_currency);
        }
        point_at_the_shop_once();
    } else {
        data.experience = active_currency;
        data.total_experience = active_total_currency;
        if (w) {
            w->update_exp(active_currency);
        }
    }
}

void TapManager::show_pop_up(const std::string& text, double size, double amount, bool customize) {
    auto pop = std::make_unique<TweenLabel>(Vec2{reward_bar_->size().x / 2.0, 110.0});
    if (customize) {
        pop->customize(size, amount);
    }
    pop->lbl->set_text(text);
    // Quick taps' pop-ups take turns at the middle, left and right of the bar instead of piling
    // up in one unreadable stack.
    constexpr double kPlaces[PopUpStack::kMostShown] = {0.0, -260.0, 260.0};
    const size_t place =
        pop_ups_.push(pop.get(), [](Node* old) { static_cast<TweenLabel*>(old)->leave_now(); });
    pop->lbl->set_position(pop->lbl->position() + Vec2{kPlaces[place], 0.0});
    reward_bar_->add_child(std::move(pop));
}

void TapManager::set_combo_value(double v) {
    combo_.set_value(v);
    combo_view_.show_value(combo_.value());
}

void TapManager::_process(double delta) {
    const Combo::Change change = combo_.drain(delta);
    combo_view_.follow(delta, combo_, change);
    auto_tap(delta);
}

void TapManager::auto_tap(double delta) {
    if (!auto_clock_.advance(delta, autoToggled)) {
        return;
    }
    experienceToAdd = world().random().randf_range(LOW_RANGE, HIGH_RANGE) * auto_tap_multiplier *
                      pup_time_is_money;
    active_currency += experienceToAdd;
    active_total_currency += experienceToAdd;
    write_currency();
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", experienceToAdd);
    show_pop_up(text, 0.0, 0.0, false);
}

void TapManager::update_currency_text_handler(double remainder) {
    if (gold_mode()) {
        active_currency = remainder;
    }
    if (WalletPanel* w = live_wallet()) {
        w->update_gold(remainder);
    }
}

void TapManager::update_current_currency_time_away() {
    const PlayerData& data = record();
    active_currency = gold_mode() ? data.gold : data.experience;
    active_total_currency = gold_mode() ? data.total_gold : data.total_experience;
    // The away panel pays both currencies, so both labels are refreshed.
    if (WalletPanel* w = live_wallet()) {
        w->update_gold(data.gold);
        w->update_exp(data.experience);
    }
}

void TapManager::update_range_text() {
    bool gold = gold_mode();
    const PlayerData& data = record();
    double m =
        static_cast<double>(gold ? data.pickaxe_auto_tap : data.sword_auto_tap) * pup_time_is_money;
    if (WalletPanel* w = live_wallet()) {
        w->update_auto_exp_range({gold ? "G" : "Xp", LOW_RANGE * m, HIGH_RANGE * m}, gold);
    }
}

void TapManager::reset_rewardsBar() {
    reward_count = 0.0;
    reward_bar_->set_value(reward_bar_->max_value());
}

void TapManager::switch_currency(bool to_gold) {
    // A payout still waiting in the balance is the old mode's; it goes into the record before
    // the balance is reloaded for the new mode.
    write_currency();
    parent_host->master_save();
    if (!target_life_.expired() && tapper_target) {
        tapper_target->queue_free();
    }
    tapper_target = nullptr;
    free_chest();
    chest_spawn = false;
    PlayerData& data = record();
    active_tool_level = tap_rules::camp_tool_level(to_gold ? data.pickaxe_level : data.sword_level);
    active_currency = to_gold ? data.gold : data.experience;
    active_total_currency = to_gold ? data.total_gold : data.total_experience;
    parent_host->currency_type =
        to_gold ? TapperMenu::CURRENCY_TYPE::GOLD : TapperMenu::CURRENCY_TYPE::EXP;
    set_player_data_variables();
    setupTierForBreakable();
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
    sfx_of(*this).play_button_pressed(gold_button_);
    toggle_gleamore();
    master->toggle_cave_and_camp_bg(true);
    xp_button_->set_disabled(false);
    gold_button_->set_disabled(true);
    music_of(*this).play_music("caves");
}

void TapManager::_on_toggle_exp_button_pressed() {
    sfx_of(*this).play_button_pressed(xp_button_);
    toggle_dummy();
    master->toggle_cave_and_camp_bg(false);
    xp_button_->set_disabled(true);
    gold_button_->set_disabled(false);
    music_of(*this).play_music("fields");
}

bool TapManager::storage_open() const {
    return inventoryInst && !inventory_life_.expired() && !inventoryInst->closing();
}

void TapManager::_on_inventory_button_pressed() {
    auto* button = find_as<TextureButton>("InventoryButton");
    sfx_of(*this).play_button_pressed(button);
    if (storage_open()) {
        inventory_close();
        return;
    }
    button->set_texture_normal(world().image("X_30_BUTTON_LONG_DEFAULT"));
    button->set_texture_pressed(world().image("X_30_BUTTON_LONG_PRESSED"));
    storage_covers(true);
    auto panel = std::make_unique<AllStorageComponent>();
    panel->setup(&record(), button, [this] { inventory_close(); });
    inventoryInst = panel.get();
    inventory_life_ = panel->life();
    master->spawn_to_top_ui_layer(std::move(panel));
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
    if (inventoryInst && !inventory_life_.expired()) {
        inventoryInst->disappear(false);
    }
}

void TapManager::_on_toggle_auto_gain_pressed() {
    sfx_of(*this).play_button_pressed(auto_button_);
    autoToggled = !autoToggled;
    refresh_auto_caption();
}

void TapManager::_on_grind_button_pressed() {
    sfx_of(*this).play_button_pressed(find_as<Control>("GrindButton"));
    master->spawn_to_top_ui_layer(std::make_unique<GrindScreen>());
}

}  // namespace gleam
