#!/usr/bin/env bash
# Puts the cross-compiled game and a short read-me into a zip for players.
# Usage: package_windows.sh path/to/Gleamore.exe OUT_FOLDER
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$out"
x86_64-w64-mingw32-strip -o "$out/Gleamore.exe" "$exe"
cat >"$out/README.txt" <<'TEXT'
Gleamore for Windows
====================

Start Gleamore.exe: it is the whole game, no installation needed (Windows 10 or later).

Your game is saved in %APPDATA%\Gleamore\Gleamore\save\ (paste that into Explorer's address
bar to open it). To move a game to another computer, use Settings -> Export Save there and
Import Save here, or copy that whole save folder across while the game is closed.

F11 switches fullscreen on and off. Esc closes a panel, Space or Enter taps in the Camp, Tab
moves between buttons, M turns the music on and off.

If something goes wrong, %APPDATA%\Gleamore\Gleamore\console.log tells what the game saw in
its last run.
TEXT
sed -i 's/$/\r/' "$out/README.txt"
rm -f "$out/Gleamore-windows.zip"
(cd "$out" && zip -q -9 Gleamore-windows.zip Gleamore.exe README.txt)
echo "Built $out/Gleamore.exe ($(stat -c %s "$out/Gleamore.exe") bytes) and $out/Gleamore-windows.zip"
