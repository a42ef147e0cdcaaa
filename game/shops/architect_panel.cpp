/*
 * Builds the page where the player picks a tier of ore rock or training dummy, sees what it asks
 * for and rents it. The constructor makes the controls without any player data; setup must supply
 * the master before _ready reads it to fill in pictures and show the first choice. A tier button
 * calls update_panel_info, which stores the choice in the selected_* fields and is_gleamore, and
 * buyRentals later rents whatever those hold. The rental rules live in rent_tier, so the page only
 * reports the outcome and redraws.
 */
#include "game/shops/architect_panel.h"

#include <iostream>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"

#include "engine/world/world.h"
#include "game/camp/tap_manager.h"
#include "game/core/item_names.h"
#include "game/core/master_node.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_panel.h"

namespace gleam {
namespace {

// The two sections are 490 wide with a gap of 20, which together match the 1000 width of the info
// panel. That panel starts at 252, 16 below their height of 236.
constexpr Rect2 kOreSection{{0.0, 0.0}, {490.0, 236.0}};
constexpr Rect2 kDummySection{{510.0, 0.0}, {490.0, 236.0}};
constexpr Vec2 kTierButton{140.0, 154.0};
constexpr Rect2 kInfo{{0.0, 252.0}, {1000.0, 748.0}};

// `picture` becomes the node name of the icon, not its texture: _ready finds the node by that name
// and sets the image. Only the quantity label is returned, since it is the part that changes
// later.
Label* material(Node& parent, const char* name, double y, const char* picture) {
    Panel* panel = add_backdrop(parent, name, {{0.0, y}, {320.0, 130.0}}, shop_layout::row_style());
    panel->style().fill = pal::with_alpha(pal::UI_PANEL, 0.95f);
    add_picture(*panel, picture, {{14.0, 13.0}, {104.0, 104.0}});
    return add_label(*panel, "quantities", "", {{118.0, 0.0}, {190.0, 130.0}},
                     {.size = 50, .align = HAlign::Center, .bold = true});
}

std::string tier_picture(bool ore, int64_t tier) {
    // Image numbers run one ahead of the tier: ore tier 1 gives GLEAMORE_ROCK_2_CRACK_0 and dummy
    // tier 3 gives DUMMY_4_CRACK_0. tier_icon shifts by one in the same way.
    return (ore ? "GLEAMORE_ROCK_" : "DUMMY_") + std::to_string(tier + 1) + "_CRACK_0";
}

std::string tier_icon(bool ore, int64_t tier) {
    return (ore ? "GLEAMORE_SHARD_ICON_" : "DUMMY_ICON_") + std::to_string(tier + 1);
}

}  // namespace

ArchitectPanel::ArchitectPanel() : Group("ArchitectPanel") {
    set_size(shop_layout::kPageArea.size);
    build_sections();
    build_info();
}

void ArchitectPanel::build_sections() {
    for (bool ore : {true, false}) {
        Panel* section = add_backdrop(*this, ore ? "GleamoreSection" : "DummySection",
                                      ore ? kOreSection : kDummySection, shop_layout::row_style());
        add_label(*section, "Heading", ore ? "Gleamore rocks" : "Training dummies",
                  {{0.0, 10.0}, {490.0, 56.0}},
                  {.size = 40, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
        for (int64_t tier = 1; tier <= kHighestRentableTier; ++tier) {
            auto* button = section->make_child<Button>("Tier" + std::to_string(tier));
            // Each step of 155 is a 140 wide button and a gap of 15, so x is 22, 177 and 332. The
            // third ends at 472, inside the 490 of the section.
            button->set_rect({{22.0 + 155.0 * static_cast<double>(tier - 1), 68.0}, kTierButton});
            button->style() = shop_layout::price_button_style();
            add_picture(*button, "Icon", {{20.0, 8.0}, {100.0, 100.0}});
            add_label(*button, "Label", std::string("T").append(std::to_string(tier)),
                      {{0.0, 104.0}, {kTierButton.x, 44.0}},
                      {.size = 34, .align = HAlign::Center, .bold = true});
            // The button, tier and kind are captured by value, because the loop variables are gone
            // by the time of a press.
            button->pressed.connect(this, [this, button, tier, ore] {
                sfx_of(*this).play_button_pressed(button);
                update_panel_info(tier, ore);
            });
            (ore ? ore_tiers_ : dummy_tiers_)[static_cast<size_t>(tier - 1)] = button;
        }
    }
}

void ArchitectPanel::build_info() {
    Panel* info = add_backdrop(*this, "InfoPanel", kInfo, shop_layout::row_style());
    title_ =
        add_label(*info, "TitleLabel", "", {{0.0, 14.0}, {1000.0, 66.0}},
                  {.size = 54, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    rented_ = add_label(*info, "RentedLabel", "", {{0.0, 80.0}, {1000.0, 44.0}},
                        {.size = 32, .color = pal::STONE_LIGHT, .align = HAlign::Center});

    Control* requirements = add_group(*info, "Requirements", {{30.0, 132.0}, {940.0, 76.0}});
    tool_ = add_label(*requirements, "ToolLv", "", {{0.0, 0.0}, {460.0, 76.0}},
                      {.align = HAlign::Center});
    // Rich text and not a plain label, because update_panel_info writes an [img] tag into the
    // line. The collector line below needs it for the same reason.
    power_ = add_rich_text(*requirements, "PowerLv", {{480.0, 0.0}, {460.0, 76.0}}, 40);

    // These nested names form the path InfoPanel/Material/MathBox through which _ready looks up
    // the two material icons. Renaming a node or dropping a level here means changing those paths
    // too.
    Control* math = add_group(*add_group(*info, "Material", {{30.0, 222.0}, {940.0, 280.0}}),
                              "MathBox", {{0.0, 0.0}, {940.0, 280.0}});
    stone_ = material(*math, "StoneReq", 0.0, "StoneIcon");
    wood_ = material(*math, "WoodReq", 150.0, "WoodIcon");
    build_ = math->make_child<Button>("Button");
    build_->set_rect({{350.0, 0.0}, {590.0, 280.0}});
    build_->style() = shop_layout::price_button_style();
    build_picture_ = add_picture(*build_, "Picture", {{20.0, 14.0}, {280.0, 252.0}});
    add_label(*build_, "BuildLabel", "Build", {{300.0, 0.0}, {270.0, 280.0}},
              {.size = 60, .align = HAlign::Center, .bold = true});
    build_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(build_);
        buyRentals();
    });

    Control* stats = add_group(*info, "Stats", {{30.0, 520.0}, {940.0, 96.0}});
    hp_ = add_label(*stats, "hp", "", {{0.0, 0.0}, {460.0, 96.0}},
                    {.size = 42, .color = pal::RED_LIGHT, .align = HAlign::Center, .bold = true});
    reward_ =
        add_label(*stats, "reward", "", {{480.0, 0.0}, {460.0, 96.0}},
                  {.size = 42, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    Control* bonus = add_group(*info, "BuildAndBonus", {{30.0, 628.0}, {940.0, 96.0}});
    build_qty_ =
        add_label(*bonus, "BuildQty", "", {{0.0, 0.0}, {460.0, 96.0}}, {.align = HAlign::Center});
    collector_ = add_rich_text(*bonus, "Collector", {{480.0, 0.0}, {460.0, 96.0}}, 40);
}

void ArchitectPanel::setup(MasterNode* root, UpgradeShopPanel* shell) {
    master = root;
    shell_ = shell;
}

void ArchitectPanel::_ready() {
    tier_data = &utils_of(*this).breakable_upgrade_data;
    // The same 2 x collector that rental_count adds to a rental, held separately so that the page
    // can show it as a bonus.
    collector_build_bonus = 2 * master->player_data.collector;
    for (int64_t tier = 1; tier <= kHighestRentableTier; ++tier) {
        // Tiers count from 1, the button arrays from 0.
        auto i = static_cast<size_t>(tier - 1);
        ore_tiers_[i]->find_as<TextureRect>("Icon")->set_texture(
            world().image(tier_icon(true, tier)));
        dummy_tiers_[i]->find_as<TextureRect>("Icon")->set_texture(
            world().image(tier_icon(false, tier)));
    }
    find_as<TextureRect>("InfoPanel/Material/MathBox/StoneReq/StoneIcon")
        ->set_texture(world().image("STONE_ICON"));
    find_as<TextureRect>("InfoPanel/Material/MathBox/WoodReq/WoodIcon")
        ->set_texture(world().image("WOOD_ICON"));
    // The kind is left at its default, so the page opens on the ore rocks.
    update_panel_info(selected_tier);
}

void ArchitectPanel::update_panel_info(int64_t tier, bool is_pickaxe) {
    // A tier without a row returns before any field is written, so the earlier choice stays on
    // screen and stays the one buyRentals would rent.
    const BreakableTier* row = rentable_tier(*tier_data, tier);
    if (!row) {
        return;
    }
    const PlayerData& record = master->player_data;
    selected_tier = tier;
    is_gleamore = is_pickaxe;
    selected_tier_tool_req = row->upgradeReq;
    selected_tier_power_req = row->powerAttributeReq;
    // Must be set before the `quantity` lambda runs below, which reads this field for both the
    // text and the colour.
    selected_material_req = rental_material(*row);
    std::string t = std::to_string(tier);
    title_->set_text(std::string(is_pickaxe ? "Gleamore" : "Dummy") + " T" + t);
    // A rented tier of 0 means nothing of this kind is rented. The line reports the running
    // rental, which may be of another tier than the one being viewed.
    int64_t rented_tier = is_pickaxe ? record.gleamore_tier : record.dummy_tier;
    int64_t left = is_pickaxe ? record.gleamore_rentals : record.dummy_rentals;
    rented_->set_text(rented_tier == 0 ? std::string("Nothing rented of this kind")
                                       : "Rented now: T" + std::to_string(rented_tier) + ", " +
                                             std::to_string(left) + " left");
    tool_->set_text(std::string(is_pickaxe ? "Pickaxe" : "Sword") +
                    " Level: " + std::to_string(selected_tier_tool_req));
    power_->set_text("[center][img=56]POWER_ICON[/img] Level: " +
                     std::to_string(selected_tier_power_req) + "[/center]");
    // With 30 needed, owning 12 gives "12/30" in the short colour, while owning exactly 30 already
    // counts as enough and turns green.
    auto quantity = [this](Label* label, int64_t owned) {
        label->set_text(std::to_string(owned) + "/" + std::to_string(selected_material_req));
        label->set_color(owned >= selected_material_req ? Utils::green_color
                                                        : shop_layout::kShortColor);
    };
    quantity(stone_, record.check_item_quantity(std::string(item_names::stone)));
    quantity(wood_, record.check_item_quantity(std::string(item_names::wood)));
    hp_->set_text("HP: " + real_to_display_text(row->hpMultiplier) + "x");
    reward_->set_text("Reward: " + real_to_display_text(row->xpMultiplier) + "x");
    // The amount without the collector's share. At tier 2 with a collector of 3 this shows 40, the
    // bonus line shows (+6), and rental_count grants 46.
    build_qty_->set_text("Build Qty: " + std::to_string(RENTAL_AMOUNT + 10 * tier));
    collector_->set_text("[center][img=56]COLLECTOR_ICON[/img] Bonus: (+" +
                         std::to_string(collector_build_bonus) + ")[/center]");
    build_picture_->set_texture(world().image(tier_picture(is_pickaxe, tier)));
    highlight_tier();
}

// Repaints the border of every tier button of both kinds, so the former choice loses its gold. It
// compares with selected_tier and is_gleamore, so it has to run after they are assigned.
void ArchitectPanel::highlight_tier() {
    for (int64_t tier = 1; tier <= kHighestRentableTier; ++tier) {
        auto i = static_cast<size_t>(tier - 1);
        for (bool ore : {true, false}) {
            Button* b = (ore ? ore_tiers_ : dummy_tiers_)[i];
            b->style().border =
                (ore == is_gleamore && tier == selected_tier) ? pal::GOLD_LIGHT : pal::OUTLINE;
        }
    }
}

void ArchitectPanel::buyRentals() {
    RentalKind kind = is_gleamore ? RentalKind::gleamore : RentalKind::dummy;
    const BreakableTierTable& table = *tier_data;
    int64_t tier = selected_tier;
    // rent_tier runs on the record that the shell's purchase hands to the lambda, and its answer
    // comes back as `refusal`; an empty one means the rental was made.
    std::optional<RentalRefusal> refusal =
        shell_->purchase([&](PlayerData& r) { return rent_tier(r, kind, tier, table); });
    NpcDialogue* npc = shell_->dialogue();
    if (refusal) {
        if (*refusal == RentalRefusal::already_renting) {
            std::cout << (is_gleamore ? "ALREADY RENTING A GLEAMORE TIER"
                                      : "ALREADY RENTING A DUMMY TIER")
                      << "\n";
        }
        // The refusal is passed on as its number, so renumbering RentalRefusal would change which
        // line is asked for.
        if (npc) {
            npc->architect_error_dialogues(static_cast<int64_t>(*refusal));
        }
        return;
    }
    // Saved at once in either mode: the materials are spent and the rental is the player's.
    shell_->save_game();
    TapManager* tapper = shell_->tapper();
    // The camp is told only when its currency type matches the kind just rented: 0 for ore rocks,
    // 1 for dummies.
    if (tapper && tapper->get_currency_type() == (is_gleamore ? 0 : 1)) {
        tapper->after_purchase(CampSession::Purchase::Rental);
    }
    if (npc) {
        npc->dialogue_successful_purchase();
    }
    // Redraws the reduced stone and wood and the new rented line. The kind is passed explicitly,
    // because the default would switch a player who rented dummies over to the ore rocks.
    update_panel_info(selected_tier, is_gleamore);
}

}  // namespace gleam
