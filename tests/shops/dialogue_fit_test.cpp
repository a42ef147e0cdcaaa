/*
 * Walks the shopkeepers through their greetings, purchase replies and the architect's error lines,
 * and compares the wrapped height of each with the bubble's label. A line must be fully revealed
 * before it is measured, so time is run forward after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/label.h"
#include "game/art/art_registry.h"
#include "game/core/services.h"
#include "game/shops/npc_dialogue.h"
#include "platform/headless/harness.h"
#include "tests/core/short_tracks.h"
#include "tests/platform/headless_sdl.h"

namespace gleam {
namespace {

// Every line any shopkeeper says, measured with the game's real font in the bubble. The canvas
// is scaled evenly into the window, so a line that fits the canvas fits at 540 x 960 too.
TEST(DialogueFit, EveryLineFitsItsBubble) {
    // Declared before the harness so that it is destroyed after it; the harness world uses this
    // platform's fonts.
    std::unique_ptr<SdlPlatform> platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    Harness h;
    h.world().set_fonts(platform->fonts());
    ArtRegistry art;
    h.world().set_image_provider([&art](std::string_view n) { return art.get(n); });
    install_services(h.root());
    auto* box = h.add(std::make_unique<NpcDialogue>());
    h.step();
    TextCache text(h.world().fonts());
    Label* label = box->line_label();
    int measured = 0;
    auto check = [&](NPCS npc) {
        h.run_for(NpcDialogue::kRevealTime + 0.05);
        // Equality shows that the reveal has finished. A failure leaves only this lambda, and the
        // line is then not counted.
        ASSERT_EQ(label->text(), box->line());
        double height = label->minimum_size(text).y;
        EXPECT_LE(height, label->size().y) << shopkeeper_title(npc) << ": " << box->line();
        ++measured;
    };
    for (const Shopkeeper& row : shopkeepers()) {
        const NPCS npc = row.npc;
        for (size_t i = 0; i < kGreetingsPerShopkeeper; ++i) {
            // The index is set before initialize_npc so that each greeting is chosen in turn.
            box->greetings[static_cast<size_t>(npc)] = i;
            box->initialize_npc(npc);
            check(npc);
        }
        box->initialize_npc(npc, true);
        check(npc);
        for (auto say :
             {&NpcDialogue::dialogue_not_enough_gold, &NpcDialogue::dialogue_successful_purchase,
              &NpcDialogue::build_shop_appreciation, &NpcDialogue::dialogue_not_enough_resources,
              &NpcDialogue::dialogue_need_key_item, &NpcDialogue::dialogue_no_stock,
              &NpcDialogue::dialogue_first_restriction_removed,
              &NpcDialogue::dialogue_second_restriction_removed}) {
            (box->*say)();
            check(npc);
        }
    }
    // The architect must be the current shopkeeper, because the box ignores these error lines for
    // another one.
    box->initialize_npc(NPCS::ARCHITECT);
    for (int64_t id = 0; id <= 6; ++id) {
        box->architect_error_dialogues(id);
        check(NPCS::ARCHITECT);
    }
    // Guards against loops that pass because they measured little or nothing.
    EXPECT_GT(measured, 60);
}

}  // namespace
}  // namespace gleam
