#!/usr/bin/env bash
# Plays the settings and the trophy list headless on a save edited to hold progress and three
# waiting rewards: toggles every setting, collects the rewards, lets go of the delete
# confirmation early, then holds it for the full three seconds. Leaves screenshots of each step
# in OUT (default: the scratch folder, removed at exit) and checks the save files after each part.
# Usage: play_settings.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
# Without OUT the screenshots go with the rest of the scratch folder.
out="${2:-$data/screenshots}"
mkdir -p "$out"
clock=1767225600

printf 'wait 0.1\nclose\n' >"$data/first.txt"
"$game" --headless --data-dir "$data" --clock "$clock" --script "$data/first.txt"

python3 - "$data/save/PlayerData.json" "$clock" <<'PY'
import json, sys
path, clock = sys.argv[1], sys.argv[2]
record = json.load(open(path))
record.update(first_time_opened=False, last_seen=str(int(clock) + 10), gold=4321.0, health=3,
              total_camp_tap_count=150, has_rewards_to_collect=True)
for category, key in [("2Expedition", "0030_Rise Above Monsters"), ("1Camp", "0120_Captain Toad")]:
    record["achievements"][category][key].update(achieved=True, date_unlocked="12/24/2026")
json.dump(record, open(path, "w"), indent=1)
PY

cat >"$data/settings.txt" <<SCRIPT
wait 1.5
screenshot $out/01_menu_with_unlock_toast.png
press ButtonsNode/SettingsButton
wait 0.3
screenshot $out/02_settings.png
press BtnToggleParallax
press MusicButton
press SfxButton
press DefaultScreenControl/Expn
press NumberNotationControl/Engineering
wait 0.3
expect-text WalletPanel/MidLabel  : 4.32e3
screenshot $out/03_settings_toggled.png
press MusicButton
press DefaultScreenControl/Main
press TrophyButton
wait 0.3
expect-text CountLabel Unlocked: 4 / 55
screenshot $out/04_trophies_waiting.png
press CollectRewardsButton
wait 0.6
screenshot $out/05_trophies_collected.png
wait 2.5
press TrophyButton
press DataButton
wait 0.3
screenshot $out/06_delete_question.png
hold YesButton 1.5
screenshot $out/07_wipe_half_held.png
press NoButton
press DataButton
hold YesButton 2.9
wait 1
screenshot $out/08_let_go_at_2_9.png
close
SCRIPT
"$game" --headless --data-dir "$data" --clock "$clock" --script "$data/settings.txt"

python3 - "$data/save/PlayerData.json" <<'PY'
import json, sys
record = json.load(open(sys.argv[1]))
camp = record["achievements"]["1Camp"]
assert record["gold"] == 4321.0 and record["experience"] == 21000.0, (record["gold"], record["experience"])
assert camp["0000_100 Taps"]["reward_collected"] and not record["has_rewards_to_collect"]
assert not record["parallaxToggled"] and not record["is_muted"] and record["default_screen"] == 0
assert record["number_notation"] == 2, record["number_notation"]
PY

cat >"$data/delete.txt" <<SCRIPT
wait 1.5
press ButtonsNode/SettingsButton
press DataButton
hold YesButton 3
screenshot $out/09_covered_and_reset.png
wait 1
expect-text AvailableSpaceLabel Available Space: 1
screenshot $out/10_fresh_main_menu.png
close
SCRIPT
"$game" --headless --data-dir "$data" --clock "$clock" --script "$data/delete.txt"

python3 - "$data/save/PlayerData.json" "$data/save/backup/PlayerData.json" <<'PY'
import json, sys
for path in sys.argv[1:]:
    record = json.load(open(path))
    assert record["gold"] == 0.0 and record["health"] == 1 and record["total_camp_tap_count"] == 0, path
    assert record["parallaxToggled"] and not record["is_muted"] and record["default_screen"] == 0, path
    assert record["number_notation"] == 0, path
PY
echo "screenshots in $out"
