/*
 * Lays out a column of levels beside two loot tables, ore with three columns and building material
 * with two, and shows one table at a time. The constructor builds the labels and untextured
 * pictures, and _enter_tree gives the pictures their textures from the world. setup_loot_table
 * then picks the table and fills its columns with text from challenge_rules.
 */
#include "game/challenge/loot_table.h"

#include "engine/ui/builders.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/challenge/challenge_rules.h"
#include "game/challenge/challenge_ui.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"

namespace gleam {
namespace {

constexpr double kColumnsTop = 290.0;
constexpr double kStageX = 60.0;
constexpr double kColumnX = 260.0;
constexpr double kColumnWidth = 190.0;
// Nine steps of 66 plus 20 make 614. The level column and the loot columns share this height,
// their top and their font size, which keeps the rows level.
constexpr double kRowsHeight = 9 * 66.0 + 20.0;
constexpr int kRowFontSize = 48;
constexpr Vec2 kCloseSize{88.0, 96.0};

// Gives one line per boss, its number times kLevelsPerStage. The whole column is a single label,
// so a row meets its loot by line count alone.
std::string stage_levels() {
    std::string text;
    for (int64_t boss = 1; boss <= challenge_rules::kBosses; ++boss) {
        text += std::to_string(boss * challenge_rules::kLevelsPerStage) + "\n";
    }
    return text;
}

// The label starts empty; setup_loot_table finds it by its name, so the two must agree.
Label* column_label(Control& parent, const std::string& name, double x, Color color) {
    return add_label(
        parent, name, "", {{x, kColumnsTop}, {kColumnWidth, kRowsHeight}},
        {.size = kRowFontSize, .color = color, .align = HAlign::Center, .v_align = VAlign::Top});
}

}  // namespace

LootTable::LootTable() : Group("Loot") {
    set_rect({{0.0, 0.0}, kSize});
    add_label(*this, "TitleLabel", "Boss Loot", {{0.0, 24.0}, {kSize.x, 90.0}},
              {.size = 64, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    add_label(*this, "Hint", "Reach a boss in a run to reveal its loot.",
              {{40.0, 110.0}, {kSize.x - 80.0, 60.0}},
              {.size = 36, .color = pal::METAL_LIGHT, .align = HAlign::Center});
    close_button_ = make_child<TextureButton>("CloseButton");
    close_button_->close_on_escape();
    // Lets the rectangle set below decide the button's size instead of the picture.
    close_button_->set_ignore_texture_size(true);
    close_button_->set_rect({{kSize.x - kCloseSize.x - 22.0, 20.0}, kCloseSize});
    close_button_->pressed.connect(this, [this] { _on_close_button_pressed(); });

    add_label(*this, "StageHeader", "Level", {{kStageX - 30.0, 190.0}, {200.0, 96.0}},
              {.size = 44, .color = pal::METAL_LIGHT, .align = HAlign::Center});
    add_label(*this, "StageLabel", stage_levels(), {{kStageX, kColumnsTop}, {140.0, kRowsHeight}},
              {.size = kRowFontSize,
               .color = pal::GOLD_LIGHT,
               .align = HAlign::Center,
               .v_align = VAlign::Top});
    add_table("GleamoreLoot", {"GLEAMORE_SHARD_ICON", "GLEAMORE_CHUNK_ICON", "GLEAMORE_SLAB_ICON"});
    // The null entry leaves this table without a ThirdColumn, which is why setup_loot_table fills
    // that label only for ore.
    add_table("BuildingLoot", {"WOOD_ICON", "STONE_ICON", nullptr});
}

// Builds one hidden table whose group covers the whole panel, so the column positions are panel
// coordinates. Each picture is noted in icons_ with its image name until _enter_tree can load it.
// The names are kept as bare pointers and must outlive the table, as string literals do.
Control* LootTable::add_table(const std::string& name, const std::array<const char*, 3>& icons) {
    auto* table = add_group(*this, name, {{0.0, 0.0}, kSize});
    static constexpr std::array<const char*, 3> kColumns{"FirstColumn", "SecondColumn",
                                                         "ThirdColumn"};
    for (size_t c = 0; c < icons.size(); ++c) {
        if (!icons[c]) {
            continue;
        }
        // Two columns stand in the middle of the three columns' room.
        double centring = icons[2] ? 0.0 : kColumnWidth / 2.0;
        // Three columns start at 260, 450 and 640; two are shifted by half a column, 95, and start
        // at 355 and 545.
        double x = kColumnX + centring + kColumnWidth * static_cast<double>(c);
        auto* icon = add_picture(*table, std::string(kColumns[c]) + "Icon",
                                 {{x + (kColumnWidth - 96.0) / 2.0, 190.0}, {96.0, 96.0}}, nullptr,
                                 Stretch::Scale);
        icons_.emplace_back(icon, icons[c]);
        column_label(*table, kColumns[c], x, pal::WHITE);
    }
    table->hide();
    return table;
}

void LootTable::_enter_tree() {
    World& w = world();
    close_button_->set_texture_normal(w.image("X_30_BUTTON_DEFAULT"));
    close_button_->set_texture_pressed(w.image("X_30_BUTTON_PRESSED"));
    for (auto [icon, picture] : icons_) {
        icon->set_texture(w.image(picture));
    }
}

// May be called again for the other mode: one table is shown and the other hidden, and the cleared
// stage and the columns are worked out for the same mode.
void LootTable::setup_loot_table(bool show_ore, const PlayerData& record) {
    find_as<Control>("GleamoreLoot")->set_visible(show_ore);
    find_as<Control>("BuildingLoot")->set_visible(!show_ore);
    highest_stage_cleared = challenge_rules::highest_stage_cleared(record, show_ore);
    challenge_rules::LootColumns columns = challenge_rules::loot_columns(
        utils_of(*this).active_expedition_reward_info, show_ore, highest_stage_cleared);
    first_column = columns[0];
    second_column = columns[1];
    third_column = columns[2];
    // Both tables use the same label names, so the search must start at the chosen table and not
    // at the panel.
    Control* table = find_as<Control>(show_ore ? "GleamoreLoot" : "BuildingLoot");
    table->find_as<Label>("FirstColumn")->set_text(first_column);
    table->find_as<Label>("SecondColumn")->set_text(second_column);
    if (show_ore) {
        table->find_as<Label>("ThirdColumn")->set_text(third_column);
    }
}

void LootTable::_on_close_button_pressed() {
    sfx_of(*this).play_button_pressed(close_button_);
    // Without a close action a press only plays its sound.
    if (close_) {
        close_();
    }
}

}  // namespace gleam
