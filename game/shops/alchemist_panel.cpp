/*
 * Runs the alchemist's page: a potion list, the luck chance and a formula row with the craft
 * button. Choosing a potion stores it and redraws the formula; a press on the button has the shop
 * panel brew it, may add a free second one, and redraws again. setup must run before the panel
 * enters the tree, because _ready reads the record and hands the shop panel to the list.
 */
#include "game/shops/alchemist_panel.h"

#include <array>
#include <memory>

#include "engine/canvas/animation_player.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"

#include "engine/world/world.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/data/item_records.h"
#include "game/data/player_data.h"
#include "game/shops/alchemy_rules.h"
#include "game/shops/consumables_panel.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_panel.h"

namespace gleam {
namespace {

// The three parts are stacked down the page: the list ends at 676, the luck line runs from 684 to
// 746, and the formula from 752 to 1000.
constexpr Vec2 kListSize{1000.0, 676.0};
constexpr Rect2 kLuckLabel{{0.0, 684.0}, {1000.0, 62.0}};
constexpr Rect2 kFormula{{0.0, 752.0}, {1000.0, 248.0}};
constexpr Vec2 kSlotSize{230.0, 214.0};
constexpr Rect2 kCraft{{640.0, 17.0}, {300.0, 214.0}};
constexpr Color kFaded{0.35f, 0.32f, 0.4f, 0.8f};

constexpr std::array<const char*, 5> kIngredientPictures{"MONSTER_BLOOD_ICON", "HEART_LEAF_ICON",
                                                         "FEATHER_GRASS_ICON", "SPIKY_STEM_ICON",
                                                         "BAMBOO_ICON"};
constexpr std::array<const char*, 4> kPotionPictures{"HEALTH_POTION_ICON", "ENDURANCE_POTION_ICON",
                                                     "POWER_POTION_ICON", "LUCK_POTION_ICON"};

// An id outside the table is clamped to its nearest end, so in the four potion pictures -1 gives
// the first and 9 the last. The table must not be empty.
const char* picture(const auto& table, int64_t id) {
    return table[static_cast<size_t>(std::clamp<int64_t>(id, 0, std::ssize(table) - 1))];
}

// The scale goes from 1 up to 1.25 at 0.15 seconds and back to 1 at 0.4, so the picture ends at
// its normal size. The target is held as a plain pointer and must outlive the animation; here the
// player is a child of its target.
Animation grow_and_shrink(const char* name, Control* target) {
    Animation grow;
    grow.name = name;
    grow.length = 0.4;
    grow.track(
        [target](double s) {
            target->set_scale({s, s});
        },
        {{0.0, 1.0}, {0.15, 1.25}, {0.4, 1.0}});
    return grow;
}

// Pivoted at its centre, so it grows in place.
TextureRect* growing_picture(Node& parent, const char* name, Rect2 at) {
    TextureRect* picture = add_picture(parent, name, at);
    picture->set_pivot_offset(at.size * 0.5);
    return picture;
}

void sign(Node& parent, const char* name, const char* text, double x) {
    add_label(parent, name, text, {{x, 17.0}, {80.0, kSlotSize.y}},
              {.size = 80, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
}

}  // namespace

// Builds the nodes that need neither the world nor the record. The list, the luck text and the
// first images wait for _ready.
AlchemistPanel::AlchemistPanel() : Group("AlchemistPanel") {
    set_size(shop_layout::kPageArea.size);
    luck_label_ = add_rich_text(*this, "LuckChanceLabel", kLuckLabel);
    build_formula();
}

void AlchemistPanel::build_formula() {
    Control* place = add_group(*this, "FormulaPlaceholder", kFormula);
    Panel* formula = add_backdrop(*place, "standardFormula", {{0.0, 0.0}, kFormula.size},
                                  shop_layout::row_style());
    // The icon and label arguments are references to the member pointers, so each call fills in
    // the members that setup_formula updates later. The top of 17 centres a slot in the row: (248
    // - 214) / 2.
    auto slot = [formula](const char* name, double x, TextureRect*& icon, Label*& qty) {
        Panel* panel =
            add_backdrop(*formula, name, {{x, 17.0}, kSlotSize}, shop_layout::row_style());
        panel->style().fill = pal::with_alpha(pal::UI_PANEL, 0.95f);
        icon = growing_picture(*panel, "icon", {{35.0, 6.0}, {160.0, 140.0}});
        qty = add_label(*panel, "qtyReqLabel", "", {{0.0, 146.0}, {kSlotSize.x, 64.0}},
                        {.size = 48, .align = HAlign::Center, .bold = true});
    };
    // The row is laid out by hand from left to right: first slot 30 to 260, plus 262 to 342,
    // second slot 344 to 574, equals 576 to 656, craft button 660 to 920. A change of one width
    // means moving all that follows.
    slot("baseIngredientPanel", 30.0, blood_icon_, blood_qty_);
    sign(*formula, "Plus", "+", 262.0);
    slot("ingredientPanel", 344.0, ingredient_icon_, ingredient_qty_);
    sign(*formula, "Equals", "=", 576.0);
    craft_ = formula->make_child<Button>("CraftButton");
    craft_->set_rect(
        {{kCraft.position.x + 20.0, kCraft.position.y}, {kCraft.size.x - 40.0, kCraft.size.y}});
    craft_->style() = shop_layout::price_button_style();
    // The faded and the full picture share one place on the button; setup_formula shows one of
    // them, depending on whether the potion can be made.
    potion_faded_ = growing_picture(*craft_, "fadedIcon", {{30.0, 14.0}, {200.0, 186.0}});
    potion_faded_->set_modulate(kFaded);
    potion_icon_ = growing_picture(*craft_, "icon", {{30.0, 14.0}, {200.0, 186.0}});
    potion_grow_ = potion_icon_->make_child<AnimationPlayer>("AnimationPlayer");
    potion_grow_->add_animation(grow_and_shrink("GrowAndShrink", potion_icon_));
    luck_icon_ =
        growing_picture(*this, "LuckIcon", {{916.0, kFormula.position.y + 84.0}, {76.0, 76.0}});
    luck_grow_ = luck_icon_->make_child<AnimationPlayer>("AnimationPlayer");
    luck_grow_->add_animation(grow_and_shrink("grow_and_shrink", luck_icon_));
    craft_->pressed.connect(this, [this] { _on_craft_pressed(); });
}

// Both pointers are kept without ownership, so the shop panel and the record must outlive this
// panel's use of them.
void AlchemistPanel::setup(UpgradeShopPanel* shell, PlayerData* record) {
    parent = shell;
    player_data = record;
}

void AlchemistPanel::_ready() {
    luck_icon_->set_texture(world().image("LUCK_ICON"));
    // The first slot holds the same ingredient for every potion, so its picture is set once here,
    // while the second slot's picture follows the selection.
    blood_icon_->set_texture(world().image(kIngredientPictures[0]));
    auto list = std::make_unique<ConsumablesPanel>(kListSize);
    list->setup(this, parent, ConsumablesPanel::kAlchemy,
                [this](const PotionEntry& potion) { on_potion_selected(potion); });
    // Known before it enters the tree, where it selects the first potion at once.
    list_ = list.get();
    // Adding the list can call on_potion_selected before this line returns. By then list_ and
    // player_data are set, so the first selection is marked and its formula drawn.
    add_child(std::move(list));
    // Luck is read once here and used directly as a percentage, so a luck of 25 means 25 in 100.
    // Neither the odds nor the text follows a later change of the record.
    doubling_odds = static_cast<double>(player_data->luck);
    luck_label_->set_text("[center][img=56]LUCK_ICON[/img] : Double reward chance: " +
                          real_to_display_text(doubling_odds) + "%[/center]");
}

// Keeps the address of the entry, so the entry must live as long as it is selected. The list row
// is found by comparing addresses, so an equal copy of a potion would mark no row.
void AlchemistPanel::on_potion_selected(const PotionEntry& potion) {
    selected_potion = &potion;
    if (list_) {
        const auto& potions = list_->potions();
        for (size_t i = 0; i < potions.size(); ++i) {
            if (potions[i] == &potion) {
                list_->mark_selected(i);
            }
        }
    }
    setup_formula();
}

// Checks the recipe against the record anew on each call, so it has to run after anything that
// changes the stock. Owning 3 of 5 shows "3/5" in the short colour. Without a selection or a
// record it leaves the row as it is.
void AlchemistPanel::setup_formula() {
    if (!selected_potion || !player_data) {
        return;
    }
    const PotionEntry& potion = *selected_potion;
    RecipeCheck recipe = check_recipe(*player_data, potion);
    craft_available = recipe.craft_available();
    blood_qty_->set_text(std::to_string(recipe.blood_owned) + "/" +
                         std::to_string(recipe.blood_needed));
    blood_qty_->set_color(recipe.blood_enough() ? kEnoughColor : kShortColor);
    ingredient_qty_->set_text(std::to_string(recipe.ingredient_owned) + "/" +
                              std::to_string(recipe.ingredient_needed));
    ingredient_qty_->set_color(recipe.ingredient_enough() ? kEnoughColor : kShortColor);
    craft_->set_disabled(!craft_available);
    potion_icon_->set_visible(craft_available);
    potion_faded_->set_visible(!craft_available);
    ingredient_icon_->set_texture(
        world().image(picture(kIngredientPictures, potion.alchemy_ingredient.sprite_id)));
    const char* potion_picture = picture(kPotionPictures, potion.sprite_id);
    potion_icon_->set_texture(world().image(potion_picture));
    potion_faded_->set_texture(world().image(potion_picture));
}

void AlchemistPanel::play_potion_animation() {
    // Stopped first so that a second brew during the animation starts the growth from the
    // beginning.
    potion_grow_->stop();
    potion_grow_->play("GrowAndShrink");
}

void AlchemistPanel::_on_craft_pressed() {
    // The sound comes before the checks, so a press is heard even when nothing can be brewed.
    sfx_of(*this).play_button_pressed(craft_);
    if (!selected_potion || !parent) {
        return;
    }
    const PotionEntry& potion = *selected_potion;
    bool brewed = parent->craft_potion(potion);
    if (brewed) {
        play_potion_animation();
    }
    // Drawn after every press, but a free potion only follows one that was brewed.
    bool doubled = luck_doubles(world().random().randf() * 100.0, doubling_odds);
    if (brewed && doubled) {
        luck_grow_->stop();
        luck_grow_->play("grow_and_shrink");
        // The bonus potion goes through the same call with its second argument set to true. Its
        // result is not looked at, and it is not followed by another draw.
        parent->craft_potion(potion, true);
    }
    // Brewing may have used up ingredients, so the amounts and the button's state are worked out
    // again, also after a failed attempt.
    setup_formula();
}

}  // namespace gleam
