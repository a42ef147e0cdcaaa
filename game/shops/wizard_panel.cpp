/*
 * Shows the three levels of the reward for time away with their prices, sells the next level of
 * each, and lets a slider set how the reward is split. The constructor builds the controls and
 * connects their signals; setup must then supply the root and the shell before _ready reads the
 * record. A press goes to buy, which has the shell apply the rule to the record, then saves and
 * redraws the row. The slider writes its share straight into the same record.
 */
#include "game/shops/wizard_panel.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"

#include "engine/ui/slider.h"
#include "game/core/master_node.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/data/player_data.h"
#include "game/shops/blacksmith_labels.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_panel.h"

namespace gleam {
namespace {

constexpr double kBoostRowHeight = 232.0;
constexpr double kBoostRowStep = 248.0;
// The last row takes what is left of 1000: 1000 - 2 x 248 = 504. That holds the slider box, which
// ends at 240 + 250 = 490.
constexpr double kTimeRowHeight = 1000.0 - 2.0 * kBoostRowStep;

}  // namespace

WizardPanel::WizardPanel() : Group("WizardPanel") {
    set_size(shop_layout::kPageArea.size);
    build_row(OfflineBoost::collection, "UpgradeRowCollectionBoost",
              "More of each currency for every minute away", 0.0, kBoostRowHeight);
    build_row(OfflineBoost::capacity, "UpgradeRowCapBoost",
              "The most of each currency one absence pays", kBoostRowStep, kBoostRowHeight);
    build_row(OfflineBoost::time, "UpgradeRowTimeBoost", "The longest absence that counts",
              2.0 * kBoostRowStep, kTimeRowHeight);
}

// Leaves level, preview and cost empty, as no record is known during construction; update_row
// fills them from _ready on.
void WizardPanel::build_row(OfflineBoost boost, const char* name, const char* about, double y,
                            double height) {
    Panel* row = add_backdrop(*this, name, {{0.0, y}, {1000.0, height}}, shop_layout::row_style());
    Row& r = rows_[static_cast<size_t>(boost)];
    r.level = add_label(*row, "Lv", "", {{28.0, 12.0}, {944.0, 62.0}},
                        {.size = 42, .color = pal::GOLD_LIGHT, .bold = true});
    add_label(*row, "About", about, {{28.0, 76.0}, {610.0, 72.0}},
              {.size = 28, .color = pal::STONE_LIGHT})
        ->set_autowrap(true);
    r.next = add_label(*row, "Next", "", {{28.0, 152.0}, {610.0, 64.0}},
                       {.size = 40, .color = pal::ORE_LIGHT, .bold = true});
    r.button = row->make_child<Button>("Button");
    r.button->set_rect({{660.0, 80.0}, {312.0, 132.0}});
    r.button->style() = shop_layout::price_button_style();
    r.cost = add_rich_text(*r.button, "Cost", {{0.0, 0.0}, {312.0, 132.0}}, 40);
    // The boost is captured by value because the parameter is gone by the time a press arrives.
    r.button->pressed.connect(this, [this, boost] { buy(boost); });
    if (boost == OfflineBoost::time) {
        build_slider(*row);
    }
}

void WizardPanel::build_slider(Control& row) {
    Panel* control = add_backdrop(row, "SliderControl", {{24.0, 240.0}, {952.0, 250.0}},
                                  shop_layout::row_style());
    control->style().fill = pal::with_alpha(pal::UI_PANEL, 0.95f);
    add_label(*control, "Heading", "Reward for time away: experience / gold",
              {{0.0, 10.0}, {952.0, 56.0}}, {.size = 36, .align = HAlign::Center, .bold = true});
    ratio_ = add_rich_text(*control, "ratioLabel", {{0.0, 66.0}, {952.0, 80.0}}, 44);
    slider_ = control->make_child<Slider>("CurrencyRatioSlider");
    slider_->set_rect({{40.0, 156.0}, {872.0, 76.0}});
    slider_->set_range(0.0, 100.0, 1.0);
    // Connected before setup has run, which works because player_data is read only when the slider
    // moves. The label is drawn from the stored share, not the raw slider value, so the two agree.
    slider_->value_changed.connect(this, [this](double value) {
        player_data->offline_reward_ratio = reward_ratio_from_slider(value);
        update_ratio_components(player_data->offline_reward_ratio);
    });
}

// Keeps bare pointers, and player_data points into the root, so both root and shell must outlive
// the panel's use of them.
void WizardPanel::setup(MasterNode* root, UpgradeShopPanel* shell) {
    master = root;
    shell_ = shell;
    player_data = &root->player_data;
}

void WizardPanel::_ready() {
    int64_t share = player_data->offline_reward_ratio;
    update_ratio_components(share);
    // Set without the signal, since the handler would write the share back into the record just
    // for showing it.
    slider_->set_value_no_signal(static_cast<double>(share));
    updateCollectionBoost();
    updateCollectionCapBoost();
    updateCollectionTimeBoost();
}

// The price is for the level owned and the preview shows the step it buys: at level 1 the row asks
// 85 + 15 = 100 gold and previews level 2.
void WizardPanel::update_row(OfflineBoost boost) {
    Row& r = rows_[static_cast<size_t>(boost)];
    int64_t level = offline_boost_level(*player_data, boost);
    r.level->set_text(offline_boost_name(boost, level));
    r.next->set_text(offline_boost_preview(boost, level));
    r.cost->set_text(
        "[center][img=" + std::to_string(kShopPriceIconSize) + "]CURRENCY_GOLD_ICON[/img] : " +
        numberize(static_cast<double>(wizard_price(level)), number_notation_of(*player_data)) +
        "[/center]");
}

void WizardPanel::updateCollectionBoost() {
    update_row(OfflineBoost::collection);
}

void WizardPanel::updateCollectionCapBoost() {
    update_row(OfflineBoost::capacity);
}

void WizardPanel::updateCollectionTimeBoost() {
    update_row(OfflineBoost::time);
}

void WizardPanel::update_ratio_components(int64_t experience_share) {
    ratio_->set_text(reward_ratio_text(experience_share));
}

// Takes the same path as a press on the row's button, sound included.
void WizardPanel::buyCollectionBoost() {
    buy(OfflineBoost::collection);
}

void WizardPanel::buyCapacityBoost() {
    buy(OfflineBoost::capacity);
}

void WizardPanel::buyCollectionTimeBoost() {
    buy(OfflineBoost::time);
}

void WizardPanel::buy(OfflineBoost boost) {
    // Played before the outcome is known, so a refused purchase clicks as well.
    sfx_of(*this).play_button_pressed(rows_[static_cast<size_t>(boost)].button);
    std::optional<WizardRefusal> refusal =
        shell_->purchase([boost](PlayerData& r) { return buy_offline_boost(r, boost); });
    // The dialogue may be absent, so both outcomes test it before speaking.
    NpcDialogue* npc = shell_->dialogue();
    if (refusal) {
        if (npc) {
            npc->dialogue_not_enough_gold();
        }
        // A refusal leaves the record as it was, so there is nothing to save or redraw.
        return;
    }
    // Saved as soon as the purchase stands; the backup follows last. Only the bought row is
    // redrawn, because the other rows show nothing that depends on the gold left.
    shell_->save_game();
    update_row(boost);
    if (npc) {
        npc->dialogue_successful_purchase();
    }
    master->save_backup_game();
}

}  // namespace gleam
