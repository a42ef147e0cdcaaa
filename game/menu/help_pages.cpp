/*
 * Keeps the help panel's paging within its bounds and holds the rich text that the panel and the
 * support message show. The pages are string literals put together at compile time and gathered in
 * kPages, where a page's place is the current_page value that selects it. A caller moves with
 * last_page or next_page, then reads the text at the new index and the matching label. Nothing
 * here draws: the texts carry markup and picture names for a rich text label to resolve.
 */
#include "game/menu/help_pages.h"

namespace gleam {

// Goes back one page, not to the final one. On the intro can_go_back() is false and the call does
// nothing, so current_page can't drop below 0.
void HelpPaging::last_page() {
    if (can_go_back()) {
        --current_page;
    }
}

// Stops at the final page: at index 8 the test 8 < 9 - 1 fails and current_page stays, so it
// remains a valid index into kPages.
void HelpPaging::next_page() {
    if (can_go_forward()) {
        ++current_page;
    }
}

// current_page counts from 0 and readers count from 1, hence the added one: index 3 reads "4 / 9".
std::string HelpPaging::label() const {
    return std::to_string(current_page + 1) + " / " + std::to_string(total_pages);
}

namespace {

// Button pictures sit in the line at this width; icons a little smaller.
#define BUTTON(name) "[img=64]" name "_DEFAULT[/img]"
// Both macros work by joining adjacent literals, so their argument must be a string literal, not a
// variable. BUTTON also adds a suffix: BUTTON("CAMP_BUTTON") gives
// [img=64]CAMP_BUTTON_DEFAULT[/img], while ICON("LOCK_ICON") gives [img=50]LOCK_ICON[/img] with
// the name unchanged.
#define ICON(name) "[img=50]" name "[/img]"

// Each page opens and closes its own [center] tag, so a page can be shown alone without markup
// left open.
constexpr std::string_view kIntro =
    "[center][font_size=60]Wait, adventurer![/font_size]\n"
    "[i]Before you rush off to tap the first rock you see, read on: these pages are short, "
    "and they will spare you a few puzzled taps.[/i]\n"
    "[img=170]BRAMBLEGUARD_BUTTON_DEFAULT[/img]\n"
    "Enjoying yourself? Then meet our earlier game, [i]Brambleguard[/i]!\n\n"
    "Press " BUTTON("ARROW_RIGHT_BUTTON") " to turn the page.[/center]";

// The numbers in these names are indexes, one less than the number the player sees: kPage1 is
// shown as "2 / 9".
constexpr std::string_view kPage1 =
    "[center][font_size=60]Welcome to Gleamore![/font_size]\n"
    "Read on to learn the ropes, or close these pages at any time with " BUTTON(
        "X_30_BUTTON") ".\n\n"
    "Stuck, or curious? Ask us anything on our community server " BUTTON(
        "DISCORD_BUTTON") ".\n\n"
    "[i]Some panels hold more than fits on the screen: drag them up and down to "
    "scroll.[/i][/center]";

// The gate rule is plain prose here, not read from the game's rules, so a change to the
// three-level step has to be made in this text as well.
constexpr std::string_view kPage2 =
    "[center][font_size=60]The Main Menu[/font_size]\n"
    "Buy levels of your attributes and traits with experience " ICON("CURRENCY_XP_ICON") ".\n"
    "Every third level closes a gate " ICON("LOCK_ICON") ": open it with insight " ICON(
        "CURRENCY_INSIGHT_ICON") " before you can level up again.\n\n"
    "Tap a potion " ICON("HEALTH_POTION_ICON") " in your inventory " ICON(
        "INVENTORY_ICON") " to pack it into the backpack " ICON("BACKPACK_ICON") " beside it; "
    "tap it there to unpack it. [i]Packed potions are drunk on your next expedition.[/i][/center]";

constexpr std::string_view kPage3 =
    "[center][font_size=60]More Buttons[/font_size]\n" BUTTON(
        "PLAYER_STATS_BUTTON") " your statistics      " BUTTON("BACKPACK_BUTTON") " all your items\n" BUTTON(
        "SETTINGS_BUTTON") " settings and trophies      " BUTTON("OFFLINE_REWARDS_BUTTON") " time away\n" BUTTON(
        "CAMP_BUTTON") " to the camp      " BUTTON("EXPEDITION_BUTTON") " to the expedition\n"
    "[i]A button with a red mark has something waiting for you.[/i][/center]";

constexpr std::string_view kPage4 =
    "[center][font_size=60]The Camp[/font_size]\n"
    "Tap rocks for gold " BUTTON("GOLD_MODE_BUTTON") " or training dummies for experience " BUTTON(
        "XP_MODE_BUTTON") ".\n"
    "The auto-tapper " BUTTON("AUTO_TAP_BUTTON") " taps for you and is on from the start.\n" BUTTON(
        "GRIND_BUTTON") " rest your eyes      " BUTTON("SHOP_BUTTON") " shops      " BUTTON(
        "CHEST_BUTTON") " storage\n" BUTTON("CHALLENGE_BUTTON") " [i]a timed challenge run full "
    "of bosses and loot[/i][/center]";

constexpr std::string_view kPage5 =
    "[center][font_size=60]Power-Ups[/font_size]\n"
    "Now and then a power-up flies across the camp. Catch it for a short bonus:\n" ICON(
        "ENDURANCE_ICON") " stronger taps\n" ICON("AVARICE_ICON") " a richer auto-tapper\n" ICON(
        "LUCK_ICON") " more treasure chests\n"
    "[i]Power and avarice make the bonuses stronger; perception makes them last.[/i][/center]";

// The minute per point of endurance is likewise written by hand and must be kept in step with the
// expedition rules.
constexpr std::string_view kPage6 =
    "[center][font_size=60]Expeditions[/font_size]\n" BUTTON(
        "EXPEDITION_MAP_BUTTON") " shows the map of the artifacts you have won, and those still "
    "out there.\n" BUTTON("EXPEDITION_SUMMARY_BUTTON") " shows what your last expedition "
    "brought home.\n"
    "An expedition lasts one minute per point of endurance and goes on while the game is "
    "closed.\n\n"
    "[i]Thank you for playing![/i]\n"
    "[wave amp=30 freq=4]Have fun, adventurer![/wave][/center]";

constexpr std::string_view kPage7 =
    "[center][font_size=60]The Story[/font_size]\n"
    "[i]The land of Gleamore teems with monsters. Each race of creatures guards an artifact of "
    "its own, and legend says that whoever gathers them all will bring peace to the "
    "land.[/i]\n\n"
    "One adventurer packs a bag, sharpens a sword and sets out from a small camp, following "
    "the trail of the hero of [i]Brambleguard[/i], whose tale is still told by the fire.[/center]";

constexpr std::string_view kPage8 =
    "[center][font_size=64]The Gleamore team[/font_size]\n\n"
    "[i]Thank you for playing![/i][/center]";

#undef BUTTON
#undef ICON

// The order is the reading order. A tenth entry without raising total_pages fails to compile, but
// a missing one would compile and leave an empty view at the end.
constexpr std::array<std::string_view, HelpPaging::total_pages> kPages = {
    kIntro, kPage1, kPage2, kPage3, kPage4, kPage5, kPage6, kPage7, kPage8,
};

constexpr std::string_view kSupportMessage =
    "[center][font_size=48]Thank you for playing![/font_size]\n"
    "If you enjoy Gleamore, please buy our earlier game [i]Brambleguard[/i]: it is how we "
    "keep making games. Our games carry no advertisements and no in-app purchases.\n"
    "You can also buy us a coffee on Buy Me A Coffee (the link is on our community server "
    "too).\n"
    "Tell your friends, and leave a review in your store. [i]Thank you![/i][/center]";

}  // namespace

// The array and the literals behind its views last for the whole program, so callers may keep the
// reference or a single view.
const std::array<std::string_view, HelpPaging::total_pages>& help_page_texts() {
    return kPages;
}

std::string_view support_message() {
    return kSupportMessage;
}

}  // namespace gleam
