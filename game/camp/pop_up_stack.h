#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace gleam {

class Node;

// Keeps fast taps' pop-ups readable: each new one takes the next of a few places, and the oldest
// beyond the few on show is told to go at once, so at most that many overlap.
class PopUpStack {
  public:
    static constexpr size_t kMostShown = 3;

    // `node` has just been added. Returns the place (0 .. kMostShown - 1) it should take; the
    // pop-ups pushed out are handed to `hurry`.
    size_t push(Node* node, const std::function<void(Node*)>& hurry);
    // The pop-ups still on show.
    size_t live() const;

  private:
    struct Entry {
        Node* node;
        std::weak_ptr<void> life;
    };
    void prune();

    std::deque<Entry> shown_;
    size_t next_place_ = 0;
};

}  // namespace gleam
