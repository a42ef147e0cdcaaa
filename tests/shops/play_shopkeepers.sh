#!/usr/bin/env bash
# Plays the four built shops headless on a save edited to hold gold, ingredients, ore, wood and
# stone: buys at the merchant until a stock runs out, brews at the alchemist, rents an ore tier
# in gold mode (refusing a second and two dummy tiers), buys a wizard level, moves the reward
# slider and breaks the rock on screen, after which the rented tier appears. Screenshots of
# each step go to OUT (default: a fresh temporary folder).
# Usage: play_shopkeepers.sh path/to/gleamore [OUT]
set -eu
game="$1"
out="${2:-$(mktemp -d)}"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
mkdir -p "$out"

printf 'wait 0.5\nclose\n' >"$data/first.txt"
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/first.txt"

edit_record "$data/save/PlayerData.json" <<'PY'
# Last seen after the clock the play starts at: no time away to pay.
record.update(last_seen="1767225610", gold=20000.0, default_screen=-1, first_time_opened=False,
              wizard_locked=False,
              merchant_locked=False, alchemist_locked=False, architect_locked=False,
              power=15, luck=1, collector=1, pickaxe_level=2, sword_level=1)
# Two shards left; the chunk's stock is missing from this edited save and loads as full.
record["gleamore_stock"] = {"Gleamore Shard": 2, "Gleamore Slab": 4}
record["inventory"] = dict([
    item("Monster Blood", "Ingredient", 3),
    item("Heart Leaf", "Ingredient", 2),
    item("Sun Fragment", "Key Item", 1),
    item("Wood", "Building Material", 45),
    item("Stone", "Building Material", 40),
])
PY

rows=MerchantPanel/ConsumablesPanel/ScrollContainer/VBoxContainer
cat >"$data/play.txt" <<SCRIPT
wait 1.0
press ShopsButton
wait 1.0
press selectionPanel/MerchantBtn
wait 1.0
screenshot $out/1_merchant.png
press $rows/Button
wait 1.0
expect-text NpcDialogue/Dialogue/Label Pleasure doing business! Do come back soon, friend!
press upgradeBackpackBtn
wait 1.0
expect-text upgradeBackpackBtn/NameLabel Backpack slot 3
SCRIPT
cat >>"$data/play.txt" <<SCRIPT
wheel 540 1200 -12
wait 0.5
press $rows/GleamoreShardRow
wait 0.5
press $rows/GleamoreShardRow
wait 0.5
expect-text $rows/GleamoreShardRow/NameLabel Gleamore Shard (x0)
press $rows/GleamoreShardRow
wait 1.0
expect-text NpcDialogue/Dialogue/Label Sold out, friend! Come back after the next delivery.
press $rows/GleamoreChunkRow
wait 1.0
expect-text $rows/GleamoreChunkRow/NameLabel Gleamore Chunk (x5)
screenshot $out/2_merchant_sold_out.png
press selectionPanel/AlchemistBtn
wait 1.0
expect-text AlchemistPanel/FormulaPlaceholder/standardFormula/ingredientPanel/qtyReqLabel 2/2
screenshot $out/3_alchemist.png
press AlchemistPanel/FormulaPlaceholder/standardFormula/CraftButton
wait 1.0
expect-text AlchemistPanel/FormulaPlaceholder/standardFormula/baseIngredientPanel/qtyReqLabel 0/3
screenshot $out/4_alchemist_brewed.png
wheel 540 1000 -3
wait 0.3
press AlchemistPanel/ConsumablesPanel/ScrollContainer/VBoxContainer/Button4
wait 0.5
screenshot $out/5_alchemist_luck_potion.png
press selectionPanel/ArchitectBtn
wait 1.0
screenshot $out/6_architect.png
press InfoPanel/Material/MathBox/Button
wait 1.0
expect-text InfoPanel/RentedLabel Rented now: T1, 32 left
press InfoPanel/Material/MathBox/Button
wait 1.0
expect-text NpcDialogue/Dialogue/Label One project at a time! Let me finish the current build first.
press DummySection/Tier1
wait 0.5
press InfoPanel/Material/MathBox/Button
wait 1.0
expect-text NpcDialogue/Dialogue/Label That dummy would laugh at your blade. Upgrade your SWORD first.
press DummySection/Tier3
wait 0.5
press InfoPanel/Material/MathBox/Button
wait 1.0
expect-text NpcDialogue/Dialogue/Label Your POWER is too low for this tier. Train first, then we build.
screenshot $out/7_architect_refused.png
press selectionPanel/WizardBtn
wait 1.0
expect-text UpgradeRowCollectionBoost/Next 1.0x -> 1.2x
expect-text UpgradeRowCapBoost/Next 750.0 -> 1500.0
expect-text UpgradeRowTimeBoost/Next 1.0H -> 2.0H
screenshot $out/8_wizard.png
press UpgradeRowCollectionBoost/Button
wait 1.0
expect-text UpgradeRowCollectionBoost/Lv Offline Collection | Level: 2
tap 699 1620
wait 0.5
screenshot $out/9_wizard_bought_and_slid.png
press shopTitle/ExitButton
wait 1.0
screenshot $out/10_camp_before_the_break.png
SCRIPT
# The rock on screen when the rental was bought is broken first; the rented tier comes next.
for i in $(seq 45); do
  printf 'tap 540 1000\n' >>"$data/play.txt"
done
cat >>"$data/play.txt" <<SCRIPT
wait 0.5
expect-text QtyLabel 32x
screenshot $out/11_camp_rented_rock.png
close
SCRIPT
"$game" --headless --clock 1767225600 --data-dir "$data" --script "$data/play.txt"

python3 - "$data/save/PlayerData.json" "$data/save/backup/PlayerData.json" <<'PY'
import json, sys
for path in sys.argv[1:]:
    r = json.load(open(path))
    inv = r["inventory"]
    assert inv["Health Potion"]["quantity"] >= 2, (path, inv.get("Health Potion"))
    assert "Monster Blood" not in inv and "Heart Leaf" not in inv, path
    assert inv["Gleamore Shard"]["quantity"] == 2, path
    assert inv["Gleamore Chunk"]["quantity"] == 1 and r["gleamore_stock"]["Gleamore Chunk"] == 5, path
    assert r["gleamore_stock"]["Gleamore Shard"] == 0, path
    assert r["backpack_space"] == 2, path
    assert r["gleamore_tier"] == 1 and r["gleamore_rentals"] == 32, path
    assert r["dummy_tier"] == 0, path
    assert inv["Wood"]["quantity"] == 25 and inv["Stone"]["quantity"] == 20, path
    assert r["offline_collection_boost"] == 2, path
    assert r["offline_reward_ratio"] == 70, (path, r["offline_reward_ratio"])
    # 20000 - 50 - 50 - 2 x 500 - 2500 - 10 - 100, plus whatever the auto-tapper paid meanwhile.
    assert 16290.0 <= r["gold"] < 16400.0, (path, r["gold"])
PY
echo "screenshots in $out"
