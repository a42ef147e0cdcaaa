/*
 * Empties a list of its row nodes and makes node names from item names.
 */
#include "game/core/list_rows.h"

#include <memory>

#include "engine/node.h"

namespace gleam {

void clear_rows(Node& list) {
    for (Node* row : list.children()) {
        std::shared_ptr<Node> detached = list.remove_child(row);
        if (list.is_inside_tree()) {
            // The lambda does nothing itself; its capture keeps the row alive until the deferred
            // call is done.
            list.call_deferred([detached] {});
        }
    }
}

std::string row_node_name(const std::string& object_name) {
    std::string name;
    for (char c : object_name) {
        if (c != ' ') {
            name += c;
        }
    }
    return name;
}

}  // namespace gleam
