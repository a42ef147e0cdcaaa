#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/shops/blacksmith_buy_panels.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_panel.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {

// The Camp started on a prepared record, with pointer routing, and the shop opened through the
// Camp's own Shop button.
class ShopFixture : public CampFixture {
  protected:
    ShopFixture() : text_(h_.world().fonts()), router_(text_) {}

    // The auto-tapper is switched off first: it would pay into the balance every second.
    void open_shop(const std::function<void(PlayerData&)>& prepare = {}) {
        start_camp(prepare);
        tapper_->session().pin({.auto_toggled = false});
        h_.tree().set_input_router(&router_);
        tap(tapper_->find_as<Control>("ShopsButton"));
        shop_ = top_layer_child<UpgradeShopPanel>();
        dialogue_ = top_layer_child<NpcDialogue>();
        ASSERT_NE(shop_, nullptr);
        ASSERT_NE(dialogue_, nullptr);
        // Both have slid in and the greeting has been said.
        h_.run_for(1.0);
    }

    template <class T>
    T* top_layer_child() const {
        for (Node* n : root_->UI_TOP_LAYER->children()) {
            if (auto* t = dynamic_cast<T*>(n); t && !n->is_queued_for_deletion()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T = Control>
    T* control(const std::string& path) const {
        T* found = shop_->find_as<T>(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    std::string text_of(const std::string& path) const {
        Control* c = control(path);
        return c ? c->visible_text() : std::string();
    }

    // A press and release at the centre of the control, then the line's reveal.
    void tap(Control* c) {
        ASSERT_NE(c, nullptr);
        Rect2 r = c->global_rect();
        Vec2 at{r.position.x + r.size.x / 2.0, r.position.y + r.size.y / 2.0};
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
        h_.step();
    }
    void press(const std::string& path) {
        tap(control(path));
        h_.run_for(NpcDialogue::kRevealTime + 0.1);
    }

    std::string spoken() const { return dialogue_->line_label()->text(); }

    static constexpr const char* kPickaxe =
        "UpgradeShopPanel/BlacksmithBuyPanels/BlacksmithPickaxeBuyPanel";
    static std::string bottom(const std::string& rest) {
        return "UpgradeShopPanel/BlacksmithBuyPanels/ShopPanelBottom/" + rest;
    }
    static std::string pickaxe(const std::string& rest) {
        return std::string(kPickaxe) + "/" + rest;
    }

    TextCache text_;
    GuiRouter router_;
    UpgradeShopPanel* shop_ = nullptr;
    NpcDialogue* dialogue_ = nullptr;
};

}  // namespace gleam::testing
