/*
 * Runs one timed challenge in which taps wear down a target, each broken target raises the level
 * and adds to the earnings, and the run ends when time is up or the level limit is reached. setUp
 * must come before the node enters the tree, because the layout is built from its values; _ready
 * then loads the tool factors and spawns the first target. A tap flows through tap into
 * break_target, which prepares the next target. Both endings meet in countdownFinished, which
 * pays, shows the summary and saves, while expedition_is_active turns later taps and ticks away.
 */
#include "game/challenge/active_expedition_manager.h"

#include "engine/canvas/animation_player.h"
#include "engine/canvas/particles.h"
#include "engine/canvas/sprite.h"
#include "engine/timer.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/camp/tapper_menu.h"
#include "game/camp/tween_label.h"
#include "game/challenge/challenge_countdown.h"
#include "game/challenge/challenge_scenery.h"
#include "game/challenge/challenge_target.h"
#include "game/challenge/summary_panel.h"
#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "game/core/wallet_panel.h"

namespace gleam {
namespace {

using challenge_rules::CURRENT_LIMIT;

constexpr Rect2 kRewardBar{{190.0, 476.0}, {700.0, 64.0}};
constexpr Rect2 kBossBanner{{0.0, 400.0}, {1080.0, 66.0}};

// Layout constants are in screen coordinates, but the run itself sits at kOrigin, so children need
// that offset taken off.
Rect2 in_run(Rect2 screen) {
    return {screen.position - ActiveExpeditionManager::kOrigin, screen.size};
}

}  // namespace

ActiveExpeditionManager::ActiveExpeditionManager() : ChallengeRun("ActiveExpeditionManager") {
    set_position(kOrigin);
    set_size({kCanvasWidth, kCanvasHeight - kOrigin.y});
    set_process_unhandled_input(true);
}

ActiveExpeditionManager::~ActiveExpeditionManager() = default;

void ActiveExpeditionManager::setUp(const ChallengeRunSetup& setup) {
    host = setup.host;
    set_master(setup.root);
    total_time = setup.run_time;
    timer = total_time;
    levelLimit = setup.level_limit;
    // A run without a host counts as a cave run and pays gold.
    in_caves = !host || host->currency_type() == TapperMenu::CURRENCY_TYPE::GOLD;
    type = in_caves ? "gold" : "exp";
    time_up_ = setup.time_up;
    // Connected only when a callback was given, because calling an empty std::function throws.
    if (time_up_) {
        timeIsUp.connect(this, [this] { time_up_(); });
    }
}

PlayerData& ActiveExpeditionManager::record() const {
    return master()->player_data;
}

WalletPanel* ActiveExpeditionManager::live_wallet() const {
    // The wallet bar is spawned through the utils and may be freed before the run, so the raw
    // pointer is used only while its life token holds.
    return wallet_life_.expired() ? nullptr : wallet;
}

void ActiveExpeditionManager::_enter_tree() {
    build_layout();
}

void ActiveExpeditionManager::build_layout() {
    make_child<ChallengeScenery>(in_caves)->set_position(-kOrigin);
    countdown_ = make_child<ChallengeCountdown>();
    countdown_->set_position(ChallengeCountdown::kRect.position - kOrigin);
    countdown_->show_time(total_time);
    boss_banner_ = make_child<Label>("BossBanner");
    boss_banner_->set_rect(in_run(kBossBanner));
    boss_banner_->set_font_size(60);
    boss_banner_->set_bold(true);
    boss_banner_->set_align(HAlign::Center);
    boss_banner_->set_color(pal::RED_LIGHT);
    boss_banner_->hide();

    reward_bar_ = make_child<ProgressBar>("RewardProgressBar");
    reward_bar_->set_rect(in_run(kRewardBar));
    reward_bar_->set_colors({0.1f, 0.06f, 0.12f, 0.92f}, {0.93f, 0.27f, 0.3f, 1.0f});
    reward_icon_ =
        add_picture(*reward_bar_, "icon", {{-118.0, -16.0}, {96.0, 96.0}}, nullptr, Stretch::Scale);
    build_combo_bar();
    timer_node_ = make_child<Timer>("Timer", 1.0, false);
    timer_node_->timeout.connect(this, [this] { _on_timer_timeout(); });
}

void ActiveExpeditionManager::_ready() {
    set_combo_value(0.0);
    challenge_rules::ToolFactors f = challenge_rules::tool_factors(record(), in_caves);
    tap_multiplier = f.tap_multiplier;
    reward_multiplier = f.reward_multiplier;
    combo_multiplier = f.combo_multiplier;
    combo_.set_boost(f.combo_boost);
    CRITICAL_CHANCE = f.critical_chance;
    tool_level_ = f.tool_level;
    setUpRewardNumber();
    setupTierForBreakable(true);
    // Needs the hit points, boss flag and look that the two calls above have settled.
    spawn_target();
    wallet = utils_of(*this).spawn_wallet_bar();
    wallet_life_ = wallet->life();
    wallet->update_stage(levelCounter);
    wallet->update_time(challenge_rules::format_time_label(total_time));
    wallet->update_taps(total_taps);
    music_of(*this).play_music("battle");
    timer_node_->start();
    set_process(true);
}

void ActiveExpeditionManager::_exit_tree() {
    // This bar was not made as a child of the run here, so the run removes it on leaving.
    if (WalletPanel* w = live_wallet(); w && w->is_inside_tree()) {
        w->queue_free();
    }
    if (!master()) {
        return;
    }
    master()->save_game();
    // Leaving in the middle of a boss fight would otherwise keep the boss background on.
    if (is_boss) {
        master()->toggle_boss_background(false, true);
    }
}

void ActiveExpeditionManager::setUpRewardNumber() {
    challenge_rules::LevelSetup level = challenge_rules::level_setup(levelCounter, stage);
    is_boss = level.is_boss;
    // This method and setupTierForBreakable call each other. The chain stops because the other one
    // calls back only for a look that is not a boss's, so target_look must report a boss whenever
    // level_setup does, or the two would recurse without end.
    if (is_boss) {
        setupTierForBreakable();
    }
    stage = level.stage;
    taps_until_reward = level.hit_points;
    reward_bar_->set_range(0.0, static_cast<double>(taps_until_reward));
    // The bar starts full and empties as damage adds up.
    reward_bar_->set_value(static_cast<double>(taps_until_reward));
    boss_banner_->set_visible(is_boss);
    boss_banner_->set_text("BOSS " + std::to_string(stage));
    if (master()) {
        master()->toggle_boss_background(is_boss, in_caves);
    }
}

void ActiveExpeditionManager::setupTierForBreakable(bool reset) {
    look_ = challenge_rules::target_look(levelCounter, stage, in_caves, reset);
    explosion_string = look_.explosion;
    // The tier after the last boss is named but never fought: the run ends before it shows.
    if (challenge_rules::look_exists(look_)) {
        reward_icon_->set_texture(world().image(look_.icon));
    }
    if (!look_.boss) {
        setUpRewardNumber();
    }
}

void ActiveExpeditionManager::spawn_target() {
    auto target = std::make_unique<ChallengeTarget>(look_.target, look_.picture, is_boss);
    target->setup(this, static_cast<double>(taps_until_reward), explosion_string, tool_level_,
                  in_caves ? "PickaxeBullet" : "SwordBullet", in_caves, is_boss);
    // Position is set before the target joins the tree, so it is already in place when it enters.
    target->set_position(kTargetSpawn);
    tapper_target = add_child(std::move(target));
}

void ActiveExpeditionManager::_unhandled_input(const InputEvent& event) {
    // Only the press counts, so that a click and its release make one tap.
    if (event.type == InputType::MouseButton && event.pressed) {
        tap();
    }
}

void ActiveExpeditionManager::tap() {
    if (!expedition_is_active) {
        return;
    }
    ++total_taps;
    if (WalletPanel* w = live_wallet()) {
        w->update_taps(total_taps);
    }
    // Taken before this tap feeds the combo, so it reflects earlier taps only. It raises the
    // reward for a break, not the damage: a lit combo with boost 2 gives 2.2.
    combo_bonus = combo_.lit() ? 1.1 * combo_.boost() : 1.0;
    auto dmg = static_cast<double>(challenge_rules::tap_damage(tap_multiplier, record().power));
    // CRITICAL_CHANCE is the threshold a draw must exceed, so 0.95 means about one critical tap in
    // twenty, and a lower value means more of them.
    bool critical = world().random().randf() > CRITICAL_CHANCE;
    if (critical) {
        dmg *= 2.0;
    }
    reward_count += dmg;
    // Surplus damage is lost: with 100 hit points, 95 dealt and a tap of 10, the next target still
    // starts at 0.
    if (reward_count >= static_cast<double>(taps_until_reward)) {
        break_target();
        // The break may have reached the level limit and ended the run; bar, signal and combo are
        // then left alone.
        if (!expedition_is_active) {
            return;
        }
    }
    reward_bar_->set_value(static_cast<double>(taps_until_reward) - reward_count);
    // On a breaking tap this goes out after the next target has been spawned, with 0 damage so
    // far.
    user_tapped.emit(reward_count, dmg, critical);
    combo_.add_tap(combo_multiplier);
    combo_view_.show_value(combo_.value());
}

void ActiveExpeditionManager::break_target() {
    bool was_boss = is_boss;
    ++levelCounter;
    // Sent before the next target exists, so the new one cannot take the signal for its own end.
    bar_filled.emit();
    reward_count = 0.0;
    double u = world().random().randf_range(1.2, 2.0);
    // Uses the stage of the target just broken; the setup calls further down may move it on.
    experienceToAdd = challenge_rules::break_reward(u, reward_multiplier, combo_bonus, stage);
    experienceCounter += experienceToAdd;
    if (WalletPanel* w = live_wallet()) {
        w->update_stage(levelCounter);
    }
    if (was_boss) {
        // Boss loot depends on the stage as well, so it is paid before the next tier is set up.
        reward_resources();
        setupTierForBreakable();
    }
    show_pop_up(experienceToAdd);
    // Checked before spawning, so no new target appears behind the summary.
    if (challenge_rules::limit_reached(levelCounter, levelLimit)) {
        limitReached = true;
        countdownFinished();
        return;
    }
    setUpRewardNumber();
    spawn_target();
}

void ActiveExpeditionManager::reward_resources() {
    challenge_rules::pay_boss_loot(record(), utils_of(*this).active_expedition_reward_info,
                                   in_caves, stage);
    // Boss loot is the player's at once, whatever becomes of the run.
    master()->save_game();
}

void ActiveExpeditionManager::show_pop_up(double reward) {
    auto pop = std::make_unique<TweenLabel>(Vec2{reward_bar_->size().x / 2.0, 110.0});
    // The text grows with the reward: 20 gives a scale of 0.3.
    pop->customize(0.2 + reward * 0.005, reward);
    pop->lbl->set_text(real_to_display_text(reward));
    reward_bar_->add_child(std::move(pop));
}

void ActiveExpeditionManager::countdownFinished() {
    if (!expedition_is_active) {
        return;
    }
    timer_node_->stop();
    // Cleared before the signal goes out, so a listener that taps or tries to end the run again is
    // turned away and the pay is given once.
    expedition_is_active = false;
    timeIsUp.emit();
    PlayerData& data = record();
    // Read before the payment, which receives the same record and this run's level, so that the
    // summary shows the score from before the run.
    int64_t saved_highscore = data.active_tapper_highscore;
    challenge_rules::pay_finished_run(data, in_caves, experienceCounter, levelCounter);

    auto panel = std::make_unique<SummaryPanel>();
    SummaryPanel::Setup summary;
    summary.timeElapsed = challenge_rules::run_time_shown(total_time, timer, limitReached);
    summary.total_xp = experienceCounter;
    summary.total_taps = total_taps;
    summary.expedition_score = levelCounter;
    summary.prev_highscore = saved_highscore;
    summary.currency = in_caves ? "GOLD: " : "XP: ";
    summary.limitReached = limitReached;
    // The callback captures the host pointer and not the run, so it does not need the run to be
    // alive when it is called; the camp must be.
    TapperMenu* camp = host;
    summary.myCallable = [camp] {
        if (camp) {
            camp->toggleMode();
        }
    };
    panel->setUp(summary);
    summary_ = add_child(std::move(panel));

    // The loader prefers the main file: a crash while the summary shows must not lose the pay.
    master()->save_game();
    master()->save_backup_game();
}

void ActiveExpeditionManager::_on_timer_timeout() {
    if (!expedition_is_active) {
        return;
    }
    --timer;
    // The displayed time stops at 0 even if the counter falls below it.
    std::string text = challenge_rules::format_time_label(std::max<int64_t>(timer, 0));
    if (WalletPanel* w = live_wallet()) {
        w->update_time(text);
    }
    countdown_->show_time(std::max<int64_t>(timer, 0));
    // The final tick ends the run instead of pulsing the wallet; the pulse belongs to the urgent
    // seconds before it.
    if (timer <= 0) {
        countdownFinished();
    } else if (timer <= challenge_rules::kUrgentSeconds) {
        if (WalletPanel* w = live_wallet()) {
            w->midPulse();
        }
    }
}

}  // namespace gleam
