/*
 * Plays scripted lists of page events through a WebInput and compares what comes out with short
 * strings such as "drag 120". play feeds one list to a fresh translator, so the held finger and
 * the hidden state carry over between the events of a list but not between lists. names then
 * flattens the resulting events in order, so a missing, extra or misplaced one shows up as a
 * vector mismatch.
 */
#include "platform/web/web_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace gleam {
namespace {

struct Translated {
    std::vector<PlatformEvent> events;
    bool redraw = false;
};

// Events pile up in one vector and one redraw flag over the whole list, so the result tells that a
// redraw was asked for, not which event asked.
Translated play(const std::vector<WebEvent>& page) {
    WebInput input;
    Translated out;
    for (const WebEvent& e : page) {
        input.translate(e, out.events, out.redraw);
    }
    return out;
}

// "down"/"up"/"move(held)" for pointer input, the event kind's name otherwise.
std::vector<std::string> names(const Translated& t) {
    std::vector<std::string> out;
    for (const PlatformEvent& e : t.events) {
        switch (e.kind) {
            case PlatformEvent::Kind::Input:
                if (e.input.type == InputType::MouseButton) {
                    // The cast drops the fraction and y is left out, so the tests tell pointer
                    // events apart by whole x values alone.
                    out.push_back((e.input.pressed ? "down " : "up ") +
                                  std::to_string(static_cast<int>(e.input.position.x)));
                } else if (e.input.type == InputType::MouseMotion) {
                    out.push_back(std::string(e.input.pressed ? "drag " : "move ") +
                                  std::to_string(static_cast<int>(e.input.position.x)));
                } else if (e.input.type == InputType::MouseWheel) {
                    out.push_back("wheel " + std::to_string(e.input.wheel_steps));
                } else {
                    out.push_back("key " + std::to_string(static_cast<int>(e.input.key)) +
                                  (e.input.shift ? " shift" : "") +
                                  (e.input.repeat ? " repeat" : ""));
                }
                break;
            case PlatformEvent::Kind::FocusIn:
                out.push_back("focus-in");
                break;
            case PlatformEvent::Kind::FocusOut:
                out.push_back("focus-out");
                break;
            case PlatformEvent::Kind::Paused:
                out.push_back("paused");
                break;
            case PlatformEvent::Kind::Resumed:
                out.push_back("resumed");
                break;
            case PlatformEvent::Kind::Minimized:
                out.push_back("minimized");
                break;
            case PlatformEvent::Kind::Restored:
                out.push_back("restored");
                break;
            case PlatformEvent::Kind::CloseRequested:
                out.push_back("close");
                break;
        }
    }
    return out;
}

using V = std::vector<std::string>;

TEST(WebInput, TheFirstPointerDragsAndEveryOtherFingerIsATapOfItsOwn) {
    // Finger 1 goes down first and owns the drag. Finger 2 yields a down and an up at 500 at once,
    // then a drag back to 120, where finger 1 last was; its own move and release add nothing.
    // Cancel ends the drag at 150, so the Up at 160 finds no held finger.
    const Translated t = play({{WebEvent::Move, 1, 10, 0},
                               {WebEvent::Down, 1, 100, 0},
                               {WebEvent::Move, 1, 120, 0},
                               {WebEvent::Down, 2, 500, 0},
                               {WebEvent::Move, 2, 520, 0},
                               {WebEvent::Up, 2, 520, 0},
                               {WebEvent::Move, 1, 140, 0},
                               {WebEvent::Cancel, 1, 150, 0},
                               {WebEvent::Up, 1, 160, 0}});
    EXPECT_EQ(names(t), (V{"move 10", "down 100", "drag 120", "down 500", "up 500", "drag 120",
                           "drag 140", "up 150"}));
}

TEST(WebInput, AHiddenPageIsOneSuspensionAndShowingItOneResume) {
    // The second Hidden and the second Visible add nothing, and resuming mirrors the order of
    // suspending. Hidden carries x 0, yet the release comes at 300, the finger's last place.
    const Translated t = play({{WebEvent::Down, 7, 300, 0},
                               {WebEvent::Hidden, 0, 0, 0},
                               {WebEvent::Hidden, 0, 0, 0},
                               {WebEvent::Up, 7, 300, 0},
                               {WebEvent::Visible, 0, 0, 0},
                               {WebEvent::Visible, 0, 0, 0}});
    // The held finger is let go when the page goes, and its late release is nobody's.
    EXPECT_EQ(names(t), (V{"down 300", "up 300", "focus-out", "paused", "minimized", "restored",
                           "resumed", "focus-in"}));
    // The repeated Visible comes last and asks for nothing itself, so this also checks that an
    // earlier request is not cleared.
    EXPECT_TRUE(t.redraw);
    EXPECT_FALSE(play({{WebEvent::Visible, 0, 0, 0}}).redraw) << "visible from the start";
}

TEST(WebInput, WheelStepsAndKeysArriveOneByOne) {
    // The second field holds the signed step count for a wheel, and the key code with its flag
    // bits for a key: -3 becomes three events of -1, 0x100 sets shift and 0x200 sets repeat. Code
    // 99 maps to no key and is dropped.
    const Translated t = play({{WebEvent::Wheel, -3, 40, 0},
                               {WebEvent::Wheel, 1, 40, 0},
                               {WebEvent::Key, 3 | 0x100, 0, 0},
                               {WebEvent::Key, 2 | 0x200, 0, 0},
                               {WebEvent::Key, 99, 0, 0},
                               {WebEvent::Resized, 0, 0, 0}});
    EXPECT_EQ(names(t), (V{"wheel -1", "wheel -1", "wheel -1", "wheel 1",
                           "key " + std::to_string(static_cast<int>(Key::Space)) + " shift",
                           "key " + std::to_string(static_cast<int>(Key::Enter)) + " repeat"}));
    EXPECT_TRUE(t.redraw) << "a resized page is drawn again";
}

}  // namespace
}  // namespace gleam
