#!/usr/bin/env bash
# Plays the Windows build under Wine: scripted headless runs that must end with the Linux build's
# save files byte for byte (same script, seed and clock), one in a folder named "Jürgen", and one
# windowed run under Xvfb that shows a frame, takes a click and saves in the prefix's AppData.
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
common=(--headless --platform Windows --seed 11 --clock 1800000000)

# Plays one script on both builds in fresh folders and compares every file they saved.
same_saves() {
  local name="$1" script="$2" folder="${3:-$1}"
  mkdir -p "$work/linux/$folder" "$work/windows/$folder"
  if [ -n "${4:-}" ]; then
    cp -r "$4/." "$work/linux/$folder/"
    cp -r "$4/." "$work/windows/$folder/"
  fi
  "$linux" "${common[@]}" --data-dir "$work/linux/$folder" --script "$script" \
    >"$work/$name.linux.txt" 2>&1 || fail "$name: the Linux build failed ($(tail -1 "$work/$name.linux.txt"))"
  "$wine" "$exe" "${common[@]}" --data-dir "$work/windows/$folder" --script "$script" \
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

# The first start, then the Camp with taps and time away from a record that opens there.
same_saves first_start "$here/first_start.txt"
same_saves camp "$here/camp.txt" camp "$work/linux/first_start"
same_saves jurgen "$here/camp.txt" "Jürgen/Gleamore" "$work/linux/first_start"
# The record in the non-ASCII folder loads again and plays on.
same_saves jurgen_again "$here/camp.txt" "Jürgen/Gleamore"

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

if [ "$failures" -gt 0 ]; then
  echo "$failures Windows check(s) failed (outputs in $work)"
  exit 1
fi
echo "Windows build: every check passed"
