/*
 * Builds the shop rows and trophy plates one by one, fills them with the real catalogue texts, and
 * measures the fitted font and the drawn text against the label's box. A new text that is too long
 * therefore fails here without the shop being opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/label.h"
#include "game/data/achievement_records.h"
#include "game/data/item_records.h"
#include "game/menu/achievement_plate.h"
#include "game/shops/consumable_button.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

constexpr int kSmallestDescription = 32;

// Every description is set at 32 or more and fits its box as drawn in the default window: the
// merchant's rows with each catalogue text, and every trophy plate.
TEST(DescriptionSize, DescriptionsAreReadableAndFitTheirBoxes) {
    Harness h;
    TextCache text(h.world().fonts());
    // Both measurements use the same 0.5, so the size tested is the size that was laid out. The
    // 2.0 on each side is slack for rounding.
    auto check = [&](Label& label, const std::string& what) {
        SCOPED_TRACE(what);
        FontStyle font = label.fitted_font(text, 0.5);
        EXPECT_GE(font.size, kSmallestDescription);
        Rect2 shown = label.shown_text(text, 0.5).rect;
        EXPECT_LE(shown.position.x + shown.size.x, label.size().x + 2.0);
        EXPECT_LE(shown.position.y + shown.size.y, label.size().y + 2.0);
    };
    std::vector<std::string> shop_texts;
    for (const auto& [key, entry] : PotionIngredient::ingredient_data()) {
        shop_texts.push_back(entry.shopDescription);
    }
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        shop_texts.push_back(entry.shopDescription);
    }
    // This sentence is in addition to the two catalogues walked above.
    shop_texts.push_back("Brewed from 2 Feather Grass and 3 Monster Blood.");
    for (const std::string& description : shop_texts) {
        // A fresh row for each text keeps one description's fitting from affecting the next.
        ConsumableButton row("Row");
        row.setDescription(description);
        check(*row.find_as<Label>("Description"), description);
    }
    for (const auto& [category, achievements] : default_achievements()) {
        for (const auto& [key, entry] : achievements) {
            AchievementPlate plate(key, entry);
            check(*plate.find_as<Label>("DescriptionLabel"), key);
        }
    }
}

}  // namespace
}  // namespace gleam
