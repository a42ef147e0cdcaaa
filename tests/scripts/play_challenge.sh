#!/usr/bin/env bash
# Plays three challenge runs headless from the Camp: one that times out without a tap, one with a
# strong record and nine key items that climbs to the absolute limit, and one quit halfway. Checks
# the summaries on screen and the records in the save; leaves screenshots in OUT (default: the
# scratch folder, removed at exit).
# Usage: play_challenge.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/lib.sh"
# Without OUT the screenshots go with the rest of the scratch folder.
out="${2:-$work/screenshots}"
mkdir -p "$out"

# A record that opens the Camp, with the given fields and key items.
record() {
  local dir="$1" keys="$2" fields="$3"
  mkdir -p "$dir/save/backup"
  python3 - "$dir/save/PlayerData.json" "$keys" "$fields" <<'PY'
import json, sys
path, keys, fields = sys.argv[1], int(sys.argv[2]), json.loads(sys.argv[3])
# Last seen just after the simulated clock's start: no time away to pay on entry.
record = dict(format_version=1, default_screen=-1, first_time_opened=False, inventory={},
              last_seen="1767225610")
record.update(fields)
names = ["Ancient Key", "Slime Orb", "Orc Totem", "Sun Fragment", "Dwarf Mineral",
         "Golden Relic", "Crimson Ice", "Evil Effigy", "Demon Crest", "Gleamore Emblem", "Fuzzlet"]
for name in names[:keys]:
    record["inventory"][name] = dict(record_type="KeyItem", object_name=name, quantity=1,
                                     type="Key Item")
json.dump(record, open(path, "w"), indent=1)
PY
}


expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected $3, got $2"
    exit 1
  fi
}

start_run='wait 1
press ChallengeModeButton
wait 0.6'

# 1. Endurance 1, no key items, no taps: the time runs out at level 1.
record "$work/timeout" 0 '{"active_tapper_highscore": 4, "gold": 2.0}'
cat >"$work/timeout.txt" <<SCRIPT
$start_run
expect-text ChallengePanel/Details/TimeLimit Time limit: 00:13
expect-text ChallengePanel/Details/LevelLimit Level limit: 9
screenshot $out/offer.png
press YesBtn
wait 1.2
expect-text StatusPanel/TitleLabel Challenge Mode
wait 9
screenshot $out/timeout_urgent.png
wait 5
expect-text SummaryPanel/TotalTime Total Time: 00:13
expect-text SummaryPanel/TotalTaps Total Taps: 0
expect-text SummaryPanel/Regular/Label Best: 4
screenshot $out/timeout_summary.png
press CloseButton
wait 1.5
expect-text StatusPanel/TitleLabel Camp
close
SCRIPT
"$game" --headless --clock 1767225600 --seed 1 --data-dir "$work/timeout" --script "$work/timeout.txt"
expect "timeout: best" "$(field "$work/timeout/save/PlayerData.json" active_tapper_highscore)" 4
expect "timeout: floor" "$(field "$work/timeout/save/PlayerData.json" highest_floor_gold)" 1

# 2. A strong tool, 30 endurance and nine key items: every boss falls and the run ends at 91.
# Taps land below the summary's path so none of them closes it.
record "$work/limit" 9 '{"pickaxe_level": 10, "power": 60, "endurance": 30,
  "active_tapper_highscore": 91}'
{
  echo "$start_run"
  echo "press YesBtn"
  echo "wait 1.2"
  for i in $(seq 1 1400); do
    echo "tap 540 1500"
    if [ "$i" = 180 ]; then echo "screenshot $out/limit_boss.png"; fi
  done
  echo "wait 1"
  echo "expect-text SummaryPanel/Regular/Label CONGRATULATIONS!"
  echo "screenshot $out/limit_summary.png"
  echo "close"
} >"$work/limit.txt"
"$game" --headless --clock 1767225600 --seed 5 --data-dir "$work/limit" --script "$work/limit.txt"
expect "limit: floor" "$(field "$work/limit/save/PlayerData.json" highest_floor_gold)" 91
expect "limit: slabs" "$(field "$work/limit/save/PlayerData.json" 'inventory["Gleamore Slab"]["quantity"]')" 17
expect "limit: paid" "$(field "$work/limit/save/PlayerData.json" 'gold > 100')" True

# 3. One key item: past the first boss, then quit. The ore stays, the run's gold does not come.
record "$work/quit" 1 '{"pickaxe_level": 10, "power": 60, "endurance": 30, "gold": 50.0}'
{
  echo "$start_run"
  echo "press YesBtn"
  echo "wait 1.2"
  for _ in $(seq 1 40); do echo "tap 540 1500"; done
  echo "press QuitButton"
  echo "wait 0.6"
  echo "screenshot $out/quit_question.png"
  echo "press YesBtn"
  echo "wait 1.5"
  echo "expect-text StatusPanel/TitleLabel Camp"
  echo "screenshot $out/quit_camp.png"
  echo "close"
} >"$work/quit.txt"
"$game" --headless --clock 1767225600 --seed 3 --data-dir "$work/quit" --script "$work/quit.txt"
expect "quit: shards" "$(field "$work/quit/save/PlayerData.json" 'inventory["Gleamore Shard"]["quantity"]')" 1
expect "quit: best" "$(field "$work/quit/save/PlayerData.json" active_tapper_highscore)" 0
expect "quit: gold" "$(field "$work/quit/save/PlayerData.json" 'gold < 52')" True
echo "Screenshots in $out"
