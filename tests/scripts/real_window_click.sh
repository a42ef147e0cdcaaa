#!/usr/bin/env bash
# Starts the game in a real X window (under Xvfb), clicks a button with xdotool and lets the
# game's own script check that the click arrived.
set -u
game="$1"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: Xvfb or xdotool is not installed (apt-get install xvfb xdotool)"
  exit 77
fi
unset SDL_VIDEODRIVER
# The X11, D-Bus and GL libraries keep allocations to the end; a sanitised build must not count
# those as the game's leaks (every other test still checks for leaks).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks a free display itself: tests running side by side never share one.
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

cat >"$work/check.txt" <<'SCRIPT'
# The click comes from outside; give it time, then read the label it changes.
wait 6
expect-text PressCountLabel Pressed 1 times
close
SCRIPT

SDL_FRAMEBUFFER_ACCELERATION=0 "$game" --controls-demo --data-dir "$work" --script "$work/check.txt" &
game_pid=$!

window=""
for _ in $(seq 150); do
  window=$(xdotool search --name '^Gleamore$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: the game window did not appear"
  kill "$game_pid" 2>/dev/null
  exit 1
fi
sleep 0.8
# "A button" sits at (300, 430) on the 1080 x 1920 canvas, shown at half size in the window.
xdotool mousemove --window "$window" 150 215 click 1
wait "$game_pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the game did not see the click (exit $status)"
  exit 1
fi
echo "PASS: the click reached the game"
