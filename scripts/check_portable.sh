#!/usr/bin/env bash
# Compiles every source of base/, engine/, game/ and platform/headless/ on its own with the
# browser's compiler (em++) and the Windows one (MinGW-w64), so code that only builds with glibc
# and libstdc++ shows up before those builds are made. Neither compiler may see the host's /usr/include: a folder holding only
# a link to nlohmann/json stands in for it. A compiler that is not installed is skipped.
# Usage: check_portable.sh [SOURCE_ROOT] [JOBS]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2
jobs="${2:-6}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/include" && ln -s /usr/include/nlohmann "$work/include/nlohmann"

flags=(-std=c++20 -Wall -Wextra -Werror -fsyntax-only -I. -isystem "$work/include")
# MinGW declares localtime_r only when asked, as the Windows build asks.
declare -A compilers=(
    [em++]="em++ -fexceptions"
    [mingw]="x86_64-w64-mingw32-g++-posix -D_POSIX_THREAD_SAFE_FUNCTIONS"
)

status=0
for name in em++ mingw; do
    read -r -a command <<<"${compilers[$name]}"
    if ! command -v "${command[0]}" >/dev/null 2>&1; then
        echo "$name: ${command[0]} is not installed, skipped"
        continue
    fi
    mapfile -t sources < <(find base engine game platform/headless -name '*.cpp' | sort)
    mkdir -p "$work/$name"
    printf '%s\n' "${sources[@]}" |
        xargs -P "$jobs" -I{} bash -c \
            'out="$1/$(echo "$2" | tr / _).log"; shift 2
             "$@" >"$out" 2>&1 || echo "$out"' _ "$work/$name" {} "${command[@]}" "${flags[@]}" {} \
            >"$work/$name.failed"
    failed=$(wc -l <"$work/$name.failed")
    echo "$name: $((${#sources[@]} - failed)) of ${#sources[@]} files compile"
    if [ "$failed" -gt 0 ]; then
        status=1
        while IFS= read -r log; do
            echo "--- $(basename "$log" .log)"
            head -n 20 "$log"
        done <"$work/$name.failed"
    fi
done
exit "$status"
