#!/usr/bin/env bash
# Plays the screens whose texts grow with the record: an expedition paid with large earnings (and
# its map with every key item), the first visit's countdown line, and the Camp's storage with
# quantities of four and five digits and toasts over it.
# Screenshots go to OUT (default: the scratch folder, removed at exit); with the other
# play-throughs, their dumps feed the check that every text fits its box.
# Usage: play_long_texts.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/lib.sh"
out="${2:-$work/screenshots}"
mkdir -p "$out"

# A fresh record, changed by the given Python statements on `record`.
record() {
  local dir="$1" change="$2"
  mkdir -p "$dir"
  printf 'wait 0.5\nclose\n' >"$dir/fresh.txt"
  "$game" --headless --data-dir "$dir" --seed 3 --clock 1800000000 --script "$dir/fresh.txt" \
    >/dev/null
  edit_record "$dir/save/PlayerData.json" "$change" <<'PY'
# Last seen just after the simulated clock's start: no time away to pay on entry.
record.update(first_time_opened=False, last_seen="1800000110")
exec(sys.argv[2])
PY
  rm -rf "$dir/save/backup"
}

# 1. The first visit to the Expedition screen: the help and the countdown's waiting line.
record "$work/first" 'record.update(default_screen=1)'
cat >"$work/first.txt" <<SCRIPT
wait 1.5
expect-text MasterTimerLabel Timer will be set once we set sail.
screenshot $out/1_first_visit_help.png
press HelpPanelNode/ClosePanelButton
wait 0.5
screenshot $out/2_first_visit.png
close
SCRIPT
"$game" --headless --data-dir "$work/first" --seed 3 --clock 1800000100 --script "$work/first.txt"

# 2. A paid expedition with earnings of six and seven digits.
record "$work/paid" '
record.update(default_screen=1, expedition_count=12, expedition_completed=True, rewarded=True,
              expected_experience=123456, expected_gold=1234567, expected_insight=99999,
              expedition_count_string=["The 11th Expedition has begun!",
                                       "The 11th Expedition ended!"])
record["inventory"] = {
    name: dict(record_type="KeyItem", object_name=name, quantity=1, type="Key Item")
    for name in ["Ancient Key", "Slime Orb", "Orc Totem", "Sun Fragment", "Dwarf Mineral",
                 "Golden Relic", "Crimson Ice", "Evil Effigy", "Demon Crest", "Gleamore Emblem"]
}'
cat >"$work/paid.txt" <<SCRIPT
wait 1.5
expect-text ExpeditionCountLabel The 11th Expedition ended!
screenshot $out/3_large_earnings.png
press MapButton
wait 0.5
screenshot $out/3_artifact_map_all_key_items.png
close
SCRIPT
"$game" --headless --data-dir "$work/paid" --seed 3 --clock 1800000100 --script "$work/paid.txt"

# 3. The Camp's storage with large quantities in every column.
record "$work/camp" '
record.update(default_screen=-1)
record["inventory"] = {
    "Heart Leaf": dict(record_type="Ingredient", object_name="Heart Leaf", quantity=1234,
                       type="Ingredient"),
    "Gleamore Shard": dict(record_type="Gleamore", object_name="Gleamore Shard", size="Small",
                           quantity=98765, type="Gleamore"),
    "Wood": dict(record_type="BuildingMaterial", object_name="Wood", quantity=4321,
                 type="Building Material"),
    "Slime Orb": dict(record_type="KeyItem", object_name="Slime Orb", quantity=1,
                      type="Key Item"),
}'
cat >"$work/camp.txt" <<SCRIPT
wait 1.5
press InventoryButton
wait 0.5
screenshot $out/4_storage_large_quantities.png
press IngredientsPanel/InfoButton
press GleamorePanel/InfoButton
press KeyItemsPanel/InfoButton
wait 0.6
screenshot $out/5_storage_with_toasts.png
close
SCRIPT
"$game" --headless --data-dir "$work/camp" --seed 3 --clock 1800000100 --script "$work/camp.txt"
echo "screenshots in $out"
