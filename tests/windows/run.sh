#!/usr/bin/env bash
# Plays the Windows build under Wine: scripted headless runs (the first start, the Camp, a shop,
# an expedition and its payout, time away) that must end with the Linux build's save files byte
# for byte (same script, seed and clock), one in a folder named "Jürgen", the same runs again with
# a display (through the hidden OpenGL window), every screen drawn by both builds and compared,
# a save folder that cannot be written, and one windowed run under Xvfb that shows a frame, takes
# a click and saves in the prefix's AppData.
# Usage: run.sh path/to/Gleamore.exe path/to/linux/gleamore WORK_FOLDER
set -euo pipefail
exe="$(realpath "$1")"
linux="$(realpath "$2")"
work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
rm -rf "$work"
mkdir -p "$work"
work="$(realpath "$work")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k 2>/dev/null || true' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Headless runs need no display: without one the game saves as ever and draws nothing.
unset DISPLAY
"$wine" wineboot -i >/dev/null 2>&1
seed=(--headless --platform Windows --seed 11)
clock=1800000000
# Set to run the Windows build on a display of its own (xvfb-run), so it draws through OpenGL.
with_display=""

# Runs a command, then waits for the Wine server to end: it must not outlive its display, and a
# namespace's server must not serve the runs after it.
with_own_server='server="$1"; shift; "$@"; code=$?; "$server" -w; exit $code'

windows() {
  if [ -n "$with_display" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "$with_own_server" sh "$wineserver" \
      "$wine" "$exe" "$@"
  else
    "$wine" "$exe" "$@"
  fi
}

# Plays one script on both builds at $clock in fresh folders (or copies of FROM) and compares
# every file they saved. Usage: same_saves NAME SCRIPT [FOLDER [FROM]]
same_saves() {
  local name="$1" script="$2" folder="${3:-$1}"
  mkdir -p "$work/linux/$folder" "$work/windows/$folder"
  if [ -n "${4:-}" ]; then
    cp -r "$4/." "$work/linux/$folder/"
    cp -r "$4/." "$work/windows/$folder/"
  fi
  local args=("${seed[@]}" --clock "$clock" --data-dir)
  # Each run works in a folder of its own, where its screenshots land.
  mkdir -p "$work/shots/$name/linux" "$work/shots/$name/windows"
  (cd "$work/shots/$name/linux" && "$linux" "${args[@]}" "$work/linux/$folder" --script "$script") \
    >"$work/$name.linux.txt" 2>&1 || fail "$name: the Linux build failed ($(tail -1 "$work/$name.linux.txt"))"
  (cd "$work/shots/$name/windows" && windows "${args[@]}" "$work/windows/$folder" --script "$script") \
    >"$work/$name.windows.txt" 2>&1 || fail "$name: the Windows build failed ($(tail -1 "$work/$name.windows.txt"))"
  local compared=0
  while IFS= read -r file; do
    compared=$((compared + 1))
    cmp -s "$work/linux/$folder/$file" "$work/windows/$folder/$file" ||
      fail "$name: $file differs from the Linux build's"
  done < <(cd "$work/linux/$folder" && find save -type f | sort)
  [ "$compared" -gt 0 ] || fail "$name: the Linux build saved nothing"
  [ "$(cd "$work/linux/$folder" && find save -type f | sort)" = \
    "$(cd "$work/windows/$folder" && find save -type f | sort)" ] ||
    fail "$name: the two builds saved different files"
  echo "$name: $compared save files compared"
}

# A copy of the first start's record with some fields set (a JSON object), to start a play from.
record() {
  local folder="$work/records/$1"
  mkdir -p "$folder"
  cp -r "$work/linux/first_start/." "$folder/"
  python3 - "$folder/save" "$2" <<'PY'
import json, os, sys
folder, fields = sys.argv[1], json.loads(sys.argv[2])
for path in (os.path.join(folder, "PlayerData.json"), os.path.join(folder, "backup", "PlayerData.json")):
    record = json.load(open(path))
    record.update(fields)
    json.dump(record, open(path, "w"), indent=1)
PY
}

# The records the plays start from.
in_camp='"default_screen": -1, "first_time_opened": false, "last_seen": "1800000010"'
shard='"object_name": "Gleamore Shard", "type": "Gleamore", "size": "Small", "quantity": 9'
chunk='"object_name": "Gleamore Chunk", "type": "Gleamore", "size": "Medium", "quantity": 1'
wood='"object_name": "Wood", "type": "Building Material", "quantity": 2'
stone='"object_name": "Stone", "type": "Building Material", "quantity": 3'
potion='"object_name": "Health Potion", "type": "Potion", "effect_power": 1, "quantity": 2'
make_records() {
  record shop "{$in_camp, \"gold\": 1000.0, \"inventory\": {\"Gleamore Shard\": {$shard},
    \"Gleamore Chunk\": {$chunk}, \"Wood\": {$wood}, \"Stone\": {$stone}}}"
  record expedition "{$in_camp, \"default_screen\": 1, \"expedition_count\": 4, \"health\": 12,
    \"endurance\": 8, \"power\": 9, \"luck\": 10, \"collector\": 6, \"avarice\": 5,
    \"awareness\": 4, \"perception\": 4, \"latest_gate_opened\": 1,
    \"backpack\": {\"Health Potion\": {$potion}}}"
  record away "{$in_camp, \"last_seen\": \"1799992800\"}"
}

# The plays of a game, their names and folders under TAG: the first start, the Camp with taps
# and time away from a record that opens there, a shop, an expedition paid when the game opens
# again an hour later, and a start after two hours away.
plays() {
  local tag="$1"
  clock=1800000000
  same_saves "${tag}first_start" "$here/first_start.txt"
  [ -d "$work/records" ] || make_records
  same_saves "${tag}camp" "$here/camp.txt" "${tag}camp" "$work/linux/${tag}first_start"
  same_saves "${tag}shop" "$here/shop.txt" "${tag}shop" "$work/records/shop"
  same_saves "${tag}expedition" "$here/expedition_out.txt" "${tag}expedition" \
    "$work/records/expedition"
  clock=1800003600
  same_saves "${tag}expedition_paid" "$here/expedition_back.txt" "${tag}expedition"
  clock=1800000000
  same_saves "${tag}away" "$here/away.txt" "${tag}away" "$work/records/away"
}

plays ""
same_saves jurgen "$here/camp.txt" "Jürgen/Gleamore" "$work/linux/first_start"
# The record in the non-ASCII folder loads again and plays on.
same_saves jurgen_again "$here/camp.txt" "Jürgen/Gleamore"

# Without a display there is nothing to take a picture of, and the script says so.
printf 'frames 2\nscreenshot nothing.png\n' >"$work/no_display.txt"
code=0
"$wine" "$exe" "${seed[@]}" --script "$work/no_display.txt" >"$work/no_display.out" 2>&1 || code=$?
[ "$code" = 2 ] && grep -q "screenshots need a display on Windows: no OpenGL context" \
  "$work/no_display.out" || fail "no display: a screenshot gave exit code $code ($(tail -1 "$work/no_display.out"))"

# With a display the headless game draws through a hidden OpenGL window: it must play the same.
if command -v xvfb-run >/dev/null; then
  "$wineserver" -k 2>/dev/null || true
  with_display=1
  plays "shown_"
  with_display=""
  ! grep -q "without pictures" "$work/shown_first_start.windows.txt" ||
    fail "with a display: the headless game found no OpenGL ($work/shown_first_start.windows.txt)"
  # Every screen drawn by both builds: the same pictures (in $work/shots/screens).
  with_display=1
  same_saves screens "$here/screens.txt" screens "$work/records/shop"
  with_display=""
  python3 "$here/same_pictures.py" "$work/shots/screens/linux" "$work/shots/screens/windows" ||
    fail "screens: the Windows build draws differently (pictures in $work/shots/screens)"
else
  echo "SKIP headless with a display: xvfb-run is not installed"
fi

# A save folder that cannot be written: the console and a toast say why, on both builds. Root
# writes through any file mode, so there the folder is mounted read-only in a namespace of its own.
unwritable() {
  local build="$1" folder="$2" out="$3"
  shift 3
  mkdir -p "$out"
  (
    cd "$out"
    if [ "$(id -u)" = 0 ]; then
      unshare -m sh -c 'mount --bind -o ro "$1" "$1" && shift && "$@"' sh "$folder/save" "$@"
    else
      chmod -R a-w "$folder/save"
      "$@"
    fi
  ) >"$out/console.txt" 2>&1 || fail "unwritable: the $build build failed ($(tail -1 "$out/console.txt"))"
  chmod -R u+w "$folder/save" 2>/dev/null || true
  grep -q "^Save failed: " "$out/console.txt" || fail "unwritable: the $build build said nothing"
  grep -q '"text": "Could not save: ' "$out/toast.json" 2>/dev/null ||
    fail "unwritable: the $build build showed no toast"
  cmp -s "$work/records/shop/save/PlayerData.json" "$folder/save/PlayerData.json" ||
    fail "unwritable: the $build build changed the save it could not write"
  echo "unwritable ($build): $(grep -m1 "^Save failed: " "$out/console.txt" || true)"
}
if [ "$(id -u)" != 0 ] || unshare -m true 2>/dev/null; then
  sed 's/^dump DUMP$/dump toast.json/' "$here/unwritable.txt" >"$work/unwritable.txt"
  for build in linux windows; do
    cp -r "$work/records/shop" "$work/unwritable-$build"
  done
  "$wineserver" -k 2>/dev/null || true
  ro_args=("${seed[@]}" --clock 1800000000 --script "$work/unwritable.txt" --data-dir)
  unwritable Linux "$work/unwritable-linux" "$work/unwritable-linux-out" \
    "$linux" "${ro_args[@]}" "$work/unwritable-linux"
  # The Wine server starts in the namespace too, so it sees the folder read-only as well.
  unwritable Windows "$work/unwritable-windows" "$work/unwritable-windows-out" \
    sh -c "$with_own_server" sh "$wineserver" \
    "$wine" "$exe" "${ro_args[@]}" "$work/unwritable-windows"
else
  echo "SKIP unwritable: cannot mount a read-only folder here"
fi

# One windowed run: the window opens, shows its first frame, takes a click and saves on closing.
if command -v xvfb-run >/dev/null; then
  "$wineserver" -k 2>/dev/null || true
  # Wine names the Windows user after the Unix one.
  appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Gleamore/Gleamore"
  xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
    '"$0" "$1" --report-startup --script "$2"; echo $? >"$3"; "$4" -w' \
    "$wine" "$exe" "$here/windowed.txt" "$work/windowed.rc" "$wineserver" >/dev/null 2>&1 || true
  [ "$(cat "$work/windowed.rc" 2>/dev/null)" = 0 ] || fail "windowed: exit code $(cat "$work/windowed.rc" 2>/dev/null)"
  grep -q "first frame presented" "$appdata/console.log" 2>/dev/null ||
    fail "windowed: no first frame in $appdata/console.log"
  [ -s "$appdata/save/PlayerData.json" ] || fail "windowed: no save in $appdata/save"
  echo "windowed: $(grep "first frame" "$appdata/console.log" 2>/dev/null || true)"
else
  echo "SKIP windowed: xvfb-run is not installed"
fi

# The executable carries the icon drawn from the art: each of its pictures, as stored in the file.
python3 - "$exe" "$here/../../platform/win32/resources/gleamore.ico" <<'PY' || fail "the icon in $exe is not gleamore.ico's"
import struct, sys
exe, ico = (open(path, "rb").read() for path in sys.argv[1:])
count = struct.unpack_from("<H", ico, 4)[0]
for i in range(count):
    size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
    assert ico[offset:offset + size] in exe, i
PY

if [ "$failures" -gt 0 ]; then
  echo "$failures Windows check(s) failed (outputs in $work)"
  exit 1
fi
echo "Windows build: every check passed"
