#!/usr/bin/env bash
# Plays the settings' save actions headless: restores an earlier day from the history (and
# undoes it), exports the game, plays on and imports the export back. Leaves screenshots of each
# step in OUT (default: a fresh temporary folder) and checks the save files after each part.
# Usage: play_saves.sh path/to/gleamore [OUT]
set -eu
game="$1"
. "$(dirname "$0")/../scripts/lib.sh"
data="$work"
out="${2:-$work/screenshots}"
mkdir -p "$out"
clock=1767225600

printf 'wait 0.1\nclose\n' >"$data/first.txt"
"$game" --headless --data-dir "$data" --clock "$clock" --script "$data/first.txt" >/dev/null

# Today's progress, and four earlier days in the history, one of them damaged.
python3 - "$data/save" "$clock" <<'PY'
import json, os, sys, time
save, clock = sys.argv[1], int(sys.argv[2])
path = save + "/PlayerData.json"
record = json.load(open(path))
record.update(first_time_opened=False, last_seen=str(clock + 100000), gold=4321.0, power=12,
              expedition_count=6)
json.dump(record, open(path, "w"), indent=1)
os.makedirs(save + "/history", exist_ok=True)
for back in range(1, 5):
    day = time.strftime("%Y-%m-%d", time.localtime(clock - 86400 * back))
    earlier = dict(record, gold=1000.0 * back, power=12 - back, expedition_count=6 - back)
    json.dump(earlier, open(save + "/history/PlayerData-%s.json" % day, "w"), indent=1)
day = time.strftime("%Y-%m-%d", time.localtime(clock - 86400 * 5))
open(save + "/history/PlayerData-%s.json" % day, "w").write("{damaged")
PY
two_days_ago=$(python3 -c "import time; print(time.strftime('%Y-%m-%d', time.localtime($clock - 2 * 86400)))")
today=$(python3 -c "import time; print(time.strftime('%Y-%m-%d', time.localtime($clock)))")

gold_of() {
    python3 -c "import json, sys; print(int(json.load(open(sys.argv[1]))['gold']))" "$1"
}
expect_gold() {
    local found
    found=$(gold_of "$1")
    if [ "$found" != "$2" ]; then
        echo "$1: gold $found, expected $2" >&2
        exit 1
    fi
}

cat >"$data/restore.txt" <<SCRIPT
wait 1
press ButtonsNode/SettingsButton
wait 0.3
screenshot $out/01_settings.png
press HistoryButton
wait 0.3
screenshot $out/02_earlier_days.png
press Day$two_days_ago
wait 0.3
screenshot $out/03_restore_question.png
hold ConfirmPanel/ConfirmButton 1.5
screenshot $out/04_let_go_early.png
wait 0.5
hold ConfirmPanel/ConfirmButton 3.2
wait 1
screenshot $out/05_restored.png
SCRIPT
"$game" --headless --data-dir "$data" --clock "$clock" --script "$data/restore.txt" >/dev/null
expect_gold "$data/save/PlayerData.json" 2000
expect_gold "$data/save/history/PlayerData-$today.json" 4321

cat >"$data/transfer.txt" <<SCRIPT
wait 1
press ButtonsNode/SettingsButton
press HistoryButton
press Day$today
hold ConfirmPanel/ConfirmButton 3.2
wait 1
press ButtonsNode/SettingsButton
press ExportButton
wait 0.3
screenshot $out/06_exported.png
press MessagePanel/OkButton
press HistoryButton
press Day$two_days_ago
hold ConfirmPanel/ConfirmButton 3.2
wait 1
press ButtonsNode/SettingsButton
press ImportButton
wait 0.3
screenshot $out/07_import_question.png
hold ConfirmPanel/ConfirmButton 3.2
wait 1
screenshot $out/08_imported.png
SCRIPT
"$game" --headless --data-dir "$data" --clock "$clock" --script "$data/transfer.txt" >/dev/null
expect_gold "$data/save/PlayerData.json" 4321
grep -q '^GLEAMORE-SAVE-v2:' "$data/save/export-$today.txt"
echo "screenshots in $out"
