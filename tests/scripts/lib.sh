# What the whole-program test scripts share: a scratch folder, skipping when a tool is missing,
# and saved records read and edited by Python. Source it after setting `game`:
#   . "$(dirname "$0")/../scripts/lib.sh"

# A fresh folder in `work`, removed when the script exits.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Skips the test (exit 77, which CTest counts as skipped) when a tool is missing.
need() {
  local tool
  for tool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is needed"
      exit 77
    fi
  done
}

# Edits the record in FILE with the Python read from standard input, which sees the loaded
# `record`, `item(name, kind, quantity, **fields)` (an inventory entry as a (name, value) pair)
# and the further arguments in sys.argv[2:]; the record is written back afterwards.
edit_record() {
  local file="$1"
  shift
  python3 -c "
import json, sys
record = json.load(open(sys.argv[1]))
def item(name, kind, qty, **extra):
    return name, dict(object_name=name, quantity=qty, type=kind, **extra)
$(cat)
json.dump(record, open(sys.argv[1], 'w'), indent=1)
" "$file" "$@"
}

# Prints a Python expression over the fields of the record in FILE, e.g. `field FILE 'gold'`.
field() {
  python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); print(eval(sys.argv[2], {}, r))' \
    "$1" "$2"
}

need python3
