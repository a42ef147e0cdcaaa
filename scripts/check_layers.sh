#!/usr/bin/env bash
# Refuses includes that break the layers: SDL outside platform/sdl and app, the Windows API
# outside platform/win32, platform/files, platform/gl and app, and any include of a
# layer that the including folder may not depend on. Usage: check_layers.sh [SOURCE_ROOT]
set -uo pipefail
layers_file="$(cd "$(dirname "$0")" && pwd)/layers.txt"
cd "${1:-$(dirname "$0")/..}" || exit 2

# What each layer may include besides itself, from the one graph the build and README.md share.
declare -A allowed=()
declare -A sublayers=()
while read -r name _library rest; do
    [[ -z $name || $name == \#* ]] && continue
    allowed[$name]=" "
    [[ $name == */* ]] && sublayers[${name%%/*}]+=" $name"
done <"$layers_file"
set -f  # "engine/*" names layers, not files
while read -r name _library rest; do
    [[ -z $name || $name == \#* ]] && continue
    for layer in $rest; do
        case $layer in
            -) ;;
            */\*) allowed[$name]+="${layer%/\*} ${sublayers[${layer%/\*}]} " ;;
            *) allowed[$name]+="$layer " ;;
        esac
    done
done <"$layers_file"
set +f
# Only these layers may see SDL, and only these the Windows API.
sdl_layers=" platform/sdl app "
windows_layers=" platform/win32 platform/files platform/gl app "
windows_header_re='^(windows|win[a-z0-9]*|shellapi|shlobj|shellscalingapi|mmsystem|mmreg|dwmapi)\.h$'

# Sets `layer` to the layer a project path belongs to, or empty.
layer_of() {
    local rest
    case "$1" in
        base/*) layer=base ;;
        engine/*/*) rest=${1#engine/}; layer="engine/${rest%%/*}" ;;
        engine/*) layer=engine ;;
        platform/*/*) rest=${1#platform/}; layer="platform/${rest%%/*}" ;;
        game/*/*) rest=${1#game/}; layer="game/${rest%%/*}" ;;
        app/*) layer=app ;;
        *) layer="" ;;
    esac
}

failures=0
fail() {
    echo "$1: $2" >&2
    failures=$((failures + 1))
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
while IFS= read -r file; do
    layer_of "$file"
    from=$layer
    if [[ -z ${allowed[$from]+set} ]]; then
        fail "$file" "the folder $from has no place in the layers (add it to $layers_file)"
        continue
    fi
    line_no=0
    while IFS= read -r line; do
        line_no=$((line_no + 1))
        [[ $line =~ $include_re ]] || continue
        kind=${BASH_REMATCH[1]}
        target=${BASH_REMATCH[2]}
        where="$file:$line_no"
        if [[ $target == SDL* || $target == */SDL* ]]; then
            [[ $sdl_layers == *" $from "* ]] || fail "$where" "$from must not include SDL ($target)"
            continue
        fi
        if [[ $kind == "<" && ${target,,} =~ $windows_header_re ]]; then
            [[ $windows_layers == *" $from "* ]] ||
                fail "$where" "$from must not include the Windows API ($target)"
            continue
        fi
        if [[ $kind == "<" ]]; then
            if [[ $from == game/data && $target == */* && $target != nlohmann/* &&
                  $target != sys/* ]]; then
                fail "$where" "game/data uses only the standard library and nlohmann_json ($target)"
            fi
            continue
        fi
        layer_of "$target"
        to=$layer
        if [[ -z $to ]]; then
            fail "$where" "include project headers by their full path ($target)"
        elif [[ $to != "$from" && ${allowed[$from]} != *" $to "* ]]; then
            fail "$where" "$from must not include $to ($target)"
        fi
    done <"$file"
done < <(find base engine platform game app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

# The README shows the same graph, between the lines that open and close its block.
if [[ -f README.md ]] &&
    ! diff <(grep -v '^#' "$layers_file") \
        <(sed -n '/^<!-- layers.txt -->$/,/^<!-- end of layers.txt -->$/p' README.md |
            sed '1,2d;$d' | sed '$d') >/dev/null; then
    fail README.md "its graph of layers differs from $layers_file (copy the rows over)"
fi

if ((failures > 0)); then
    echo "$failures include(s) break the layers" >&2
    exit 1
fi
