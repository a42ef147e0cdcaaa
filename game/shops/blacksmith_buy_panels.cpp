/*
 * Runs the blacksmith's page for buying pickaxe and sword levels and their boosts, above a panel
 * that shows either the ore recipe or the key item that blocks progress. The constructor builds
 * the controls and connects the buttons; ui_setup then fills them from the shell's record and
 * shows the pickaxe. Purchases go through the shell, and a successful one is saved, redrawn from
 * the record and announced to the tapper or the dialogue where it concerns them. Either of those
 * two may be null, so they are checked before use.
 */
#include "game/shops/blacksmith_buy_panels.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/camp/tap_manager.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"
#include "game/shops/formula_panel_manager.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_panel.h"
#include "game/shops/tool_buy_panel.h"

namespace gleam {
namespace {

// From top to bottom: the toggles end at 110, the tool page starts at 120 and the bottom panel at
// 750, which leaves a page 630 of height before it runs into the panel.
constexpr Rect2 kToggles{{0.0, 0.0}, {1000.0, 110.0}};
constexpr Rect2 kPickaxeToggle{{170.0, 4.0}, {320.0, 100.0}};
constexpr Rect2 kSwordToggle{{510.0, 4.0}, {320.0, 100.0}};
constexpr Vec2 kToolPageAt{0.0, 120.0};
constexpr Rect2 kBottom{{0.0, 750.0}, {1000.0, 250.0}};
constexpr Rect2 kBottomTitle{{0.0, 6.0}, {1000.0, 50.0}};
constexpr Rect2 kRecipeArea{{0.0, 62.0}, {1000.0, 180.0}};
constexpr Rect2 kKeyItemPicture{{452.0, 8.0}, {96.0, 96.0}};
constexpr Rect2 kKeyItemName{{0.0, 112.0}, {1000.0, 50.0}};

// Starts from the shared row style and changes only fill and border, so the toggles follow any
// change to that style.
BoxStyle toggle_style(bool active) {
    BoxStyle style = shop_layout::row_style();
    style.fill = active ? pal::with_alpha(pal::UI_PANEL_LIGHT, 0.98f)
                        : pal::with_alpha(pal::UI_PANEL_DARK, 0.92f);
    style.border = active ? pal::GOLD : pal::OUTLINE;
    return style;
}

bool is_second_restriction(int64_t level) {
    return level == Utils::SECOND_SET_LEVEL_RESTRICTION;
}

}  // namespace

BlacksmithBuyPanels::BlacksmithBuyPanels(UpgradeShopPanel& shell)
    : Group("BlacksmithBuyPanels"), shell_(shell) {
    set_rect(shop_layout::kPageArea);
    build_toggles();
    // Ownership passes to this group as the parent; pickaxe_ and sword_ are kept only to reach the
    // pages.
    pickaxe_ = add_child(std::make_unique<ToolBuyPanel>(Tool::pickaxe));
    sword_ = add_child(std::make_unique<ToolBuyPanel>(Tool::sword));
    for (ToolBuyPanel* tool_page : {pickaxe_, sword_}) {
        tool_page->set_position(kToolPageAt);
        Tool tool = tool_page->tool();
        // `tool` is a copy made for this round of the loop, so each page's buttons keep buying for
        // their own tool.
        tool_page->level_button()->pressed.connect(this, [this, tool] { buy_tool_level(tool); });
        for (ToolBoost boost :
             {ToolBoost::auto_tap, ToolBoost::combo_ease, ToolBoost::combo_boost}) {
            tool_page->boost_button(boost)->pressed.connect(
                this, [this, tool, boost] { buy_boost(tool, boost); });
        }
    }
    build_bottom();
}

void BlacksmithBuyPanels::build_toggles() {
    toggles_ = add_group(*this, "weaponsContainer", kToggles);
    pickaxe_toggle_ = toggles_->make_child<Button>("pickaxeToggle", "Pickaxe");
    pickaxe_toggle_->set_rect(kPickaxeToggle);
    sword_toggle_ = toggles_->make_child<Button>("swordToggle", "Sword");
    sword_toggle_->set_rect(kSwordToggle);
    for (Button* b : {pickaxe_toggle_, sword_toggle_}) {
        b->set_font_size(44);
        b->font().bold = true;
    }
    pickaxe_toggle_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(pickaxe_toggle_);
        show_tool(Tool::pickaxe);
    });
    sword_toggle_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(sword_toggle_);
        show_tool(Tool::sword);
    });
}

void BlacksmithBuyPanels::build_bottom() {
    auto* bottom = add_backdrop(*this, "ShopPanelBottom", kBottom, shop_layout::row_style());
    bottom_title_ = bottom->make_child<Label>("TitleLabel");
    bottom_title_->set_rect(kBottomTitle);
    bottom_title_->set_font_size(36);
    bottom_title_->set_color(pal::GOLD_LIGHT);
    bottom_title_->set_align(HAlign::Center);

    recipe_area_ = add_group(*bottom, "FormulaContainer", kRecipeArea);
    toolsFormula = recipe_area_->add_child(std::make_unique<FormulaPanelManager>());

    // Takes the same rectangle as the recipe area. setup_upgrade_tool shows one of the two and
    // hides the other, and until it runs this one is hidden.
    keyItemFormula = add_group(*bottom, "lockFormulaContainer", kRecipeArea);
    keyItemSepia = add_picture(*keyItemFormula, "keyItemSepia", kKeyItemPicture);
    // Shares the sepia picture's rectangle. This one is hidden while the item is not owned, which
    // leaves the sepia one on view.
    keyItem = add_picture(*keyItemFormula, "keyItem", kKeyItemPicture);
    key_item_name_ = keyItemFormula->make_child<Label>("KeyItemName");
    key_item_name_->set_rect(kKeyItemName);
    key_item_name_->set_font_size(36);
    key_item_name_->set_bold(true);
    key_item_name_->set_align(HAlign::Center);
    keyItemFormula->hide();
}

ToolBuyPanel* BlacksmithBuyPanels::page(Tool tool) const {
    return tool == Tool::pickaxe ? pickaxe_ : sword_;
}

// Both pages are filled before one is shown, because show_tool refreshes a page through show_level
// and does not call update_all.
void BlacksmithBuyPanels::ui_setup() {
    updateAllPickaxeLabels();
    updateAllSwordLabels();
    show_tool(Tool::pickaxe);
}

void BlacksmithBuyPanels::toggleTools(bool on) {
    // Affects the toggle bar alone; the tool page on view and the bottom panel stay as they are.
    toggles_->set_visible(on);
}

// Works out the recipe and the lock from the record on every switch, so a page catches up with
// what was bought while the other tool was on view, such as a lifted restriction.
void BlacksmithBuyPanels::show_tool(Tool tool) {
    shown_ = tool;
    arrange_formula(tool);
    setup_upgrade_tool(tool == Tool::pickaxe, false);
    pickaxe_->set_visible(tool == Tool::pickaxe);
    sword_->set_visible(tool == Tool::sword);
    refresh_toggles();
}

void BlacksmithBuyPanels::refresh_toggles() {
    const PlayerData& record = shell_.record();
    pickaxe_toggle_->style() = toggle_style(shown_ == Tool::pickaxe);
    sword_toggle_->style() = toggle_style(shown_ == Tool::sword);
    // Image numbers start one above the frame: a pickaxe at frame 0 uses PICKAXE_1.
    auto icon = [&record](const char* name, Tool tool) {
        return std::string(name) + std::to_string(tool_frame(tool_level(record, tool)) + 1);
    };
    pickaxe_toggle_->set_icon(world().image(icon("PICKAXE_", Tool::pickaxe)));
    sword_toggle_->set_icon(world().image(icon("SWORD_", Tool::sword)));
}

void BlacksmithBuyPanels::arrange_formula(Tool tool) {
    const PlayerData& record = shell_.record();
    toolsFormula->arrange_formula(tool, tool_level(record, tool), record, MAX_UPGRADE_NUM);
}

void BlacksmithBuyPanels::setup_upgrade_tool(bool is_pickaxe, bool upgraded) {
    const PlayerData& record = shell_.record();
    Tool tool = is_pickaxe ? Tool::pickaxe : Tool::sword;
    int64_t level = tool_level(record, tool);
    // The lock is worked out from the record each time. The member flag only stores the answer and
    // is not consulted here.
    bool locked = pending_restriction(record, tool).has_value();
    (is_pickaxe ? pickaxe_upgrades_locked : sword_upgrades_locked) = locked;
    if (locked) {
        // Done only while locked, since the choice of key item has meaning only at a restriction
        // level.
        setup_key_item_sprites(level);
    }
    keyItemFormula->set_visible(locked);
    recipe_area_->set_visible(!locked);
    page(tool)->show_level(level, locked, upgraded);
    if (locked) {
        bottom_title_->set_text("A key item is needed to go on");
    } else {
        bottom_title_->set_text(level >= MAX_UPGRADE_NUM ? "Forged to perfection"
                                                         : "Ore for the next level");
    }
}

// The level of the second set's restriction selects pictures numbered 3 and kSecondSetKeyItem; any
// other level falls to 7 and kThirdSetKeyItem. A further restriction would need its own case here.
void BlacksmithBuyPanels::setup_key_item_sprites(int64_t level) {
    bool second = is_second_restriction(level);
    std::string number = second ? "3" : "7";
    keyItemSepia->set_texture(world().image("KEY_ITEM_SEPIA_" + number));
    keyItem->set_texture(world().image("KEY_ITEM_ICON_" + number));
    std::string_view item = second ? kSecondSetKeyItem : kThirdSetKeyItem;
    bool owned = shell_.record().inventory.contains(std::string(item));
    keyItem->set_visible(owned);
    key_item_name_->set_text(std::string(item) + (owned ? " (owned)" : " (not found yet)"));
    key_item_name_->set_color(owned ? Utils::green_color : pal::STONE_LIGHT);
}

// Buys the next pickaxe level, not one of the ToolBoost upgrades, which go through buy_boost.
// buySwordBoost does the same for the sword.
void BlacksmithBuyPanels::buyPickaxeBoost() {
    buy_tool_level(Tool::pickaxe);
}

void BlacksmithBuyPanels::buySwordBoost() {
    buy_tool_level(Tool::sword);
}

void BlacksmithBuyPanels::buy_tool_level(Tool tool) {
    sfx_of(*this).play_button_pressed(page(tool)->level_button());
    const FormulaTable& table = utils_of(*this).formulaData;
    // The gleam:: prefix is needed: inside this class the plain name would find the member
    // function and not the rule that works on the record.
    ToolLevelPurchase purchase =
        shell_.purchase([&](PlayerData& r) { return gleam::buy_tool_level(r, tool, table); });
    NpcDialogue* npc = shell_.dialogue();
    if (!purchase.done()) {
        if (!npc) {
            return;
        }
        // `refusal` is read only in this branch, after done() has said that the purchase failed.
        switch (*purchase.refusal) {
            case BlacksmithRefusal::need_key_item:
                npc->dialogue_need_key_item();
                break;
            case BlacksmithRefusal::short_of_gold:
                npc->dialogue_not_enough_gold();
                break;
            case BlacksmithRefusal::short_of_ore:
                npc->dialogue_not_enough_resources();
                break;
            // No line is spoken at the top level; the press gives only its button sound.
            case BlacksmithRefusal::at_max_level:
                break;
        }
        return;
    }
    // This purchase lifted a restriction and did not raise the level. So the level row and the
    // toggle icons are left alone, and the tapper is not told of an upgrade.
    if (purchase.step != ToolLevelStep::raise_level) {
        // The flags are shared, so the other tool is free of this restriction too.
        pickaxe_upgrades_locked = false;
        sword_upgrades_locked = false;
        arrange_formula(tool);
        setup_upgrade_tool(tool == Tool::pickaxe, false);
        shell_.save_game();
        if (npc) {
            // The steps are named by tool set and the lines by order of removal, so lifting the
            // second set's restriction gets the line for the first removal.
            if (purchase.step == ToolLevelStep::lift_second_restriction) {
                npc->dialogue_first_restriction_removed();
            } else {
                npc->dialogue_second_restriction_removed();
            }
        }
        return;
    }
    shell_.save_game();
    page(tool)->update_level_row(shell_.record());
    arrange_formula(tool);
    // Besides marking the level as just bought, this checks the lock again: if the new level is
    // itself a restriction, the recipe arranged above is hidden and the key item takes its place.
    setup_upgrade_tool(tool == Tool::pickaxe, true);
    // A new level can move the tool to its next frame, which changes the picture on its toggle.
    refresh_toggles();
    if (TapManager* tapper = shell_.tapper()) {
        tapper->after_purchase(CampSession::Purchase::ToolUpgrade);
    }
    if (npc) {
        npc->dialogue_successful_purchase();
    }
}

void BlacksmithBuyPanels::buy_boost(Tool tool, ToolBoost boost) {
    sfx_of(*this).play_button_pressed(page(tool)->boost_button(boost));
    std::optional<BlacksmithRefusal> refusal =
        shell_.purchase([&](PlayerData& r) { return gleam::buy_boost(r, tool, boost); });
    NpcDialogue* npc = shell_.dialogue();
    if (refusal) {
        if (npc) {
            npc->dialogue_not_enough_gold();
        }
        return;
    }
    TapManager* tapper = shell_.tapper();
    // The range text is refreshed for the auto_tap boost alone, while after_purchase below follows
    // every boost.
    if (tapper && boost == ToolBoost::auto_tap) {
        tapper->update_range_text();
    }
    shell_.save_game();
    // Only the row of this boost is redrawn. The recipe is arranged by the tool's level, which is
    // not what was bought here.
    page(tool)->update_boost_row(shell_.record(), boost);
    if (tapper) {
        tapper->after_purchase(CampSession::Purchase::ToolUpgrade);
    }
    if (npc) {
        npc->dialogue_successful_purchase();
    }
}

void BlacksmithBuyPanels::updateAllPickaxeLabels() {
    pickaxe_->update_all(shell_.record());
}

void BlacksmithBuyPanels::updateAllSwordLabels() {
    sword_->update_all(shell_.record());
}

}  // namespace gleam
