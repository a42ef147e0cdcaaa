#!/usr/bin/env bash
# Plays the camp shop headless on a save edited to hold gold, ore, wood and stone: opens the shop,
# buys two pickaxe levels and an auto-tap boost, tries a level it cannot afford, looks at the
# sword, builds the wizard's shop and leaves. Screenshots of each step go to OUT (default: the
# scratch folder, removed at exit).
# Usage: play_shop.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
# Without OUT the screenshots go with the rest of the scratch folder.
out="${2:-$data/screenshots}"
mkdir -p "$out"

printf 'wait 0.5\nclose\n' >"$data/first.txt"
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/first.txt"

edit_record "$data/save/PlayerData.json" <<'PY'
# Last seen after the clock the play starts at: no time away to pay.
record.update(gold=1000.0, default_screen=-1, first_time_opened=False, last_seen="1767225610")
record["inventory"] = dict([
    item("Gleamore Shard", "Gleamore", 9, size="Small"),
    item("Gleamore Chunk", "Gleamore", 1, size="Medium"),
    item("Wood", "Building Material", 2),
    item("Stone", "Building Material", 3),
])
PY

pickaxe=BlacksmithPickaxeBuyPanel
cat >"$data/play.txt" <<SCRIPT
wait 1.0
press ShopsButton
wait 1.0
expect-text $pickaxe/UpgradeRowTapBoost/Name Pickaxe Upgrade | Lvl: 1
screenshot $out/1_blacksmith.png
press $pickaxe/UpgradeRowTapBoost/UpgradeButton
wait 1.0
expect-text NpcDialogue/Dialogue/Label Fine work, if I say so myself. Now go hit something.
press $pickaxe/UpgradeRowTapBoost/UpgradeButton
wait 1.0
expect-text $pickaxe/UpgradeRowTapBoost/Name Pickaxe Upgrade | Lvl: 3
press $pickaxe/ShopPanelTop/AutoTapRow/AutoTapButton
wait 1.0
expect-text $pickaxe/ShopPanelTop/AutoTapRow/Label 2x > 3x
screenshot $out/2_two_levels_and_a_boost.png
press $pickaxe/UpgradeRowTapBoost/UpgradeButton
wait 1.0
expect-text NpcDialogue/Dialogue/Label No gold, no steel. Come back with a heavier purse.
expect-text $pickaxe/UpgradeRowTapBoost/Name Pickaxe Upgrade | Lvl: 3
screenshot $out/3_cannot_afford.png
press weaponsContainer/swordToggle
wait 0.5
screenshot $out/4_sword.png
press selectionPanel/WizardBtn
wait 1.0
expect-text ShopLockedPanel/panel/Wood/Wood 2/2
screenshot $out/5_wizard_locked.png
press ShopLockedPanel/panel/Button
wait 1.0
screenshot $out/6_wizard_built.png
press selectionPanel/ArchitectBtn
wait 1.0
screenshot $out/7_architect_locked.png
press shopTitle/ExitButton
wait 1.0
screenshot $out/8_left.png
close
SCRIPT
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/play.txt"

python3 - "$data/save/PlayerData.json" "$data/save/backup/PlayerData.json" <<'PY'
import json, sys
for path in sys.argv[1:]:
    r = json.load(open(path))
    assert r["pickaxe_level"] == 3, (path, r["pickaxe_level"])
    assert r["pickaxe_auto_tap"] == 2, (path, r["pickaxe_auto_tap"])
    assert r["blacksmith_purchases"] == 3, (path, r["blacksmith_purchases"])
    assert r["wizard_locked"] is False, path
    assert "Wood" not in r["inventory"] and r["inventory"]["Stone"]["quantity"] == 1, path
    assert r["inventory"]["Gleamore Shard"]["quantity"] == 1, path
    # 1000 - 200 - 450 - 50, plus whatever the auto-tapper paid meanwhile.
    assert 300.0 <= r["gold"] < 330.0, (path, r["gold"])
PY
echo "screenshots in $out"
