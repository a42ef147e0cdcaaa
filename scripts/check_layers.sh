#!/usr/bin/env bash
# Refuses includes that break the layers: SDL outside platform/sdl and app, the Windows API
# outside platform/win32, platform/files, platform/gl and app, and any include of a
# layer that the including folder may not depend on. Usage: check_layers.sh [SOURCE_ROOT]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

# What each layer may include besides itself. The CMake libraries link the same graph. base/
# holds helpers of the standard library alone that every layer may use.
declare -A allowed=(
    [base]=""
    [engine]="base"
    [platform/common]="engine base"
    [platform/files]="base"
    [platform/sdl]="platform/common engine base"
    [platform/win32]="platform/common platform/files platform/gl platform/fonts engine base"
    [platform/headless]="engine base"
    [platform/gl]="engine base"
    [platform/fonts]="engine base"
    [platform/web]="platform/common platform/files platform/gl platform/fonts engine base"
    [game/data]="platform/files base"
    [game/art]="engine base"
    [game/audio]="engine base"
    [game/core]="game/data game/art game/audio engine base"
    [game/camp]="game/core game/data game/art game/audio engine base"
    [game/menu]="game/core game/data game/art game/audio engine base"
    [game/expedition]="game/core game/data game/art game/audio engine base"
    [game/shops]="game/camp game/core game/data game/art game/audio engine base"
    [game/challenge]="game/camp game/core game/data game/art game/audio engine base"
    [game/screens]="game/camp game/menu game/expedition game/shops game/challenge game/core
                    game/data game/art game/audio engine base"
    [app]="game/screens game/camp game/menu game/expedition game/shops game/challenge game/core
           game/data game/art game/audio engine platform/common platform/files platform/sdl
           platform/win32 platform/web platform/headless base"
)
# Only these layers may see SDL, and only these the Windows API.
sdl_layers=" platform/sdl app "
windows_layers=" platform/win32 platform/files platform/gl app "
windows_header_re='^(windows|win[a-z0-9]*|shellapi|shlobj|shellscalingapi|mmsystem|mmreg|dwmapi)\.h$'

# Sets `layer` to the layer a project path belongs to, or empty.
layer_of() {
    local rest
    case "$1" in
        base/*) layer=base ;;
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
        fail "$file" "the folder $from has no place in the layers (add it to $0)"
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
        elif [[ $to != "$from" && " ${allowed[$from]//$'\n'/ } " != *" $to "* ]]; then
            fail "$where" "$from must not include $to ($target)"
        fi
    done <"$file"
done < <(find base engine platform game app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if ((failures > 0)); then
    echo "$failures include(s) break the layers" >&2
    exit 1
fi
