/*
 * Pins down how OrderedMap orders its entries: a key keeps the place of its first insertion
 * through later assignments and through the erasure of others, and two maps are equal only if they
 * hold the same pairs in the same order.
 */
#include "game/data/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gleam {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::string> keys_of(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(DataOrderedMap, IteratesInFirstInsertionOrder) {
    Map map;
    map["zeta"] = 1;
    map.insert("alpha", 2);
    map.insert_or_assign("mid", 3);
    map.insert_or_assign("zeta", 9);  // replaced in place, not moved to the back
    // A plain insert leaves an existing entry alone and reports false, so alpha still holds 2
    // below.
    EXPECT_FALSE(map.insert("alpha", 7).second);

    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.at("zeta"), 9);
    EXPECT_EQ(map.at("alpha"), 2);
    // Reading an absent key with the subscript operator inserts a zero, which makes the size 4.
    EXPECT_EQ(map["new"], 0);
    EXPECT_EQ(map.size(), 4u);
}

TEST(DataOrderedMap, EraseKeepsTheOrderOfTheRest) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_EQ(map.erase("b"), 1u);
    EXPECT_EQ(map.erase("missing"), 0u);
    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"a", "c", "d"}));

    auto next = map.erase(map.find("a"));
    EXPECT_EQ(next->first, "c");
    // Erasing b gave up its old place, so it returns at the back, behind d.
    map["b"] = 5;
    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"c", "d", "b"}));
}

TEST(DataOrderedMap, LookupOfAbsentKeys) {
    const Map map{{"a", 1}};
    EXPECT_EQ(map.find("b"), map.end());
    EXPECT_FALSE(map.contains("b"));
    EXPECT_TRUE(map.contains("a"));
    EXPECT_THROW(map.at("b"), std::out_of_range);
}

TEST(DataOrderedMap, EqualityComparesValuesAndOrder) {
    const Map ab{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ab, (Map{{"a", 1}, {"b", 2}}));
    EXPECT_NE(ab, (Map{{"b", 2}, {"a", 1}}));
    EXPECT_NE(ab, (Map{{"a", 1}, {"b", 3}}));
    EXPECT_NE(ab, (Map{{"a", 1}}));
}

}  // namespace
}  // namespace gleam
