#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui_router.h"
#include "game/challenge/active_expedition_manager.h"
#include "game/challenge/are_you_sure_panel.h"
#include "game/challenge/summary_panel.h"
#include "game/data/item_catalogue_names.h"
#include "game/data/item_records.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {

// The Camp with the challenge mode as the game wires it, and ways to drive a run.
class ChallengeFixture : public CampFixture {
  protected:
    ChallengeFixture() { h_.tree().set_input_router(&router_); }

    // The catalogue's key items in boss order, then the secret one: up to eleven.
    static void give_key_items(PlayerData& r, int n) {
        std::vector<std::string> names;
        for (const auto& [key, entry] : KeyItem::key_item_data()) {
            names.push_back(entry.name);
        }
        names.emplace_back(kSecretKeyItemName);
        for (int i = 0; i < n; ++i) {
            const std::string& name = names.at(static_cast<std::size_t>(i));
            r.inventory.insert(name, KeyItem{name, 1, std::string(kKeyItemKind)});
        }
    }

    ActiveExpeditionManager* run() const {
        return camp_->mode() == TapperMenu::MODE::ENDLESS
                   ? dynamic_cast<ActiveExpeditionManager*>(camp_->activeModeScene())
                   : nullptr;
    }
    // The open panel: the Camp's own pointer outlives the panel that freed itself.
    AreYouSurePanel* panel() const {
        for (Node* c : camp_->children()) {
            if (auto* p = dynamic_cast<AreYouSurePanel*>(c); p && !p->is_queued_for_deletion()) {
                return p;
            }
        }
        return nullptr;
    }

    // Straight into a run, as a yes in the offer does at the end of its slide.
    ActiveExpeditionManager* start_run() {
        camp_->toggleMode();
        h_.step();
        ActiveExpeditionManager* r = run();
        EXPECT_NE(r, nullptr);
        if (r) {
            r->CRITICAL_CHANCE = 1.0;  // no critical hits: every tap deals the same
        }
        return r;
    }

    // Taps until the current level breaks (or the run ends).
    void break_level(ActiveExpeditionManager& r) {
        int64_t level = r.levelCounter;
        while (r.levelCounter == level && r.expedition_is_active) {
            r.tap();
        }
        h_.step();
    }

    // A press and release at the middle of a control, delivered with the next frame.
    void click(const Control* c) {
        ASSERT_NE(c, nullptr);
        Vec2 at = c->global_transform().apply(c->size() * 0.5);
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
    }

    BaseButton* nav(const char* name) const {
        return camp_->find_as<BaseButton>(std::string("StatusPanel/") + name);
    }

    TextCache text_{h_.world().fonts()};
    GuiRouter router_{text_};
};

}  // namespace gleam::testing
