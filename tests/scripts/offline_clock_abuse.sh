#!/usr/bin/env bash
# The clock abused between and during runs of the real game: set back, set far forward, back and
# forward again, a broken `last_seen`, and a focus-in with no focus-out before it. Time away is
# paid at most once, within the caps, and nothing ever goes negative.
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
base=1800000000
fail=0

# A returning player last seen at $base, with a wallet of 100 each.
seed_record() {
  rm -rf "$work/data"
  "$game" --headless --data-dir "$work/data" --clock "$base" --frames 2 >/dev/null
  python3 - "$work/data/save/PlayerData.json" "$1" <<'PY'
import json, sys
path, last_seen = sys.argv[1], sys.argv[2]
r = json.load(open(path))
r.update(first_time_opened=False, experience=100.0, gold=100.0, total_experience=100.0,
         total_gold=100.0, last_seen=last_seen)
json.dump(r, open(path, "w"))
PY
}

# Runs the game at clock $1 with focus-in/out events (or the script $5), then checks the wallet
# against $2..$3.
run_and_check() {
  local name="$1" clock="$2" low="$3" high="$4"
  printf "${5:-wait 1\nfocus-in\nwait 1\nfocus-out\nfocus-in\nwait 1\nclose\n}" >"$work/s.txt"
  "$game" --headless --data-dir "$work/data" --clock "$clock" --script "$work/s.txt" \
    >"$work/out.txt" 2>&1 || { echo "FAIL $name: exit $?"; cat "$work/out.txt"; fail=1; return; }
  python3 - "$work/data/save/PlayerData.json" "$name" "$low" "$high" <<'PY' || fail=1
import json, math, sys
r = json.load(open(sys.argv[1])); name = sys.argv[2]; low, high = float(sys.argv[3]), float(sys.argv[4])
values = {k: r[k] for k in ("experience", "gold", "total_experience", "total_gold",
                            "total_offline_exp_reward", "total_offline_gps_reward")}
bad = [k for k, v in values.items() if not math.isfinite(v) or v < 0]
if bad or not (low <= r["experience"] <= high and low <= r["gold"] <= high):
    print("FAIL", name, values); sys.exit(1)
print("ok  ", name, "experience", round(r["experience"], 2), "gold", round(r["gold"], 2))
PY
}

day=86400
seed_record "$base";        run_and_check "clock set back a day" $((base - day)) 100 100
seed_record "$base";        run_and_check "ten years forward (capped)" $((base + 3650 * day)) 100 133
seed_record "$base";        run_and_check "back a day" $((base - day)) 100 100
                            run_and_check "then forward an hour, paid once" $((base + 3600)) 100 133
                            run_and_check "the same hour again pays nothing" $((base + 3600)) 133 133
seed_record "$base";        run_and_check "set back a day and forward an hour past it, in one run" \
                              "$base" 100 133 \
                              'wait 1\nfocus-out\nclock -86400\nfocus-in\nwait 1\nfocus-out\nclock +90000\nfocus-in\nwait 1\nclose\n'
seed_record "$((base + day))"; run_and_check "last seen in the future" "$base" 100 100
seed_record "-5000";        run_and_check "negative last seen" "$base" 100 100
seed_record "";             run_and_check "empty last seen (capped)" "$base" 100 133
seed_record "soon";         run_and_check "last seen not a number" "$base" 100 133
if grep -q "Save repaired: last_seen" "$work/out.txt"; then :; else echo "FAIL no repair line for a broken last_seen"; fail=1; fi
exit $fail
