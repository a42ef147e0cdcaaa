#!/usr/bin/env bash
# The include check refuses each break of the layers on its own, and passes a tree that keeps
# them. Usage: check_layers_test.sh PATH/TO/check_layers.sh
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect OUTCOME FILE LINE: a tree with one good file per layer plus FILE holding LINE.
expect() {
    local outcome=$1 file=$2 line=$3 tree
    tree=$(mktemp -d "$work/tree.XXXX")
    mkdir -p "$tree"/{engine,platform/sdl,game/data,game/core,game/camp,game/shops,game/screens,app}
    echo '#include <vector>' >"$tree/engine/node.h"
    echo '#include <SDL2/SDL.h>' >"$tree/platform/sdl/window.cpp"
    echo '#include "engine/node.h"' >"$tree/game/core/root.h"
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$line" >>"$tree/$file"
    if bash "$check" "$tree" 2>/dev/null; then got=pass; else got=fail; fi
    if [[ $got != "$outcome" ]]; then
        echo "expected $outcome, got $got: $file with: $line" >&2
        failures=$((failures + 1))
    fi
}

expect pass game/camp/camp.cpp '#include "game/core/root.h"'
expect pass game/shops/shop.cpp '#include "game/camp/camp.h"'
expect pass game/screens/list.cpp '#include "game/shops/shop.h"'
expect pass app/main.cpp '#include <SDL2/SDL.h>'
expect pass game/data/save.cpp '#include <nlohmann/json.hpp>'
expect pass game/data/save.cpp '#include "base/crc32.h"'
expect pass engine/png.cpp '#include "base/crc32.h"'
# The engine's folders are layers of their own: controls draw on canvas items, never the reverse.
expect pass engine/ui/control.h '#include "engine/canvas/canvas_item.h"'
expect fail engine/canvas/canvas_item.cpp '#include "engine/ui/control.h"'
expect fail engine/node.cpp '#include "engine/world/world.h"'
expect fail engine/draw.cpp '#include <SDL2/SDL.h>'
expect fail game/core/audio.cpp '  #  include "SDL.h"'
expect fail engine/node.h '#include "game/core/root.h"'
expect fail platform/sdl/window.cpp '#include "game/core/root.h"'
expect fail game/core/root.h '#include "game/camp/camp.h"'
expect fail game/data/save.cpp '#include "engine/node.h"'
expect fail game/data/save.cpp '#include <zlib/zlib.h>'
expect fail base/crc32.h '#include "engine/node.h"'
expect fail game/camp/camp.cpp '#include "game/shops/shop.h"'
expect fail game/camp/camp.cpp '#include "game/menu/main_menu.h"'
expect fail game/camp/camp.cpp '#include "root.h"'
expect fail game/newfolder/thing.cpp '#include <vector>'

if ((failures > 0)); then
    exit 1
fi
echo "the include check refused every broken layer and passed the rest"
