#!/usr/bin/env bash
# Plays the Main Menu headless: a first start, then a save edited to hold experience, insight and
# potions; buys a level up to a closed gate, packs potions until the backpack is full, opens the
# all-items list, and leaves screenshots of each step in OUT (without OUT they are removed at the
# end, as under CTest).
# Usage: play_main_menu.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
out="${2:-$data/screenshots}"
mkdir -p "$out"

cat >"$data/fresh.txt" <<SCRIPT
wait 1.5
expect-text AvailableSpaceLabel Available Space: 1
screenshot $out/fresh_menu.png
close
SCRIPT
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/fresh.txt"

edit_record "$data/save/PlayerData.json" <<'PY'
record.update(last_seen="1767225610", experience=2000.0, insight=20, health=2, health_experience_price=174,
              power=10, power_experience_price=3154, luck=60, luck_gate=True, backpack_space=2)
record["inventory"] = dict([
    item("Health Potion", "Potion", 3, effect_power=1),
    item("Endurance Potion", "Potion", 2, effect_power=1),
    item("Power Potion", "Potion", 1, effect_power=1),
    item("Wood", "Building Material", 5),
    item("Gleamore Shard", "Gleamore", 2, size="Small"),
    item("Ancient Key", "Key Item", 1),
])
PY

cat >"$data/play.txt" <<SCRIPT
wait 1.5
expect-text HealthStatPanel/HealthLevelLabel 2
press HealthStatPanel/HealthExperiencePriceButton
wait 0.5
expect-text HealthStatPanel/HealthLevelLabel 3
expect-text HealthInsightPriceButton/HealthInsightPriceLabel  : 35.00
screenshot $out/closed_gate.png
press PotionListContainer/HealthPotion
press PotionListContainer/HealthPotion
press PotionListContainer/HealthPotion
expect-text AvailableSpaceLabel Available Space: 0
expect-text BackpackList/HealthPotion/PotionLabel  x 2
screenshot $out/full_backpack.png
press ButtonsNode/BackpackButton
wait 0.3
screenshot $out/all_items.png
close
SCRIPT
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/play.txt"
[ -n "${2:-}" ] && echo "screenshots in $out"
exit 0
