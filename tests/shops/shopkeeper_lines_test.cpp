/*
 * Checks the table of spoken lines: how a random draw chooses a greeting, which shopkeeper has
 * which line, and how an error number becomes the architect's answer. An empty string stands for
 * "this shopkeeper has no such line", so the cases test both for text where it belongs and for
 * emptiness elsewhere.
 */
#include "game/shops/shopkeeper_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gleam {
namespace {

TEST(ShopkeeperLines, DrawsPickTheGreetingByThirds) {
    // Each boundary belongs to the upper choice: 0.3329 gives 0 but 0.333 gives 1, and 0.667 gives
    // 2. A draw of exactly 1.0 still gives 2, so the index stays within three greetings.
    const std::vector<std::pair<double, size_t>> cases{
        {0.0, 0}, {0.3329, 0}, {0.333, 1}, {0.5, 1}, {0.6669, 1}, {0.667, 2}, {0.9, 2}, {1.0, 2}};
    for (auto [u, choice] : cases) {
        EXPECT_EQ(greeting_choice(u), choice) << u;
    }
}

TEST(ShopkeeperLines, EveryShopkeeperHasItsOwnGreetingsThanksAndRefusal) {
    // One set serves the whole loop, so a line shared by two shopkeepers fails just as a repeat
    // within one does.
    std::set<std::string_view> seen;
    for (const Shopkeeper& row : shopkeepers()) {
        const NPCS npc = row.npc;
        for (size_t i = 0; i < kGreetingsPerShopkeeper; ++i) {
            EXPECT_FALSE(greeting(npc, i).empty());
            EXPECT_TRUE(seen.insert(greeting(npc, i)).second) << greeting(npc, i);
        }
        for (ShopLine line : {ShopLine::not_enough_gold, ShopLine::successful_purchase}) {
            EXPECT_FALSE(shopkeeper_line(npc, line).empty());
            EXPECT_TRUE(seen.insert(shopkeeper_line(npc, line)).second);
        }
        // The blacksmith's shop is never locked, so he must have neither a locked greeting nor a
        // line for a finished building.
        bool builds = npc != NPCS::BLACKSMITH;
        EXPECT_EQ(shopkeeper_line(npc, ShopLine::locked_greeting).empty(), !builds);
        EXPECT_EQ(shopkeeper_line(npc, ShopLine::shop_built).empty(), !builds);
    }
}

TEST(ShopkeeperLines, TradeLinesBelongToTheirShopkeepersOnly) {
    struct Case {
        ShopLine line;
        std::set<NPCS> speakers;
    };
    const std::vector<Case> cases{
        {ShopLine::not_enough_resources, {NPCS::BLACKSMITH, NPCS::ALCHEMIST}},
        {ShopLine::need_key_item, {NPCS::BLACKSMITH}},
        {ShopLine::first_restriction_removed, {NPCS::BLACKSMITH}},
        {ShopLine::second_restriction_removed, {NPCS::BLACKSMITH}},
        {ShopLine::no_stock, {NPCS::MERCHANT}},
    };
    for (const Case& c : cases) {
        for (const Shopkeeper& row : shopkeepers()) {
            const NPCS npc = row.npc;
            EXPECT_EQ(!shopkeeper_line(npc, c.line).empty(), c.speakers.contains(npc))
                << static_cast<int>(c.line) << " / " << shopkeeper_title(npc);
        }
    }
}

TEST(ShopkeeperLines, ArchitectNamesWhatIsMissingAndIsBusyOtherwise) {
    const std::vector<std::pair<int64_t, std::string>> named{
        {1, "POWER"}, {2, "PICKAXE"}, {3, "SWORD"}, {4, "WOOD"}, {5, "STONE"}};
    for (const auto& [id, word] : named) {
        EXPECT_NE(std::string(architect_error_line(id)).find(word), std::string::npos) << id;
    }
    // Zero has a line of its own, while -1, 6 and 1000 share one fallback that differs from those
    // for 0 to 5.
    EXPECT_NE(architect_error_line(0), architect_error_line(-1));
    EXPECT_EQ(architect_error_line(-1), architect_error_line(6));
    EXPECT_EQ(architect_error_line(6), architect_error_line(1000));
    for (int64_t id = 0; id <= 5; ++id) {
        EXPECT_NE(architect_error_line(id), architect_error_line(6)) << id;
    }
}

}  // namespace
}  // namespace gleam
