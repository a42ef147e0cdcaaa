#pragma once

namespace gleam {

class ArtRegistry;

// The tiers and bosses a challenge run climbs through.
inline constexpr int kChallengeTiers = 9;

// The challenge run's pictures, all x6 unless noted:
//   CHALLENGE_ROCK_<n>, CHALLENGE_DUMMY_<n> (n = 1..9): the level targets, 48 x 48 frames, and
//   GLEAMORE_BOSS_<k>, DUMMY_BOSS_<k> (k = 1..9): the bosses, 64 x 64 frames; each a sheet of
//       three crack stages in a row (frame 0 intact);
//   BOSS_GLEAMORE_ICON_<k>, BOSS_DUMMY_ICON_BAR_<k>: the bosses' reward bar icons (16 x 16);
//   HOURGLASS_ICON (16 x 16): the countdown's icon;
//   CHALLENGE_PILLAR, CHALLENGE_BANNER_POLE (24 x 118): the arena's torch posts;
//   CHALLENGE_DAIS (84 x 22): the stone the targets stand on;
//   KEY_ITEM_SLOTS (83 x 12 frames, x4): nine key slots, ten frames in a column, frame n with n
//       of them filled.
void add_challenge_art(ArtRegistry& art);

}  // namespace gleam
