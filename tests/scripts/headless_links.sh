#!/usr/bin/env bash
# Presses the five link buttons of the main menu in the headless game: each prints the https
# address it would open, and no browser is started.
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/links.txt" <<'SCRIPT'
wait 1.5
# A fresh record opens on the help pages; close them first.
press ButtonsNode/HelpButton
press ButtonsNode/BrambleguardButton
press AndroidButton
press iOSButton
press BuyMeACoffeeButton
press ButtonsNode/BrambleguardButton
press ButtonsNode/DiscordButton
press DiscordLinkButton
press YouTubeButton
close
SCRIPT
"$game" --headless --data-dir "$work" --script "$work/links.txt" >"$work/out.txt"

opened=$(grep -c '^Opening https://[^ ]*$' "$work/out.txt" || true)
distinct=$(grep '^Opening https://' "$work/out.txt" | sort -u | wc -l)
if [ "$opened" -ne 5 ] || [ "$distinct" -ne 5 ]; then
  echo "expected five distinct https addresses, got:"
  cat "$work/out.txt"
  exit 1
fi
grep -q '^Opening https://discord.com/$' "$work/out.txt"
echo "five links printed"
