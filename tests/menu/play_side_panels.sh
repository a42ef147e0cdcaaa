#!/usr/bin/env bash
# Plays the Main Menu's side panels headless and leaves a screenshot of each in OUT (default: the
# scratch folder, removed at exit): the nine help pages, the statistics (top and scrolled to the
# end), support, community with the secret message, the secret panel, and every tab of both
# debug panels.
# Usage: play_side_panels.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
# Without OUT the screenshots go with the rest of the scratch folder.
out="${2:-$data/screenshots}"
mkdir -p "$out"

{
  echo "wait 1.5"
  for page in 1 2 3 4 5 6 7 8; do
    echo "screenshot $out/help_$page.png"
    echo "press NextPageButton"
  done
  echo "expect-text PageNumberLabel 9 / 9"
  echo "screenshot $out/help_9.png"
  echo "close"
} >"$data/help.txt"
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/help.txt"

python3 - "$data/save/PlayerData.json" <<'PY'
import json, sys
path = sys.argv[1]
record = json.load(open(path))
record.update(expedition_count=4, longest_expedition=12, total_experience=1250000.5,
              total_insight=321, total_gold=98765.4321, latest_gate_opened=7, sword_level=4,
              pickaxe_level=12, total_time_played=90061, total_expedition_time=43261,
              total_potions_consumed=9, monsters_defeated=130, defeated_by_monsters=2,
              total_dummies_destroyed=1500, total_gleamore_destroyed=2200,
              last_seen="1767225610.0")
json.dump(record, open(path, "w"), indent=1)
PY

cat >"$data/panels.txt" <<SCRIPT
wait 1.5
press ButtonsNode/PlayerStatsButton
wait 0.5
expect-text TotalTimePlayedLabel Total Time Played: 25h:01m:01s
screenshot $out/stats_top.png
wheel 540 700 -12
wait 0.2
screenshot $out/stats_end.png
press ButtonsNode/PlayerStatsButton
press ButtonsNode/BrambleguardButton
wait 0.2
screenshot $out/support.png
press ButtonsNode/BrambleguardButton
press ButtonsNode/DiscordButton
SCRIPT
for _ in 1 2 3 4 5; do echo "press SecretButton" >>"$data/panels.txt"; done
echo "wait 0.2" >>"$data/panels.txt"
echo "screenshot $out/community.png" >>"$data/panels.txt"
for _ in 1 2 3 4 5; do echo "press SecretMenuButton" >>"$data/panels.txt"; done
cat >>"$data/panels.txt" <<SCRIPT
press SuperSecretButton
wait 0.2
screenshot $out/secret.png
press SecretCloseButton
wait 3
screenshot $out/secret_paid.png
press ButtonsNode/DiscordButton
SCRIPT
for _ in 1 2 3 4 5 6 7; do echo "press ShowDebugButton" >>"$data/panels.txt"; done
echo "press EnableDebugButton" >>"$data/panels.txt"
for tab in Attributes Traits Tools Wallet Offline; do
  echo "press DebugPanel/${tab}Button" >>"$data/panels.txt"
  echo "wait 0.2" >>"$data/panels.txt"
  echo "screenshot $out/debug_$tab.png" >>"$data/panels.txt"
done
echo "press InventoryButton" >>"$data/panels.txt"
for tab in Building Gleamore Ingredient Potion KeyItem; do
  echo "press DebugItemGeneratorPanel/${tab}Button" >>"$data/panels.txt"
  echo "wait 0.2" >>"$data/panels.txt"
  echo "screenshot $out/items_$tab.png" >>"$data/panels.txt"
done
echo "close" >>"$data/panels.txt"
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/panels.txt" >/dev/null
echo "screenshots in $out"
