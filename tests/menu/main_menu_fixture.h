#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/texture_button.h"
#include "game/art/art_registry.h"
#include "game/core/notification_panel.h"
#include "game/core/utils.h"
#include "game/menu/main_menu.h"
#include "tests/core/master_node_fixture.h"

namespace gleam::testing {

// The real game root started on a given record (default screen 0), with the art, pointer
// routing and a log of every toast that reaches the screen.
class MainMenuFixture : public MasterNodeFixture {
  protected:
    MainMenuFixture() : text_(h_.world().fonts()), router_(text_) {}

    void SetUp() override {
        MasterNodeFixture::SetUp();
        h_.world().set_image_provider([this](std::string_view n) { return art_.get(n); });
        h_.tree().set_input_router(&router_);
    }

    // A record that has already seen its first main menu, so help stays closed.
    static PlayerData returning_player() {
        PlayerData record;
        record.first_time_opened = false;
        record.last_seen = no_time_away_last_seen();
        return record;
    }

    MainMenu* open_menu(const PlayerData& record) {
        write_record(main_file(), record);
        MasterNode* root = start();
        utils().notification_spawned.connect([this] { log_toast(); });
        h_.step();
        // Let the uncovering fade finish.
        h_.run_for(1.0);
        return dynamic_cast<MainMenu*>(root->instancedMenu());
    }

    Utils& utils() { return utils_of(*root_); }

    template <class T = Control>
    T* control(const std::string& path) {
        T* found = root_->instancedMenu()->find_as<T>(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A press and release at the centre of the control, as a player's tap.
    void tap(Control* c) {
        ASSERT_NE(c, nullptr);
        Rect2 r = c->global_rect();
        Vec2 at{r.position.x + r.size.x / 2.0, r.position.y + r.size.y / 2.0};
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
        h_.step();
    }
    void tap(const std::string& path) { tap(control(path)); }

    ImageRef picture(std::string_view name) { return art_.get(name); }
    bool wears(const std::string& button_path, std::string_view picture_name) {
        return control<TextureButton>(button_path)->texture_normal() == picture(picture_name);
    }

    int toasts_reading(const std::string& text) const {
        int n = 0;
        for (const std::string& t : toasts_) {
            n += t == text ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> toasts_;

  private:
    void log_toast() {
        std::vector<Node*> layer = root_->UI_TOP_LAYER->children();
        for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
            if (auto* toast = dynamic_cast<NotificationPanel*>(*it)) {
                toasts_.push_back(toast->string);
                return;
            }
        }
    }

    ArtRegistry art_;
    TextCache text_;
    GuiRouter router_;
};

}  // namespace gleam::testing
