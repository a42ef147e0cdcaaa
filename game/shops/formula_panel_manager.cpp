/*
 * Draws a tool's upgrade recipe as a row of ore slots with plus signs between them. The
 * constructor builds the three slots and two pluses once; arrange_formula then only fills,
 * colours, shows or hides them, so it can be called again after each level or purchase. It reads
 * the recipe from the shared formula table and the owned counts from the record passed in, and
 * keeps neither.
 */
#include "game/shops/formula_panel_manager.h"

#include <algorithm>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"
#include "game/shops/shop_layout.h"

namespace gleam {
namespace {

constexpr std::array<const char*, 3> kSlotNames{"First", "Second", "Third"};
constexpr std::array<const char*, 3> kOrePictures{"GLEAMORE_SHARD_ICON", "GLEAMORE_CHUNK_ICON",
                                                  "GLEAMORE_SLAB_ICON"};
// One slot and the gap after it: 150 + 70 = 220, so the slots start at x 0, 220 and 440.
constexpr double kStep = FormulaPanelManager::kSlotSize.x + FormulaPanelManager::kSlotGap;

}  // namespace

FormulaPanelManager::FormulaPanelManager() : Group("ToolFormula") {
    set_position(kStart);
    set_size({3.0 * kStep, kSlotSize.y});
    for (size_t i = 0; i < slots_.size(); ++i) {
        BoxStyle look = shop_layout::row_style();
        look.fill = pal::with_alpha(pal::UI_PANEL, 0.95f);
        auto* slot = add_backdrop(*this, kSlotNames[i],
                                  {{kStep * static_cast<double>(i), 0.0}, kSlotSize}, look);
        slots_[i] = slot;
        auto* ore = add_picture(*slot, "Sprite", {{21.0, 8.0}, {108.0, 108.0}});
        ores_[i] = ore;
        auto* qty = slot->make_child<Label>("Label");
        qty->set_rect({{0.0, 118.0}, {kSlotSize.x, 52.0}});
        qty->set_font_size(38);
        qty->set_bold(true);
        qty->set_align(HAlign::Center);
        quantities_[i] = qty;
    }
    for (size_t i = 0; i < pluses_.size(); ++i) {
        auto* plus = make_child<Label>(i == 0 ? "Plus1" : "Plus2", "+");
        // Each plus fills the gap right of its slot: x 150 to 220, then 370 to 440.
        plus->set_rect({{kStep * static_cast<double>(i) + kSlotSize.x, 40.0}, {kSlotGap, 80.0}});
        plus->set_font_size(64);
        plus->set_bold(true);
        plus->set_align(HAlign::Center);
        plus->set_color(pal::GOLD_LIGHT);
        pluses_[i] = plus;
    }
}

void FormulaPanelManager::arrange_formula(Tool /*tool*/, int64_t level, const PlayerData& record,
                                          int64_t max_level) {
    bool open = level < max_level;
    set_visible(open);
    // At the top level nothing is looked up. A null recipe gives n = 0, which hides the slots and
    // pluses below.
    const ToolRecipe* recipe = open ? tool_recipe(utils_of(*this).formulaData, level) : nullptr;
    size_t n = recipe ? std::min(recipe->ingredients.size(), slots_.size()) : 0;
    // Half a step left for each slot after the first keeps the row's middle at x 500: one slot
    // starts at 425, two at 315, three at 205.
    set_position({kStart.x - kStep / 2.0 * (static_cast<double>(n) - 1.0), kStart.y});
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->set_visible(i < n);
        if (i < n) {
            const FormulaIngredient& ore = recipe->ingredients[i];
            // The clamp keeps the index inside kOrePictures: an index of 5 shows the last picture.
            // The count below goes by the ore's name, not by this index.
            auto picture = static_cast<size_t>(std::clamp<int64_t>(ore.index, 0, 2));
            ores_[i]->set_texture(world().image(kOrePictures[picture]));
            int64_t owned = record.check_item_quantity(ore.name);
            quantities_[i]->set_text(std::to_string(owned) + "/" + std::to_string(ore.quantity));
            quantities_[i]->set_color(owned >= ore.quantity ? Utils::green_color
                                                            : shop_layout::kShortColor);
        }
    }
    // A plus shows only when the slot to its right is in use.
    pluses_[0]->set_visible(n >= 2);
    pluses_[1]->set_visible(n >= 3);
}

}  // namespace gleam
