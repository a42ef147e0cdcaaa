/*
 * Plays short scripts through run_script against a small control tree and checks the outcome, the
 * messages and what the controls felt. FakeHost::run wraps the text in a stream, and the runner
 * calls back into the host to step frames, move the clock, lay out the tree and find the control
 * at a point. Input travels through the real GuiRouter to real buttons, so presses are counted by
 * their signals. The host keeps counts of presses, frames and app events, and a test that needs a
 * clean start makes a new host.
 */
#include "platform/headless/script_runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/text/text_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_container.h"
#include "platform/headless/harness.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

// Runs scripts against a small tree: a button that counts presses into a label.
class FakeHost : public ScriptHost {
  public:
    FakeHost() : text_(h_.world().fonts()), router_(text_) {
        h_.tree().set_input_router(&router_);
        auto* panel = h_.root().make_child<Control>("Panel");
        // With Ignore the panel lets presses through, so it covers nothing and is not pressable
        // itself; the dump test relies on this.
        panel->set_mouse_filter(MouseFilter::Ignore);
        auto* button = panel->make_child<Button>("OkButton", "Ok");
        button->set_rect({{100, 100}, {200, 100}});
        auto* label = panel->make_child<Label>("CountLabel", "0");
        // Raises the count before showing it, so the label reads "1" after the first press and
        // always matches `presses`.
        button->pressed.connect(button,
                                [this, label] { label->set_text(std::to_string(++presses)); });
        // Two buttons share a name. "Twin" fits both paths and is ambiguous, while "Panel/Twin"
        // fits this one alone, since the other's path ends in "Other/Twin".
        panel->make_child<Button>("Twin", "A")->set_rect({{0, 500}, {10, 10}});
        panel->make_child<Control>("Other")->make_child<Button>("Twin", "B");
        // The disabled button and the hidden one below exist for `press` to refuse, each with its
        // own reason.
        auto* off = panel->make_child<Button>("OffButton", "Off");
        off->set_disabled(true);
        panel->make_child<Button>("HiddenButton", "Hidden")->hide();
    }
    SceneTree& tree() override { return h_.tree(); }
    // One step moves the world's clock by a sixtieth of a second, which is what the tests' frame
    // and time sums rest on.
    void run_frame() override {
        h_.step();
        ++frames;
    }
    void send_app_event(AppEvent e) override { events.push_back(e); }
    // Moves the time without running a frame, so `clock` leaves the frame count alone.
    void advance_clock(double s) override { h_.clock().advance(s); }
    // Always fails, which lets a test see the host's own error text come out in the script's
    // message.
    bool screenshot(const std::string&, std::string& error) override {
        error = "no renderer here";
        return false;
    }
    bool quit_requested() override { return false; }
    // Lets the runner place controls before any frame has run; without it a press would look for
    // them at stale positions.
    void lay_out() override { layout_tree(h_.root(), text_); }
    Control* control_at(Vec2 point) override { return router_.control_at(h_.root(), point); }

    // The name given here is the one that error messages begin with, as in "test.txt:2:". State
    // carries over between calls on the same host.
    ScriptOutcome run(const std::string& script) {
        std::istringstream in(script);
        return run_script(in, "test.txt", *this);
    }

    // The order of these three matters: members are built as declared, and text_ takes its fonts
    // from h_ while router_ takes text_.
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
    // Closing is a normal end, so the code is Done and `closed` tells it apart from running out of
    // lines.
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_TRUE(out.closed);
    EXPECT_EQ(host.presses, 2) << "nothing runs after close";
    // Two presses at one frame each, 0.5 seconds at 60 frames a second, and the three asked for:
    // 35 frames.
    EXPECT_EQ(host.frames, 2 + 30 + 3);
    // The jump of 100 seconds plus those 35 frames of a sixtieth each.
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
    // Messages are matched as substrings, so a case names only the part that matters. A sign is
    // required after `clock`, and in "+-5" the second sign belongs to the number, which then fails
    // the range check as negative. "0x10" is refused although C's strtod would read it as 16.
    const Case cases[] = {
        {"wait 1\njump 3\n", ScriptOutcome::ScriptError, "test.txt:2: unknown command 'jump'"},
        {"press Nowhere\n", ScriptOutcome::ScriptError,
         "test.txt:1: no control's path ends with 'Nowhere'"},
        {"press Twin\n", ScriptOutcome::ScriptError, "test.txt:1: 'Twin' is ambiguous"},
        {"press OffButton\n", ScriptOutcome::ScriptError, "is disabled"},
        {"press HiddenButton\n", ScriptOutcome::ScriptError, "is hidden"},
        {"wait soon\n", ScriptOutcome::ScriptError, "expected seconds, got 'soon'"},
        {"tap 10\n", ScriptOutcome::ScriptError, "missing Y"},
        {"clock 5\n", ScriptOutcome::ScriptError, "clock takes +SECONDS or -SECONDS"},
        {"clock +\n", ScriptOutcome::ScriptError, "clock takes +SECONDS or -SECONDS, got '+'"},
        {"clock -\n", ScriptOutcome::ScriptError, "got '-'"},
        {"clock +1e300\n", ScriptOutcome::ScriptError, "clock moves by 0 to"},
        {"clock -1e300\n", ScriptOutcome::ScriptError, "clock moves by 0 to"},
        {"clock +-5\n", ScriptOutcome::ScriptError, "clock moves by 0 to"},
        {"clock --5\n", ScriptOutcome::ScriptError, "clock moves by 0 to"},
        {"wait 1e300\n", ScriptOutcome::ScriptError, "test.txt:1: seconds must be from 0 to"},
        {"wait -1\n", ScriptOutcome::ScriptError, "seconds must be from 0 to 86400"},
        {"wait 0x10\n", ScriptOutcome::ScriptError, "expected seconds, got '0x10'"},
        {"wait 1 2\n", ScriptOutcome::ScriptError, "unexpected '2' after the command"},
        {"frames 2.5\n", ScriptOutcome::ScriptError, "expected a frame count"},
        {"frames -3\n", ScriptOutcome::ScriptError, "expected a frame count"},
        {"hold OkButton 1e300\n", ScriptOutcome::ScriptError, "seconds must be from 0 to"},
        {"wheel 10 10 1.5\n", ScriptOutcome::ScriptError, "expected wheel steps"},
        {"drag 1 2 3\n", ScriptOutcome::ScriptError, "missing Y"},
        {"screenshot /tmp/x.png\n", ScriptOutcome::ScriptError, "no renderer here"},
        {"expect-text CountLabel 7\n", ScriptOutcome::ExpectationFailed,
         "test.txt:1: expect-text CountLabel: expected \"7\" but the control shows \"0\""},
    };
    for (const Case& c : cases) {
        // A new host for each case, so no press or clock change leaks into the next.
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
    // The signals are connected before the script runs, so they count both the tap and the hold.
    auto* button = host.h_.root().find_as<Button>("Panel/OkButton");
    button->button_down.connect(button, [&] { ++downs; });
    button->button_up.connect(button, [&] { ++ups; });
    // (150, 150) lies inside OkButton, which spans x 100 to 300 and y 100 to 200, so both commands
    // reach the same button.
    ScriptOutcome out = host.run("tap 150 150\nhold OkButton 1\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_EQ(host.presses, 2);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    // One frame for the tap, 60 for the second of holding and one more to finish the hold.
    EXPECT_EQ(host.frames, 1 + 60 + 1);
}

// Rows of a list in a scroll view: placed only by the list's layout, scrolled by wheel steps
// either way and by a finger dragging across them.
TEST(ScriptRunnerTest, PressesRowsWhereTheyAreAndScrollsByWheelAndDrag) {
    FakeHost host;
    auto* scroll = host.h_.root().make_child<ScrollContainer>("Scroll");
    scroll->set_rect({{600, 0}, {400, 300}});
    auto* list = scroll->make_child<VBoxContainer>("List");
    // With no gap and rows 100 high, row i starts at y = 100 * i, so Row2 fills the last third of
    // the 300 high view.
    list->set_separation(0);
    int row_presses = 0;
    for (int i = 0; i < 10; ++i) {
        auto* row = list->make_child<Button>("Row" + std::to_string(i), "Row");
        row->set_custom_minimum_size({400, 100});
        // Row2 adds 1 and any other row adds 100, so a total of 1 means that Row2 was pressed once
        // and nothing else was.
        row->pressed.connect(row, [&row_presses, i] { row_presses += i == 2 ? 1 : 100; });
    }
    // No frame has run yet, so only a layout before the press puts Row2 below Row0 and Row1.
    ScriptOutcome out = host.run("press Row2\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_EQ(row_presses, 1);

    // A negative count scrolls down the list. The point must lie over the view, which spans x 600
    // to 1000 and y 0 to 300.
    out = host.run("wheel 800 150 -2\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_NEAR(scroll->scroll(), 2 * ScrollContainer::kWheelStep, 1e-6);
    // Without a count the wheel turns one step up, leaving one of the two steps.
    out = host.run("wheel 800 150\n");
    EXPECT_NEAR(scroll->scroll(), ScrollContainer::kWheelStep, 1e-6) << "one step back up";
    // The finger goes up from y 250 to 50, so the content follows by 200 on top of the step that
    // is left. Ten rows make 1000 pixels in a view of 300, which leaves room to scroll that far.
    out = host.run("drag 800 250 800 50 0.5\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    EXPECT_NEAR(scroll->scroll(), ScrollContainer::kWheelStep + 200.0, 1e-6);
    EXPECT_EQ(row_presses, 1) << "a drag scrolls and presses nothing";

    // Added last, so it lies above the panel, and its 400 x 400 square takes in OkButton's centre
    // at (200, 150).
    host.h_.root().make_child<Control>("Curtain")->set_rect({{0, 0}, {400, 400}});
    out = host.run("press OkButton\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::ScriptError);
    EXPECT_NE(out.message.find("Curtain' covers its centre"), std::string::npos) << out.message;
    EXPECT_EQ(host.presses, 0);
}

// A driver reads beforehand what `press` would find: a covered control says what covers it, and
// one that nothing covers is pressable. The clock goes back as a player sets a phone's date.
TEST(ScriptRunnerTest, TheDumpTellsCoveredControlsApartAndTheClockGoesBack) {
    FakeHost host;
    host.h_.root().make_child<Control>("Curtain")->set_rect({{0, 0}, {400, 400}});
    // The process id keeps test runs that go on at the same time from writing to one file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("gleamore-dump-" + std::to_string(::getpid()) + ".json"))
                                 .string();
    const double start = host.h_.world().now();
    ScriptOutcome out = host.run("clock -3600\ndump " + file + "\nclock +60\n");
    ASSERT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
    // -3600 + 60 = -3540. The tolerance is far below a sixtieth of a second, so this also shows
    // that neither `clock` nor `dump` runs a frame.
    EXPECT_NEAR(host.h_.world().now() - start, -3540.0, 1e-6);

    std::ifstream in(file);
    const nlohmann::json dump = nlohmann::json::parse(in);
    // Removed before the checks, so that a failing one leaves no file behind.
    std::filesystem::remove(file);
    // Gives a copy of the first node whose path ends with the suffix, or records a failure and
    // gives an empty object. Missing keys are tested with contains, because operator[] on the copy
    // would add a null entry instead.
    auto entry = [&](const std::string& suffix) {
        for (const auto& node : dump) {
            const std::string path = node["path"];
            if (path.ends_with(suffix)) {
                return node;
            }
        }
        ADD_FAILURE() << "no " << suffix;
        return nlohmann::json::object();
    };
    EXPECT_FALSE(entry("OkButton")["pressable"]);
    EXPECT_EQ(entry("OkButton")["covered_by"], entry("Curtain")["path"]);
    EXPECT_TRUE(entry("Curtain")["pressable"]);
    EXPECT_FALSE(entry("Curtain").contains("covered_by"));
    // The twin sits at y 500, below the curtain's edge at 400. The longer suffix is needed to pass
    // over the twin under "Other".
    EXPECT_TRUE(entry("Panel/Twin")["pressable"]) << "outside the curtain";
    EXPECT_FALSE(entry("OffButton")["pressable"]);
    EXPECT_FALSE(entry("OffButton").contains("covered_by")) << "disabled, not covered";
    EXPECT_FALSE(entry("HiddenButton")["pressable"]);
    EXPECT_FALSE(entry("root/Panel")["pressable"]);
    EXPECT_FALSE(entry("root/Panel").contains("covered_by")) << "it lets presses through";

    // What the dump says, `press` does.
    out = host.run("press OkButton\n");
    EXPECT_NE(out.message.find("Curtain' covers its centre"), std::string::npos) << out.message;
    out = host.run("press Panel/Twin\n");
    EXPECT_EQ(out.exit_code, ScriptOutcome::Done) << out.message;
}

TEST(ScriptRunnerTest, CatPrintsAFileOfTheDataFolderAndNothingOutsideIt) {
    testing::TempFolder data;
    testing::TempFolder outside;
    namespace fs = std::filesystem;
    fs::create_directories(data.path() / "save");
    testing::write_text(data.path() / "save" / "PlayerData.json", "{\"gold\": 5}");
    testing::write_text(outside.path() / "secret.txt", "not the game's");
    // A link inside the data folder that leads out of it: the path's text looks harmless, so only
    // following the link shows where it ends.
    fs::create_symlink(outside.path(), data.path() / "link");
    FakeHost host;
    // The trailing slash is deliberate variety: the hosts further down set the folder without one,
    // and `cat` has to work out the same folder from either.
    host.h_.world().set_data_dir(data.path().string() + "/");

    ::testing::internal::CaptureStdout();
    // The second path would lead back to the same file but contains "..", and is refused even so.
    // The first line has printed by then, and its output stands although the script ends in an
    // error.
    ScriptOutcome out = host.run("cat save/PlayerData.json\ncat ./save/../save/PlayerData.json\n");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.exit_code, ScriptOutcome::ScriptError);
    EXPECT_NE(out.message.find("test.txt:2: cat: './save/../save/PlayerData.json' leaves"),
              std::string::npos)
        << out.message;
    EXPECT_EQ(printed, "{\"gold\": 5}\n") << "the first line printed the file, with a newline";

    // In turn: a step up, an absolute path, the link, a file that does not exist, a folder, and no
    // name at all.
    const std::string refused[] = {"cat ../secret.txt",
                                   "cat " + outside.path().string() + "/secret.txt",
                                   "cat link/secret.txt",
                                   "cat save/Missing.json",
                                   "cat save",
                                   "cat"};
    for (const std::string& line : refused) {
        FakeHost other;
        other.h_.world().set_data_dir(data.path().string());
        ::testing::internal::CaptureStdout();
        ScriptOutcome refusal = other.run(line + "\n");
        // Taking the text also ends the capture, which has to happen before the next turn of the
        // loop starts another. Empty output shows that a refusal comes before anything is printed.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << line;
        EXPECT_EQ(refusal.exit_code, ScriptOutcome::ScriptError) << line;
    }
}

}  // namespace
}  // namespace gleam
