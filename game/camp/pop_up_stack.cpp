/*
 * Tracks the pop-ups on show and hands out their places in turn. Each push first drops dead
 * entries, then hurries the oldest out if the stack is full.
 */
#include "game/camp/pop_up_stack.h"

#include <algorithm>

#include "engine/node.h"

namespace gleam {

void PopUpStack::prune() {
    std::erase_if(shown_, [](const Entry& e) {
        // The life token is tested first; the raw pointer may be followed only while it has not
        // expired.
        return e.life.expired() || e.node->is_queued_for_deletion();
    });
}

size_t PopUpStack::live() const {
    return static_cast<size_t>(std::count_if(shown_.begin(), shown_.end(), [](const Entry& e) {
        return !e.life.expired() && !e.node->is_queued_for_deletion();
    }));
}

size_t PopUpStack::push(Node* node, const std::function<void(Node*)>& hurry) {
    prune();
    // After a pause the numbers start again in the first place.
    if (shown_.empty()) {
        next_place_ = 0;
    }
    while (shown_.size() >= kMostShown) {
        // Copied, because pop_front destroys the entry that hurry still needs.
        Entry oldest = shown_.front();
        shown_.pop_front();
        hurry(oldest.node);
    }
    shown_.push_back({node, node->life()});
    const size_t place = next_place_;
    // Places cycle 0, 1, 2, 0, so a fourth pop-up takes the place of the first.
    next_place_ = (next_place_ + 1) % kMostShown;
    return place;
}

}  // namespace gleam
