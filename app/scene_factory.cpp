/*
 * Puts the shared services in the root, then one scene chosen by the options; the controls demo
 * wins when the gallery is asked for too.
 */
#include "app/scene_factory.h"

#include "app/controls_demo.h"
#include "app/gallery_screen.h"
#include "game/core/game_start.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/screens/game_screens.h"

namespace gleam {

void build_root_scene(Node& tree_root, const Options& options, ArtRegistry& art) {
    install_services(tree_root);
    if (options.controls_demo) {
        tree_root.add_child(std::make_unique<ControlsDemo>(art));
    } else if (options.gallery) {
        tree_root.add_child(std::make_unique<GalleryScreen>(art));
    } else {
        // GameStart receives a function, so the MasterNode and its screens are not made until that
        // is called.
        tree_root.add_child(std::make_unique<GameStart>(
            [] { return std::make_unique<MasterNode>(game_screens()); }));
    }
}

}  // namespace gleam
