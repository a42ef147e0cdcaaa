#pragma once

#include <cstdint>

namespace gleam {

class Control;
struct PlayerData;

// Which of a new player's first steps have been pointed at in this session: the Camp, then the
// Shop once the first hundred gold are in, then the Expedition. A record that was not new when
// the game started (or was replaced by a fresh one) belongs to a returning player, for whom
// nothing is pointed at. Kept by the root, not saved: a player who closes the game before a
// step has seen the game once and is no longer new.
struct FirstSteps {
    static constexpr double kShopGold = 100.0;

    bool new_player = false;
    bool camp_visited = false;
    bool shop_shown = false;
    bool expedition_shown = false;

    // The Camp button, from the first help's closing until the Camp is first opened.
    bool camp_due() const { return new_player && !camp_visited; }
    bool shop_due(double gold) const { return new_player && !shop_shown && gold >= kShopGold; }
    // The first Main Menu after the first Camp visit, while no expedition was ever set out on.
    bool expedition_due(const PlayerData& record) const;
};

// Swells and settles `button` around its centre, `beats` times (0: for as long as it lives), to
// draw the eye to it. Purely a look: the button's rectangle, and
// so what a press hits, stays as it is.
void pulse_for_attention(Control& button, int beats);

}  // namespace gleam
