/*
 * Plays the game in a headless harness with random inputs and checks that the player record stays
 * within its rules. play_monkey writes the starting record to a temporary save, boots the real
 * root node on it, and before each input gathers the buttons and scroll areas then on screen. One
 * generator, seeded by the caller, chooses each input, while broken_rule compares the live record
 * with a copy taken just after boot. Without a failure the run ends by saving and loading the file
 * back. Since the input count never affects the random draws, a shorter run repeats the beginning
 * of a longer one.
 */
#include "tests/monkey/monkey_player.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/scroll_container.h"
#include "game/art/art_registry.h"
#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/services.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/menu/secret_rules.h"
#include "game/screens/game_screens.h"
#include "platform/headless/harness.h"
#include "tests/core/short_tracks.h"

namespace gleam::testing {

namespace {

// The debug panels change the record by hand, past every rule the monkey checks.
bool is_debug_control(const Node& node) {
    // Matching the whole path, not just the node's own name, also excludes a plainly named button
    // that sits below a debug node.
    return node.path().find("Debug") != std::string::npos;
}

// Walks the tree depth first and appends to both lists. The pointers are good only until the tree
// changes, so the caller collects again before each input.
void collect(Node& node, std::vector<Control*>& buttons, std::vector<Control*>& scrolls) {
    for (Node* child : node.children()) {
        if (auto* control = dynamic_cast<Control*>(child)) {
            if (!control->is_visible_in_tree()) {
                // Skips the whole subtree of a hidden control, not just the control itself. Nodes
                // that are not controls are still descended into, as they may hold visible ones.
                continue;
            }
            if (auto* button = dynamic_cast<BaseButton*>(control);
                button && !button->is_disabled() && !is_debug_control(*button)) {
                buttons.push_back(button);
            } else if (dynamic_cast<ScrollContainer*>(control)) {
                scrolls.push_back(control);
            }
        }
        collect(*child, buttons, scrolls);
    }
}

Vec2 centre(const Control& c) {
    const Rect2 r = c.global_rect();
    return {r.position.x + r.size.x / 2.0, r.position.y + r.size.y / 2.0};
}

// The finiteness test is needed because NaN compares false with everything and would pass `v <
// 0.0`. Negative zero passes, which the "zeros" record relies on for its experience.
bool bad_amount(double v) {
    return !std::isfinite(v) || v < 0.0;
}

// What the one-time rewards can add to a wallet without raising its lifetime total: the secret
// panel's reward and every achievement reward not yet collected.
struct OneTimeRewards {
    double gold = 0.0;
    double experience = 0.0;
};

OneTimeRewards one_time_rewards(const PlayerData& start) {
    // The reward is paid into a copy and measured as a difference, so its amounts are not repeated
    // here and `start` stays untouched.
    PlayerData probe = start;
    pay_secret_reward(probe);
    OneTimeRewards rewards{probe.gold - start.gold, probe.experience - start.experience};
    for (const auto& [category, entries] : start.achievements) {
        for (const auto& [key, entry] : entries) {
            // Rewards already collected are in the starting wallet, and the bound adds that wallet
            // separately, so counting them here would loosen it. Any currency not named "Gold"
            // counts as experience.
            if (entry.reward_collected || entry.reward.type != "Currency") {
                continue;
            }
            (entry.reward.name == "Gold" ? rewards.gold : rewards.experience) +=
                static_cast<double>(entry.reward.quantity);
        }
    }
    return rewards;
}

// The rules every reachable record keeps; empty when they hold.
std::string broken_rule(const PlayerData& r, const PlayerData& start) {
    // Each broken rule adds its own clause, so one failure line can name several at once.
    std::ostringstream out;
    for (const auto& [name, v] : {std::pair{"gold", r.gold},
                                  {"experience", r.experience},
                                  {"total_gold", r.total_gold},
                                  {"total_experience", r.total_experience}}) {
        if (bad_amount(v)) {
            out << name << " is " << v << "; ";
        }
    }
    if (r.insight < 0) {
        out << "insight is " << r.insight << "; ";
    }
    // Resets give a fresh record, whose wallet is empty and so within both bounds too.
    const OneTimeRewards once = one_time_rewards(start);
    // The starting wallet is added on top of the lifetime total, so the bound is loose for a rich
    // start: 25,000 gold with a total of 25,000 allows 50,000 plus rewards before anything is
    // earned. The 1e-6 absorbs rounding in the sums.
    if (r.gold > r.total_gold + start.gold + once.gold + 1e-6) {
        out << "gold " << r.gold << " exceeds total_gold " << r.total_gold
            << " + start + one-time rewards; ";
    }
    if (r.experience > r.total_experience + start.experience + once.experience + 1e-6) {
        out << "experience " << r.experience
            << " exceeds total_experience + start + one-time rewards; ";
    }
    for (const ItemStorage* storage : {&r.inventory, &r.backpack}) {
        for (const auto& [name, item] : *storage) {
            // An emptied stack has to be removed from its storage; an entry left at zero counts as
            // broken.
            if (item_quantity(item) < 1) {
                out << name << " has quantity " << item_quantity(item) << "; ";
            }
        }
    }
    // Negative space is treated as none, so an empty backpack still passes.
    if (r.check_size(r.backpack) > std::max<int64_t>(r.backpack_space, 0)) {
        out << "backpack holds " << r.check_size(r.backpack) << " in space " << r.backpack_space
            << "; ";
    }
    return out.str();
}

}  // namespace

MonkeyRun play_monkey(const MonkeyRecord& start, uint64_t seed, int64_t inputs) {
    // The process id keeps test processes running side by side apart. Runs with the same seed in
    // one process share this path, so whatever an earlier one left is removed first and they must
    // not overlap.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("gleamore-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    write_file_atomically(dir / "save" / "PlayerData.json", encode_player_data(start.record));

    MonkeyRun run;
    {
        // The game lives inside this block so that it is torn down before its directory is deleted
        // below.
        Harness h;
        ArtRegistry art;
        TextCache text(h.world().fonts());
        GuiRouter router(text);
        h.world().set_data_dir(dir.string());
        h.world().set_image_provider([&art](std::string_view n) { return art.get(n); });
        // The game's own randomness gets the seed as well as the monkey's generator below; with
        // only one of them fixed, a failure would not replay.
        h.world().random().fix_seed(seed);
        h.tree().set_input_router(&router);
        install_services(h.root());
        music_of(h.root()).use_track_renderer(short_track);
        auto* root = h.add(std::make_unique<MasterNode>(game_screens()));
        h.run_for(1.5);

        std::mt19937_64 rng(seed);
        auto chance = [&](double p) {
            return std::uniform_real_distribution<double>(0, 1)(rng) < p;
        };
        // Needs n of at least 1, as `n - 1` would wrap round at zero. Callers check for an empty
        // list first.
        auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
        auto any_point = [&] {
            return Vec2{std::uniform_real_distribution<double>(0, kCanvasWidth)(rng),
                        std::uniform_real_distribution<double>(0, kCanvasHeight)(rng)};
        };
        auto tap_at = [&](Vec2 at) {
            h.tree().push_input(InputEvent::mouse_button(at, true));
            h.tree().push_input(InputEvent::mouse_button(at, false));
            h.step();
        };
        // Taken from the running game rather than from `start.record`, so anything that loading
        // and the first 1.5 seconds changed belongs to the baseline.
        const PlayerData start_record = root->player_data;

        for (int64_t i = 1; i <= inputs && !run.failure; ++i) {
            std::vector<Control*> buttons, scrolls;
            collect(h.root(), buttons, scrolls);
            const double roll = std::uniform_real_distribution<double>(0, 1)(rng);
            // The bands give 70% presses, 10% taps, 4% wheel, 3% holds, 2% drags, 3% pauses, 3%
            // clock jumps and 5% waits. With no button on screen, a press falls through to a tap
            // anywhere and a hold to a drag.
            if (roll < 0.70 && !buttons.empty()) {
                Control* target = buttons[pick(buttons.size())];
                const Vec2 at = centre(*target);
                // A button covered at its centre is left alone. The input is still used up,
                // without a step, so `presses` can be well below the number of press rolls.
                if (router.control_at(h.root(), at) == target) {
                    tap_at(at);
                    ++run.presses;
                }
            } else if (roll < 0.80) {
                tap_at(any_point());
            } else if (roll < 0.84) {
                const Vec2 at =
                    scrolls.empty() ? any_point() : centre(*scrolls[pick(scrolls.size())]);
                h.tree().push_input(InputEvent::wheel(at, chance(0.5) ? 3 : -3));
                h.step();
            } else if (roll < 0.87 && !buttons.empty()) {
                // Unlike a press, a hold does not ask what is on top, so it may land on whatever
                // covers the button.
                const Vec2 at = centre(*buttons[pick(buttons.size())]);
                h.tree().push_input(InputEvent::mouse_button(at, true));
                h.run_for(std::uniform_real_distribution<double>(0.2, 4.0)(rng));
                h.tree().push_input(InputEvent::mouse_button(at, false));
                h.step();
            } else if (roll < 0.89) {
                const Vec2 from = any_point();
                h.tree().push_input(InputEvent::mouse_button(from, true));
                // Ten moves of 40 units, one per step, end 400 above the start, where the release
                // follows. The path may leave the canvas: from y = 100 it ends at -300.
                for (int s = 1; s <= 10; ++s) {
                    h.tree().push_input(InputEvent::motion({from.x, from.y - 40.0 * s}, true));
                    h.step();
                }
                h.tree().push_input(InputEvent::mouse_button({from.x, from.y - 400.0}, false));
                h.step();
            } else if (roll < 0.92) {
                const bool phone = chance(0.5);
                h.world().app_events.emit(phone ? AppEvent::Paused : AppEvent::FocusOut);
                // Up to two hours pass with no frame stepped, so the game meets the whole gap at
                // once when it returns.
                h.clock().advance(std::uniform_real_distribution<double>(0, 7200)(rng));
                h.world().app_events.emit(phone ? AppEvent::Resumed : AppEvent::FocusIn);
                h.step();
            } else if (roll < 0.95) {
                // The wall clock jumps, as a player changing the system time would make it.
                h.clock().advance(std::uniform_real_distribution<double>(-86400, 86400)(rng));
                h.step();
            } else {
                h.run_for(std::uniform_real_distribution<double>(0.1, 90.0)(rng));
            }
            // Kept as a running peak after each input, so a spike between two checks is still
            // reported at the next one.
            run.most_nodes = std::max(run.most_nodes, h.tree().node_count());

            // The count reported is that of the check, not of the guilty input: a rule broken at
            // input 260 and still broken later shows up as 500. Checking at the last input too
            // lets a shortened run judge its exact end.
            if (i % 250 == 0 || i == inputs) {
                std::string broken = broken_rule(root->player_data, start_record);
                if (run.most_nodes > kMonkeyNodeLimit) {
                    broken += "live nodes reached " + std::to_string(run.most_nodes) + "; ";
                }
                if (!broken.empty()) {
                    run.failure = MonkeyFailure{i, broken};
                }
            }
        }
        if (!run.failure) {
            // Runs even with zero inputs, so that case still tests the save's round trip. A load
            // that succeeds only through a repair counts as a failure, and the first repair is
            // quoted.
            root->save_game();
            LoadResult loaded = load_player_data_file(dir / "save" / "PlayerData.json");
            if (loaded.status != LoadStatus::Loaded) {
                run.failure = MonkeyFailure{inputs, "the save does not load: " + loaded.reason};
            } else if (!loaded.repairs.empty()) {
                run.failure = MonkeyFailure{
                    inputs, "the save loads with a repair: " + loaded.repairs.front()};
            }
        }
    }
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace gleam::testing
