#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gleam {

class Node;

// Queues `fn` on the receiver's tree for the end of the frame; defined beside Node.
void defer_to_node(Node* receiver, std::function<void()> fn);
std::weak_ptr<void> life_of(const Node* node);

enum class Connect : uint8_t {
    Immediate = 0,
    Deferred = 1,  // runs at the end of the frame, in the order queued
    OneShot = 2,   // disconnects itself after the first call
    DeferredOneShot = 3,
};

using ConnectionId = uint64_t;

// A receiver bound to a node is never called once that node is gone: the connection holds a weak
// token of the node's life and is dropped the first time the token has expired.
template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ConnectionId connect(Node* receiver, Callback fn, Connect mode = Connect::Immediate) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++last_id_;
        slot->receiver = receiver;
        slot->life = life_of(receiver);
        slot->bound = receiver != nullptr;
        slot->fn = std::move(fn);
        slot->deferred = (static_cast<uint8_t>(mode) & 1) != 0;
        slot->one_shot = (static_cast<uint8_t>(mode) & 2) != 0;
        slots_.push_back(std::move(slot));
        return last_id_;
    }

    // For receivers that are not nodes (services, tests); the caller keeps them alive.
    ConnectionId connect(Callback fn) { return connect(nullptr, std::move(fn)); }

    bool disconnect(ConnectionId id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->connected = false;
                slots_.erase(it);
                return true;
            }
        }
        return false;
    }

    void disconnect_all() {
        for (auto& slot : slots_) {
            slot->connected = false;
        }
        slots_.clear();
    }

    bool is_connected(ConnectionId id) const {
        for (const auto& slot : slots_) {
            if (slot->id == id && slot->alive()) {
                return true;
            }
        }
        return false;
    }

    size_t connection_count() const {
        size_t n = 0;
        for (const auto& slot : slots_) {
            n += slot->alive() ? 1 : 0;
        }
        return n;
    }

    void emit(Args... args) {
        // A snapshot keeps emission safe when a receiver connects or disconnects while running.
        std::vector<std::shared_ptr<Slot>> current(slots_);
        bool prune = false;
        for (auto& slot : current) {
            if (!slot->connected) {
                continue;
            }
            if (!slot->alive()) {
                slot->connected = false;
                prune = true;
                continue;
            }
            if (slot->one_shot) {
                slot->connected = false;
                prune = true;
            }
            if (slot->deferred) {
                std::weak_ptr<Slot> weak = slot;
                defer_to_node(slot->receiver, [weak, args...]() {
                    auto s = weak.lock();
                    if (s && s->alive_ignoring_connection()) {
                        s->fn(args...);
                    }
                });
            } else {
                slot->fn(args...);
            }
        }
        if (prune) {
            std::erase_if(slots_, [](const auto& s) { return !s->connected; });
        }
    }

  private:
    struct Slot {
        ConnectionId id = 0;
        Node* receiver = nullptr;
        std::weak_ptr<void> life;
        bool bound = false;
        bool connected = true;
        bool deferred = false;
        bool one_shot = false;
        Callback fn;

        bool alive_ignoring_connection() const { return !bound || !life.expired(); }
        bool alive() const { return connected && alive_ignoring_connection(); }
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    ConnectionId last_id_ = 0;
};

}  // namespace gleam
