#!/usr/bin/env bash
# The Main Menu and the Camp (three taps in) drawn headless must match the pictures kept in
# tests/scripts/screens/ pixel for pixel, but for the two labels drawn scaled down (the pop-up
# number and the combo multiplier): those are rasterised at the size shown, so their edges may
# differ from a large picture shrunk. After a deliberate change to these screens, renew the
# pictures with GLEAMORE_UPDATE_SCREENS=1 and look at them.
set -u
game="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)/screens"
if ! command -v python3 >/dev/null; then
  echo "SKIP: python3 is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
common=(--headless --seed 3 --clock 1800000000)

"$game" "${common[@]}" --data-dir "$work/menu" --frames 120 --screenshot "$work/main_menu.png" \
  >/dev/null || exit 1

# A record that opens in the Camp.
"$game" "${common[@]}" --data-dir "$work/camp" --frames 2 >/dev/null || exit 1
python3 - "$work/camp/save" <<'PY' || exit 1
import json, os, sys
for path in (os.path.join(sys.argv[1], "PlayerData.json"),
             os.path.join(sys.argv[1], "backup", "PlayerData.json")):
    if os.path.exists(path):
        record = json.load(open(path))
        record["default_screen"] = -1
        record["first_time_opened"] = False
        json.dump(record, open(path, "w"))
PY
mkdir "$work/shot"
(cd "$work/shot" && "$game" "${common[@]}" --data-dir "$work/camp" \
  --script "$here/camp_taps.txt" >/dev/null && mv camp.png "$work/camp.png") || exit 1

if [ -n "${GLEAMORE_UPDATE_SCREENS:-}" ]; then
  cp "$work/main_menu.png" "$work/camp.png" "$here/"
  echo "renewed $here/main_menu.png and $here/camp.png"
  exit 0
fi
status=0
python3 "$here/compare_png.py" "$here/main_menu.png" "$work/main_menu.png" || status=1
python3 "$here/compare_png.py" "$here/camp.png" "$work/camp.png" \
  440 260 660 380 780 1140 940 1260 || status=1
exit $status
