/*
 * Holds the one table that describes each shopkeeper: title, portrait, page maker, building rule
 * and spoken lines. Lookups go by position, so the rows must stay in the order of NPCS. The
 * functions above the table share one signature so that a row can store any of them as
 * `make_page`; each builds a page, runs its `setup` and passes ownership to the caller. Voice
 * lines are also matched by position, which is why an empty `{}` holds the place of a line a
 * shopkeeper lacks: dropping one would shift the later lines into the wrong fields.
 */
#include "game/shops/shopkeepers.h"

#include "game/core/master_node.h"
#include "game/data/player_data.h"
#include "game/shops/alchemist_panel.h"
#include "game/shops/architect_panel.h"
#include "game/shops/merchant_panel.h"
#include "game/shops/wizard_panel.h"

namespace gleam {
namespace {

// The pages that reach the root and the shell.
template <class Page>
std::unique_ptr<Control> page(const ShopPageContext& context) {
    // Built as the concrete Page because `setup` is called on that type; the return then converts
    // the pointer to one of Control. A row names the page it wants, as in `page<WizardPanel>`, and
    // any type whose `setup` takes the root and the shell fits.
    auto made = std::make_unique<Page>();
    made->setup(context.root, context.shell);
    return made;
}

// Separate from the template because this page's `setup` takes the shell alone. The root in the
// context goes unused.
std::unique_ptr<Control> merchant_page(const ShopPageContext& context) {
    auto made = std::make_unique<MerchantPanel>();
    made->setup(context.shell);
    return made;
}

std::unique_ptr<Control> alchemist_page(const ShopPageContext& context) {
    auto made = std::make_unique<AlchemistPanel>();
    // The page gets the address of the record inside the root, not a copy, so it works on the same
    // data as the rest of the game. `context.root` must therefore be set, although its default is
    // null, and the address is good only as long as the root lives.
    made->setup(context.shell, &context.root->player_data);
    return made;
}

// Adding a shopkeeper is one more name in NPCS and one more row here.
const std::array<Shopkeeper, 5> kShopkeepers{{
    {
        NPCS::BLACKSMITH,
        "Blacksmith",
        "CHARACTER_BLACKSMITH_SPRITE_32x32",
        nullptr,
        std::nullopt,
        {
            {"Hmph. Blades don't forge themselves. What do you want?",
             "Mind the sparks. Speak up, I've a sword on the anvil.",
             "Back again? Good steel takes time. Make it quick."},
            {},
            "No gold, no steel. Come back with a heavier purse.",
            "Fine work, if I say so myself. Now go hit something.",
            {},
            "Gold alone won't do it. This upgrade needs its ore.",
            "You're not strong enough for this steel yet. Bring me the key item first.",
            {},
            "Hmph. Not bad at all. Fine, I'll keep upgrading those weapons of yours.",
            "That's the real thing. You have my utmost respect. Only my finest work from now on.",
        },
    },
    {
        NPCS::WIZARD,
        "Wizard",
        "CHARACTER_WIZARD_SPRITE_32x32",
        page<WizardPanel>,
        LockedShop{1, 2, &PlayerData::wizard_locked,
                   "The Wizard's Shop allows you to upgrade offline collection abilities."},
        {
            {"Ah, I foresaw you would come... roughly now. Welcome.",
             "The threads of time hum around you today, traveller.",
             "Destiny waits for no one. Except me. Come in, come in."},
            "Alas, my tower is but a dream. Build my shop and the magic shall flow.",
            "Even magic has its price, and your purse falls short of it.",
            "It is done. The stars approve. Farewell, for now.",
            "My tower stands! Time itself thanks you, and so do I.",
            {},
            {},
            {},
            {},
            {},
        },
    },
    {
        NPCS::MERCHANT,
        "Merchant",
        "CHARACTER_MERCHANT_SPRITE_32x32",
        merchant_page,
        LockedShop{2, 4, &PlayerData::merchant_locked,
                   "The Merchant Shop allows you to buy all sorts of materials."},
        {
            {"A customer! Come, friend, have a look at these fine wares!",
             "Welcome, welcome! Everything here is a bargain. Almost.",
             "Fresh stock, fair prices and a smile. Take a look!"},
            "No stall, no sale! Build me a shop and I'll fill it to the roof.",
            "Oh, friend, I'd love to, but gold speaks louder than smiles.",
            "Pleasure doing business! Do come back soon, friend!",
            "A real shop! Friend, you've made an old trader very happy.",
            {},
            {},
            "Sold out, friend! Come back after the next delivery.",
            {},
            {},
        },
    },
    {
        NPCS::ALCHEMIST,
        "Alchemist",
        "CHARACTER_ALCHEMIST_SPRITE_32x32",
        alchemist_page,
        LockedShop{3, 6, &PlayerData::alchemist_locked,
                   "The Alchemist Shop allows potion crafting for cheap."},
        {
            {"Potions or knowledge? I sell the one and give the other away.",
             "Careful, that one fizzes. Are you after potions, or answers?",
             "Ah, a visitor! Come for a brew, or for a little wisdom?"},
            "My lab is a pile of rubble. Build it, and the potions will bubble.",
            "Your purse is lighter than a feather potion. Not enough gold.",
            "Splendid! Don't drink it all at once. Goodbye!",
            "A lab of my own! Thank you. The first potion is on me. Almost.",
            "A potion needs its ingredients. I can't brew from thin air.",
            {},
            {},
            {},
            {},
        },
    },
    {
        NPCS::ARCHITECT,
        "Architect",
        "CHARACTER_ARCHITECT_SPRITE_32x32",
        page<ArchitectPanel>,
        LockedShop{4, 10, &PlayerData::architect_locked,
                   "The Architect Shop allows temporary upgradable dummies and rocks."},
        {
            {"Bring me wood and stone, and I'll bring you something grander.",
             "Every rock you see could be a bigger rock. Shall we build?",
             "Plans drawn, pencil sharpened. What shall we raise today?"},
            "An architect without an office! Gather wood and stone, and we build mine first.",
            "That won't even cover the nails. You need more gold.",
            "Built to last! Thanks, and mind the scaffolding.",
            "Straight walls, square corners! Thank you, partner.",
            {},
            {},
            {},
            {},
            {},
        },
    },
}};

}  // namespace

// A view of the static table, so nothing is copied and callers may keep pointers into the rows, as
// `locked_shop` does.
std::span<const Shopkeeper> shopkeepers() {
    return kShopkeepers;
}

const Shopkeeper& shopkeeper(NPCS npc) {
    // The enum value is the index: MERCHANT is 2 and reads the third row. The row's own `npc`
    // field is not compared, so a row out of order would hand back the wrong shopkeeper without
    // any error. A value past the table, such as a name added to NPCS without its row, makes `at`
    // throw std::out_of_range.
    return kShopkeepers.at(static_cast<size_t>(npc));
}

}  // namespace gleam
