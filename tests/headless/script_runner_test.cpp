#include "platform/headless/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/text/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

// Runs scripts against a small tree: a button that counts presses into a label.
class FakeHost : public ScriptHost {
  public:
    FakeHost() : text_(h_.world().fonts()), router_(text_) {
        h_.tree().set_input_router(&router_);
        auto* panel = h_.root().make_child<Control>("Panel");
        panel->set_mouse_filter(MouseFilter::Ignore);
        auto* button = panel->make_child<Button>("OkButton", "Ok");
        button->set_rect({{100, 100}, {200, 100}});
        auto* label = panel->make_child<Label>("CountLabel", "0");
        button->pressed.connect(button,
                                [this, label] { label->set_text(std::to_string(++presses)); });
        panel->make_child<Button>("Twin", "A")->set_rect({{0, 500}, {10, 10}});
        panel->make_child<Control>("Other")->make_child<Button>("Twin", "B");
        auto* off = panel->make_child<Button>("OffButton", "Off");
        off->set_disabled(true);
        panel->make_child<Button>("HiddenButton", "Hidden")->hide();
    }
    SceneTree& tree() override { return h_.tree(); }
    void run_frame() override {
        h_.step();
        ++frames;
    }
    void send_app_event(AppEvent e) override { events.push_back(e); }
    void advance_clock(double s) override { h_.clock().advance(s); }
    bool screenshot(const std::string&, std::string& error) override {
        error = "no renderer here";
        return false;
    }
    bool quit_requested() override { return false; }

    ScriptOutcome run(const std::string& script) {
        std::istringstream in(script);
        return run_script(in, "test.txt", *this);
    }

    Harness h_;
    TextCache text_;
    GuiRouter router_;
    int presses = 0;
    int frames = 0;
    std::vector<AppEvent> events;
};

TEST(ScriptRunnerTest, PlaysCommandsAndChecksTexts) {
    FakeHost host;
    double start = host.h_.world().now();
    ScriptOutcome out = host.run(
        "# a comment\n"
        "\n"
        "press OkButton\n"
        "press Panel/OkButton\n"
        "expect-text CountLabel 2\n"
        "wait 0.5\n"
        "frames 3\n"
        "clock +100\n"
        "focus-out\n"
        "resume\n"
        "close\n"
        "press OkButton\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_TRUE(out.closed);
    EXPECT_EQ(host.presses, 2) << "nothing runs after close";
    EXPECT_EQ(host.frames, 2 + 30 + 3);
    EXPECT_NEAR(host.h_.world().now() - start, 100.0 + 35.0 / 60.0, 1e-6);
    EXPECT_EQ(host.events, (std::vector<AppEvent>{AppEvent::FocusOut, AppEvent::Resumed,
                                                  AppEvent::CloseRequested}));
}

TEST(ScriptRunnerTest, ErrorsNameTheLineAndStopTheScript) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", ScriptOutcome::ScriptError, "test.txt:2: unknown command 'jump'"},
        {"press Nowhere\n", ScriptOutcome::ScriptError,
         "test.txt:1: no control's path ends with 'Nowhere'"},
        {"press Twin\n", ScriptOutcome::ScriptError, "test.txt:1: 'Twin' is ambiguous"},
        {"press OffButton\n", ScriptOutcome::ScriptError, "is disabled"},
        {"press HiddenButton\n", ScriptOutcome::ScriptError, "is hidden"},
        {"wait soon\n", ScriptOutcome::ScriptError, "expected seconds, got 'soon'"},
        {"tap 10\n", ScriptOutcome::ScriptError, "missing Y"},
        {"clock 5\n", ScriptOutcome::ScriptError, "clock takes +SECONDS"},
        {"screenshot /tmp/x.png\n", ScriptOutcome::ScriptError, "no renderer here"},
        {"expect-text CountLabel 7\n", ScriptOutcome::ExpectationFailed,
         "test.txt:1: expect-text CountLabel: expected \"7\" but the control shows \"0\""},
    };
    for (const Case& c : cases) {
        FakeHost host;
        ScriptOutcome out = host.run(c.script);
        EXPECT_EQ(out.exit_code, c.code) << c.script;
        EXPECT_NE(out.message.find(c.message), std::string::npos)
            << c.script << " -> " << out.message;
    }
}

TEST(ScriptRunnerTest, TapsAndHoldsGoThroughTheControls) {
    FakeHost host;
    int downs = 0, ups = 0;
    auto* button = host.h_.root().find_as<Button>("Panel/OkButton");
    button->button_down.connect(button, [&] { ++downs; });
    button->button_up.connect(button, [&] { ++ups; });
    ScriptOutcome out = host.run("tap 150 150\nhold OkButton 1\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_EQ(host.presses, 2);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(host.frames, 1 + 60 + 1);
}

TEST(ScriptRunnerTest, WheelStepsScrollBothWays) {
    FakeHost host;
    auto* scroll = host.h_.root().make_child<ScrollContainer>("List");
    scroll->set_rect({{600, 0}, {200, 300}});
    scroll->make_child<Control>("Tall")->set_custom_minimum_size({200, 2000});
    ScriptOutcome out = host.run("wheel 700 150 -3\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_EQ(scroll->scroll(), 3 * ScrollContainer::kWheelStep);
    out = host.run("wheel 700 150\n");
    EXPECT_EQ(scroll->scroll(), 2 * ScrollContainer::kWheelStep);
    out = host.run("wheel 700 150 x\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::ScriptError);
}

}  // namespace
}  // namespace gleam
