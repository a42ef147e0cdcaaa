#!/usr/bin/env bash
# A headless run without --data-dir must leave the per-user save folder alone: it plays in a
# temporary folder of its own, says where, and removes it at exit.
set -eu
game="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data"

output=$("$game" --headless --frames 5)
folder=$(printf '%s\n' "$output" | sed -n 's/^Headless run without --data-dir: saves go to \(.*\), removed at exit$/\1/p')
if [ -z "$folder" ]; then
  echo "FAIL: the run did not say where it saved: $output"
  exit 1
fi
if [ -e "$folder" ]; then
  echo "FAIL: $folder is still there after the run"
  exit 1
fi
if [ -n "$(find "$home" -name 'PlayerData*' -print -quit)" ]; then
  echo "FAIL: the run wrote into the per-user data folder:"
  find "$home" -name 'PlayerData*'
  exit 1
fi
echo "ok: saved in $folder, removed at exit"
