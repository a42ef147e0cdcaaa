#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gleam {

// A map that remembers the order in which keys were first inserted. Storage, logs and the
// achievement table are shown and paid out in that order, so a hash map would scramble them.
// Lookups are linear: these maps hold at most a few hundred entries, and a flat vector keeps
// copies cheap and the layout obvious. Keys must not be changed through iteration.
template <class K, class V>
class OrderedMap {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    template <class Q>
    requires std::equality_comparable_with<const K&, const Q&> iterator find(const Q& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const value_type& entry) { return entry.first == key; });
    }

    template <class Q>
    requires std::equality_comparable_with<const K&, const Q&> const_iterator find(const Q& key)
    const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const value_type& entry) { return entry.first == key; });
    }

    template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
    bool contains(const Q& key) const { return find(key) != end(); }

    template <class Q>
    requires std::equality_comparable_with<const K&, const Q&> V& at(const Q& key) {
        auto it = find(key);
        if (it == end()) {
            throw std::out_of_range("OrderedMap::at: key not present");
        }
        return it->second;
    }

    template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
    const V& at(const Q& key) const {
        auto it = find(key);
        if (it == end()) {
            throw std::out_of_range("OrderedMap::at: key not present");
        }
        return it->second;
    }

    // Appends a default value for a new key, like std::map.
    V& operator[](const K& key) { return insert(key, V{}).first->second; }

    // Leaves an existing entry untouched; the bool tells whether the key was new.
    std::pair<iterator, bool> insert(const K& key, V value) {
        auto it = find(key);
        if (it != end()) {
            return {it, false};
        }
        entries_.emplace_back(key, std::move(value));
        return {std::prev(entries_.end()), true};
    }

    // Replaces the value of an existing key in place, so the key keeps its first position.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        auto it = find(key);
        if (it != end()) {
            it->second = std::move(value);
            return {it, false};
        }
        entries_.emplace_back(key, std::move(value));
        return {std::prev(entries_.end()), true};
    }

    // Appends without looking for the key, for a caller that already knows it is new: a loader
    // that tracks the keys it has seen builds a long log in linear time this way.
    void append_new(const K& key, V value) { entries_.emplace_back(key, std::move(value)); }

    template <class Q>
    requires std::equality_comparable_with<const K&, const Q&> std::size_t erase(const Q& key) {
        auto it = find(key);
        if (it == end()) {
            return 0;
        }
        entries_.erase(it);
        return 1;
    }

    iterator erase(const_iterator position) { return entries_.erase(position); }

    // Order matters: two maps with the same entries in a different order differ, because the
    // game shows them differently.
    bool operator==(const OrderedMap&) const = default;

  private:
    std::vector<value_type> entries_;
};

}  // namespace gleam
