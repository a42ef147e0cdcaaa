#include <string>

#include "engine/ui/control.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/core/master_node.h"
#include "game/data/player_data.h"
#include "game/menu/attributes_and_traits_node.h"
#include "game/menu/debug_item_generator_panel.h"
#include "game/menu/debug_panel.h"
#include "game/menu/discord_node.h"
#include "game/menu/help_node.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_layout.h"
#include "game/menu/player_stats_node.h"
#include "game/menu/potion_and_backpack_node.h"
#include "game/menu/secret_node.h"
#include "game/menu/support_us_node.h"

namespace gleam {

namespace {

// The hidden debug access: the title of the status bar, which looks like no button at all.
constexpr Rect2 kShowDebugRect{{340.0, 20.0}, {400.0, 120.0}};

}  // namespace

void MainMenu::build_side_panels() {
    help_ = make_child<HelpNode>();
    player_stats_ = make_child<PlayerStatsNode>();
    support_us_ = make_child<SupportUsNode>();
    discord_ = make_child<DiscordNode>();
    discord_->setup([this] { _on_secret_button_pressed(); });

    DebugHooks hooks;
    hooks.refresh_attributes = [this] { update_game_menu_panel_attributes(); };
    hooks.refresh_traits = [this] { update_game_menu_panel_traits(); };
    hooks.refresh_wallet_bar = [this] { update_wallet_labels(); };
    hooks.refresh_storage = [this] { update_storage(); };
    hooks.save = [this] { master_->save_game(); };
    hooks.today = [this] { return today(); };
    hooks.show_item_generator = [this] { _on_inventory_button_pressed(); };
    hooks.show_stats_debug = [this] { _on_stats_button_pressed(); };
    debug_ = make_child<DebugPanel>();
    debug_->setup(&record(), hooks);
    item_generator_ = make_child<DebugItemGeneratorPanel>();
    item_generator_->setup(&record(), hooks);

    auto* bar = find_as<Control>("StatusPanel");
    auto* show_debug = bar->make_child<TextureButton>("ShowDebugButton");
    show_debug->set_rect(kShowDebugRect);
    show_debug->pressed.connect(this, [this] { _on_show_debug_button_pressed(); });
    secret_menu_button_->pressed.connect(this, [this] { _on_secret_menu_button_pressed(); });

    // In the status bar beside the camp button, the first place the eye goes after the presses
    // on the secret menu button. It lies over the debug toggle's place, which only developers
    // ever see, until the reward is taken.
    auto* row = find_as<Control>("ButtonsNode");
    super_secret_button_ = row->make_child<TextureButton>("SuperSecretButton");
    super_secret_button_->set_texture_normal(world().image("CHEST_BUTTON_DEFAULT"));
    super_secret_button_->set_texture_pressed(world().image("CHEST_BUTTON_PRESSED"));
    super_secret_button_->set_ignore_texture_size(true);
    super_secret_button_->set_rect(
        {{32.0 + menu_layout::kFaceSize.x,
          (menu_layout::kStatusBar.size.y - menu_layout::kFaceSize.y) / 2.0 -
              menu_layout::kButtonRow.position.y},
         menu_layout::kFaceSize});
    super_secret_button_->pressed.connect(this, [this] { _on_super_secret_button_pressed(); });
    super_secret_button_->hide();

    // Last, so it lies over everything else on the screen.
    secret_ = make_child<SecretNode>();
    secret_->setup([this] { _on_secret_close_button_pressed(); });
}

void MainMenu::update_menu_texts() {
    help_->update_menu_texts();
    support_us_->update_menu_texts();
}

void MainMenu::update_all_DEBUG() {
    debug_->update_all_labels();
    item_generator_->update_all_labels();
}

void MainMenu::before_toggle(std::string_view key, bool opening) {
    if (key == "stats") {
        player_stats_->update_stats_panel(record());
    } else if (key == "debug" && opening) {
        // Purchases, rewards and time away change the record while the panel is closed.
        update_all_DEBUG();
    } else if (key == "discord") {
        discord_->reveal_secret_button();
        if (!opening) {
            discord_->hide_secret_message();
        }
    }
}

void MainMenu::_on_secret_button_pressed() {
    if (!hidden_presses.press_secret_button()) {
        return;
    }
    discord_->show_secret_message();
    record().reveal_secret_1 = true;
    secret_menu_button_->show();
}

void MainMenu::_on_secret_menu_button_pressed() {
    if (hidden_presses.press_secret_menu_button() && !record().secret_1) {
        super_secret_button_->show();
    }
}

void MainMenu::_on_super_secret_button_pressed() {
    secret_->show();
}

void MainMenu::_on_secret_close_button_pressed() {
    if (pay_secret_reward(record())) {
        // Saved at once, like every other payout: the flag and the reward stay together.
        master_->save_game();
        update_storage();
        update_wallet_labels();
    }
    secret_->hide();
    super_secret_button_->hide();
    secret_->close_button()->hide();
}

void MainMenu::_on_show_debug_button_pressed() {
    if (hidden_presses.press_show_debug_button()) {
        button_of("debug")->show();
    }
}

void MainMenu::_on_inventory_button_pressed() {
    button_of("debug")->set_disabled(true);
    debug_->hide();
    potions_->hide();
    item_generator_->update_all_labels();
    item_generator_->show();
}

void MainMenu::_on_stats_button_pressed() {
    button_of("debug")->set_disabled(false);
    debug_->update_all_labels();
    debug_->show();
    attributes_->show();
    item_generator_->hide();
}

}  // namespace gleam
