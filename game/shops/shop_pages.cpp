/*
 * Creates the page for a shopkeeper and runs its setup before returning it, so the caller can add
 * it to the tree straight away. The caller owns the page.
 */
#include "game/shops/shop_pages.h"

#include "game/core/master_node.h"
#include "game/shops/alchemist_panel.h"
#include "game/shops/architect_panel.h"
#include "game/shops/merchant_panel.h"
#include "game/shops/wizard_panel.h"

namespace gleam {

std::unique_ptr<Control> make_shop_page(NPCS npc, const ShopPageContext& context) {
    switch (npc) {
        case NPCS::WIZARD: {
            auto page = std::make_unique<WizardPanel>();
            page->setup(context.root, context.shell);
            return page;
        }
        case NPCS::MERCHANT: {
            auto page = std::make_unique<MerchantPanel>();
            page->setup(context.shell);
            return page;
        }
        case NPCS::ALCHEMIST: {
            auto page = std::make_unique<AlchemistPanel>();
            // Takes the record itself besides the shell, so context.root must not be null here.
            page->setup(context.shell, &context.root->player_data);
            return page;
        }
        case NPCS::ARCHITECT: {
            auto page = std::make_unique<ArchitectPanel>();
            page->setup(context.root, context.shell);
            return page;
        }
        // Listed without a default, so compilers that check switches over enums can point out a
        // new shopkeeper.
        case NPCS::BLACKSMITH:
            break;
    }
    return nullptr;
}

}  // namespace gleam
