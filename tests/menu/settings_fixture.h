#pragma once

#include <string>

#include "engine/audio/silent_audio.h"
#include "engine/ui/sweep_cover.h"
#include "game/menu/settings_node.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam::testing {

// The main menu with its settings panel a tap away, and a finger that can hold a control down.
class SettingsFixture : public MainMenuFixture {
  protected:
    MainMenu* open_settings(const PlayerData& record) {
        MainMenu* menu = open_menu(record);
        tap("ButtonsNode/SettingsButton");
        return menu;
    }

    SettingsNode* settings() { return control<SettingsNode>("SettingsNode"); }

    SilentAudio& audio() { return dynamic_cast<SilentAudio&>(h_.world().audio()); }
    size_t clicks() { return audio().effects_played().size(); }

    // Puts the finger down on the control and keeps it there for `seconds` of frames.
    void press_down(const std::string& path, double seconds) {
        finger_ = control(path)->global_rect().center();
        h_.tree().push_input(InputEvent::mouse_button(finger_, true));
        h_.run_for(seconds);
    }
    // Lifts it on the next frame.
    void lift() {
        h_.tree().push_input(InputEvent::mouse_button(finger_, false));
        h_.step();
    }

    // The delete wipe in the top layer, or null.
    SweepCover* wipe() { return root_->UI_TOP_LAYER->find_as<SweepCover>("DeleteWipe"); }

    Vec2 finger_{};
};

}  // namespace gleam::testing
