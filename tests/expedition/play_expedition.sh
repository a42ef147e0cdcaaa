#!/usr/bin/env bash
# Plays an expedition headless: a hero with potions sets out, watches five minutes, leaves for
# the Camp, comes back, reaches the end, is paid and opens the summary; screenshots of each step
# go to OUT (default: the scratch folder, removed at exit).
# Usage: play_expedition.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
# Without OUT the screenshots go with the rest of the scratch folder.
out="${2:-$data/screenshots}"
mkdir -p "$out"

cat >"$data/fresh.txt" <<SCRIPT
wait 0.5
close
SCRIPT
"$game" --headless --data-dir "$data" --seed 3 --clock 1800000000 --script "$data/fresh.txt" >/dev/null

python3 - "$data/save/PlayerData.json" <<'PY'
import json, sys
path = sys.argv[1]
record = json.load(open(path))
record.update(default_screen=1, expedition_count=4, health=12, endurance=8, power=9, luck=10,
              collector=6, avarice=5, awareness=4, perception=4, latest_gate_opened=1)
record["backpack"] = {
    "Health Potion": dict(object_name="Health Potion", effect_power=1, quantity=2, type="Potion"),
    "Power Potion": dict(object_name="Power Potion", effect_power=1, quantity=1, type="Potion"),
}
json.dump(record, open(path, "w"), indent=1)
PY

cat >"$data/play.txt" <<SCRIPT
wait 1.5
expect-text ExpeditionCountLabel Preparing for next expedition.
screenshot $out/1_ready.png
press StartExpeditionButton
wait 1
expect-text StartExpeditionLabel In Progress
screenshot $out/2_set_out.png
wait 300
screenshot $out/3_five_minutes.png
press StatusPanel/CampButton
wait 60
press StatusPanel/ExpeditionButton
wait 1.5
screenshot $out/4_back_from_camp.png
wait 300
expect-text StartExpeditionLabel Start Expedition
screenshot $out/5_paid.png
press StatusPanel/MainMenuButton
wait 1.5
press StatusPanel/ExpeditionScreenButton
wait 1.5
press ExpeditionSummaryButton
wait 0.5
screenshot $out/6_summary.png
close
SCRIPT
"$game" --headless --data-dir "$data" --seed 3 --clock 1800000100 --script "$data/play.txt"
echo "screenshots in $out"
