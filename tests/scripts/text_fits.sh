#!/usr/bin/env bash
# Plays every whole-program play-through (tests/*/play_*.sh) again with the node tree dumped
# beside each of its screenshots, and checks in every dump that no shown text is wider than its
# control in the default window (540 x 960).
# Usage: text_fits.sh path/to/gleamore
set -u
game="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v python3 >/dev/null; then
  echo "SKIP: python3 is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/dumps"
cat >"$work/game" <<GAME
#!/usr/bin/env bash
exec python3 "$here/text_fit/dump_beside_screenshots.py" "$game" "$work/dumps" "\$@"
GAME
chmod +x "$work/game"
status=0
for play in "$here"/../*/play_*.sh; do
  if ! bash "$play" "$work/game" >"$work/log" 2>&1; then
    echo "FAIL: $(basename "$play") did not play through:"
    cat "$work/log"
    status=1
  fi
done
shopt -s nullglob
dumps=("$work"/dumps/*.json)
python3 "$here/text_fit/check_dumps.py" "${dumps[@]}" || status=1
exit $status
