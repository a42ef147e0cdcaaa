/*
 * Builds the merchant's full ore stock from the catalogue, keyed by display name: "Gleamore Shard"
 * gets 8.
 */
#include "game/data/player_data.h"

namespace gleam {

GleamoreStock default_gleamore_stock() {
    GleamoreStock stock;
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        stock.insert_or_assign(entry.name, entry.stock_max_size);
    }
    return stock;
}

}  // namespace gleam
