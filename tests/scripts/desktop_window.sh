#!/usr/bin/env bash
# The game in a real X window (under Xvfb) on a 1366 x 768 display, with and without a window
# manager: the whole window with its frame is on-screen, F11 twice gives the window its size
# back, Escape closes the Main Menu's open panel, Space in the Camp counts as a tap, and the
# window's size comes back at the next start.
set -u
game="$1"
for tool in Xvfb xdotool xwininfo python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (apt-get install xvfb xdotool x11-utils python3)"
    exit 77
  fi
done
unset SDL_VIDEODRIVER
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_FRAMEBUFFER_ACCELERATION=0
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Xvfb picks a free display itself: tests running side by side never share one.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# "x y width height" of the window with its frame, as the X server places it.
frame_of() {
  xwininfo -id "$1" -frame | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
size_of() {
  xwininfo -id "$1" | awk '/^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print w "x" h}'
}

# Starts the game on DIR with SCRIPT and sets $window to its window.
start_game() {
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$1" --script "$2" >"$1/console.txt" 2>&1 &
  game_pid=$!
  window=""
  # Up to 30 s: on a loaded two-core machine, a first OpenGL probe alone can take seconds.
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Gleamore$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    cat "$1/console.txt"
    fail "the game window did not appear"
  fi
  # The window manager's frame is known a moment after the window shows; an accelerated
  # renderer may have made the window anew by then.
  sleep 2.5
  window=$(xdotool search --name '^Gleamore$' 2>/dev/null | tail -n 1)
  [ -n "$window" ] || fail "the game window went away"
}

finish_game() {
  wait "$game_pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "$1 (exit $status): $(cat "$2/console.txt")"
}

check_on_screen() {
  read -r x y w h <<<"$(frame_of "$window")"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1366 ] || [ $((y + h)) -gt 768 ]; then
    fail "$1: the window's frame at $x,$y size ${w}x$h leaves the 1366x768 display"
  fi
}

check_fullscreen_twice() {
  local before during after
  before=$(size_of "$window")
  xdotool key --window "$window" F11
  sleep 1.5
  during=$(size_of "$window")
  [ "$during" = "1366x768" ] || fail "$1: F11 left the window at $during, not the display's size"
  xdotool key --window "$window" F11
  sleep 1.5
  after=$(size_of "$window")
  [ "$after" = "$before" ] || fail "$1: the second F11 left the window at $after, not $before"
}

# The first start opens the Help panel and disables the other Main Menu buttons; the script's
# press fails unless Escape has closed the panel by then.
cat >"$work/menu.txt" <<'SCRIPT'
wait 9
press ButtonsNode/PlayerStatsButton
close
SCRIPT

bare="$work/bare"
mkdir -p "$bare"
start_game "$bare" "$work/menu.txt"
check_on_screen "without a window manager"
opened=$(size_of "$window")
[ "$opened" = "432x768" ] || fail "the window opened at $opened, not the largest 9:16 that fits"
check_fullscreen_twice "without a window manager"
xdotool key --window "$window" Escape
finish_game "Escape did not close the Help panel" "$bare"
grep -q '^height=768$' "$bare/window.ini" || fail "the window's size was not kept: $(cat "$bare/window.ini")"

# A kept size that still fits comes back; the next start here has a smaller one.
python3 - "$bare/window.ini" <<'PY'
import sys
open(sys.argv[1], "w").write("x=100\ny=50\nwidth=360\nheight=640\nfullscreen=0\n")
PY
printf 'wait 5\nclose\n' >"$work/short.txt"
start_game "$bare" "$work/short.txt"
restored=$(size_of "$window")
read -r x y _ _ <<<"$(frame_of "$window")"
[ "$restored $x $y" = "360x640 100 50" ] || fail "the kept window came back as $restored at $x,$y"
finish_game "the restored window did not close cleanly" "$bare"

# Space taps the Camp's target three times. The record was last seen a year ahead, so no away
# panel covers the target (under one, Space taps nothing, as a click there would).
camp="$work/camp"
mkdir -p "$camp/save/backup"
python3 - "$camp/save/PlayerData.json" "$(($(date +%s) + 365 * 86400))" <<'PY'
import json, sys
json.dump(dict(format_version=1, default_screen=-1, first_time_opened=False,
               last_seen=sys.argv[2]), open(sys.argv[1], "w"))
PY
printf 'wait 7\nclose\n' >"$work/camp.txt"
start_game "$camp" "$work/camp.txt"
for _ in 1 2 3; do
  xdotool key --window "$window" space
  sleep 0.3
done
finish_game "the Camp run failed" "$camp"
taps=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["total_camp_tap_count"])' \
  "$camp/save/PlayerData.json")
[ "$taps" = "3" ] || fail "three Space presses in the Camp counted $taps taps"

if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  framed="$work/framed"
  mkdir -p "$framed"
  printf 'wait 7\nclose\n' >"$work/framed.txt"
  start_game "$framed" "$work/framed.txt"
  check_on_screen "under a window manager"
  check_fullscreen_twice "under a window manager"
  finish_game "the framed run failed" "$framed"
else
  echo "NOTE: openbox is not installed; the window manager's half was not run"
fi
echo "PASS: the window fits, F11 toggles both ways, Escape and Space reach the game"
