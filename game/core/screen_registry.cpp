/*
 * Maps screen identifiers to builder functions and calls the matching one for each new screen.
 */
#include "game/core/screen_registry.h"

#include <stdexcept>
#include <string>

#include "game/core/screen.h"

namespace gleam {

void ScreenRegistry::add(ScreenId id, Builder builder) {
    builders_.insert_or_assign(id, std::move(builder));
}

std::unique_ptr<Screen> ScreenRegistry::build(ScreenId id) const {
    auto found = builders_.find(id);
    // An empty std::function counts as unregistered; calling it would throw
    // std::bad_function_call, which names no screen.
    if (found == builders_.end() || !found->second) {
        throw std::logic_error("no screen registered for screen id " +
                               std::to_string(static_cast<int>(id)));
    }
    return found->second();
}

}  // namespace gleam
