/*
 * Creates the three shared service nodes under the tree's root and finds them again by path and
 * type. Each accessor goes through one template, so they all fail the same way, with an exception
 * instead of a null reference.
 */
#include "game/core/services.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "game/core/music_manager.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"

namespace gleam {

namespace {

template <class T>
T& service(const Node& from, std::string_view name) {
    // The path is absolute, so it is looked up only from a node inside a tree.
    Node* found =
        from.is_inside_tree() ? from.find(std::string("/root/") + std::string(name)) : nullptr;
    // A dynamic_cast of null gives null, so a node outside the tree, an absent service and a node
    // of the wrong type all end in the throw below.
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) {
        throw std::logic_error("The service /root/" + std::string(name) + " is missing for '" +
                               from.name() +
                               "': call install_services(tree.root()) before adding the game "
                               "scene, and ask only from nodes inside the tree");
    }
    return *typed;
}

}  // namespace

void install_services(Node& tree_root) {
    tree_root.add_child(std::make_unique<Utils>());
    tree_root.add_child(std::make_unique<MusicManager>());
    tree_root.add_child(std::make_unique<SfxManager>());
}

Utils& utils_of(const Node& any_node_in_tree) {
    return service<Utils>(any_node_in_tree, "Utils");
}

MusicManager& music_of(const Node& any_node_in_tree) {
    return service<MusicManager>(any_node_in_tree, "MusicManager");
}

SfxManager& sfx_of(const Node& any_node_in_tree) {
    return service<SfxManager>(any_node_in_tree, "SfxManager");
}

}  // namespace gleam
