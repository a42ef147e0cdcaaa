/*
 * Checks who receives mouse, wheel and key input when controls overlap, hide, scroll or open as
 * panels. Events go in through the tree, the installed GuiRouter offers them to the controls, and
 * what no control takes reaches plain nodes that count or record it. Most checks therefore come in
 * pairs: the counter of a button, and the tally of the node behind the GUI. GuiFixture sets up the
 * mouse side and KeyFixture adds keys and closable panels on top of it. Input is followed by a
 * harness step before results are read.
 */
#include <gtest/gtest.h>

#include "engine/text/text_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

// A tree with the GUI router installed, and a node that counts unhandled presses like the camp.
struct GuiFixture {
    // Sees only the presses that no control took, so a count of 0 proves that the GUI consumed the
    // press and a rise proves that it let it through.
    struct Tapper : Node {
        Tapper() : Node("Tapper") { set_process_unhandled_input(true); }
        void _unhandled_input(const InputEvent& e) override {
            if (e.is_press()) {
                ++taps;
            }
        }
        int taps = 0;
    };

    GuiFixture() : text(h.world().fonts()), router(text) {
        h.tree().set_input_router(&router);
        tapper = h.root().make_child<Tapper>();
        layer = h.root().make_child<CanvasLayer>("Layer", 1);
    }
    void click(Vec2 at) {
        h.tree().push_input(InputEvent::mouse_button(at, true));
        h.tree().push_input(InputEvent::mouse_button(at, false));
        h.step();
    }
    // The counter is kept by address, so it must outlive the last event sent to the button. The
    // name also serves to find the button later with find_as.
    Button* button(Node* parent, const std::string& name, Rect2 r, int* presses) {
        auto* b = parent->make_child<Button>(name, name);
        b->set_rect(r);
        b->pressed.connect(b, [presses] { ++*presses; });
        return b;
    }

    // The order matters: text is built from the fonts of h, and router from text.
    Harness h;
    TextCache text;
    GuiRouter router;
    Tapper* tapper;
    CanvasLayer* layer;
};

TEST(InputRoutingTest, TopmostControlConsumesAndMissesReachTheTapper) {
    GuiFixture f;
    int below = 0, above = 0;
    f.button(f.layer, "Below", {{0, 0}, {200, 200}}, &below);
    f.button(f.layer, "Above", {{100, 100}, {200, 200}}, &above);
    // Both buttons cover this point, and the sibling added later wins. The next click, at 50, lies
    // in Below alone, and the one at 900 in neither.
    f.click({150, 150});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    f.click({50, 50});
    EXPECT_EQ(below, 1);
    f.click({900, 900});
    EXPECT_EQ(f.tapper->taps, 1);
    EXPECT_EQ(above + below, 2);
}

TEST(InputRoutingTest, HigherLayersWinOverTreeOrder) {
    GuiFixture f;
    auto* top = f.h.root().make_child<CanvasLayer>("Top", 5);
    // Top was added after this layer, so tree order would favour it; raising this layer from 1 to
    // 10 sets the two rules against each other.
    f.layer->set_layer(10);
    int in_top = 0, in_layer = 0;
    f.button(top, "TopButton", {{0, 0}, {100, 100}}, &in_top);
    f.button(f.layer, "LayerButton", {{0, 0}, {100, 100}}, &in_layer);
    f.click({50, 50});
    EXPECT_EQ(in_layer, 1) << "layer 10 draws above layer 5";
    EXPECT_EQ(in_top, 0);
}

TEST(InputRoutingTest, DisabledAndHiddenControlsLetThePressThrough) {
    GuiFixture f;
    int under = 0, disabled = 0, hidden = 0;
    f.button(f.layer, "Under", {{0, 0}, {300, 300}}, &under);
    f.button(f.layer, "Disabled", {{0, 0}, {100, 100}}, &disabled)->set_disabled(true);
    f.button(f.layer, "Hidden", {{200, 0}, {100, 100}}, &hidden)->hide();
    // This point lies in both Disabled and Under, the next one in both Hidden and Under, so each
    // click has an enabled button beneath to fall to.
    f.click({50, 50});
    f.click({250, 50});
    EXPECT_EQ(under, 2);
    EXPECT_EQ(disabled + hidden, 0);

    auto* hidden_parent = f.layer->make_child<Control>("HiddenParent");
    hidden_parent->hide();
    int child = 0;
    // The child itself is never hidden; only its parent is, and that must be enough to take it out
    // of routing. The point lies outside Under, so the tapper gets the click.
    f.button(hidden_parent, "Child", {{500, 500}, {100, 100}}, &child);
    f.click({550, 550});
    EXPECT_EQ(child, 0);
    EXPECT_EQ(f.tapper->taps, 1);
}

TEST(InputRoutingTest, FiltersDecideWhetherThePressGoesOnOrStops) {
    GuiFixture f;
    auto* stop_panel = f.layer->make_child<Panel>("StopPanel");
    stop_panel->set_rect({{0, 0}, {400, 400}});
    f.click({10, 10});
    EXPECT_EQ(f.tapper->taps, 0) << "a panel stops presses even though it does nothing";

    // The same point is clicked again, so the filter is the only thing that changed between 0 taps
    // and 1.
    stop_panel->set_mouse_filter(MouseFilter::Ignore);
    f.click({10, 10});
    EXPECT_EQ(f.tapper->taps, 1);

    auto* pass = f.layer->make_child<Control>("PassBox");
    pass->set_rect({{500, 500}, {200, 200}});
    pass->set_mouse_filter(MouseFilter::Pass);
    f.click({600, 600});
    EXPECT_EQ(f.tapper->taps, 2) << "passing with no control above it leaves it unhandled";
}

TEST(InputRoutingTest, ReleaseOutsideTheButtonDoesNotPressIt) {
    GuiFixture f;
    int presses = 0, downs = 0, ups = 0;
    auto* b = f.button(f.layer, "Hold", {{0, 0}, {100, 100}}, &presses);
    // Down and up are a pair that follows the hold, wherever it ends, while pressed also needs the
    // release to land on the button.
    b->button_down.connect(b, [&] { ++downs; });
    b->button_up.connect(b, [&] { ++ups; });
    f.h.tree().push_input(InputEvent::mouse_button({50, 50}, true));
    f.h.tree().push_input(InputEvent::mouse_button({500, 500}, false));
    f.h.step();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(f.tapper->taps, 0) << "the release belongs to the button that took the press";
}

TEST(InputRoutingTest, WheelStepsCountAsTapsOutsideControlsAndScrollLists) {
    GuiFixture f;
    // With no control under the point, a wheel step counts as one tap in either direction.
    f.h.tree().push_input(InputEvent::wheel({900, 1800}, 1));
    f.h.tree().push_input(InputEvent::wheel({900, 1800}, -1));
    f.h.step();
    EXPECT_EQ(f.tapper->taps, 2);

    auto* scroll = f.layer->make_child<ScrollContainer>("Scroll");
    scroll->set_rect({{0, 0}, {400, 300}});
    auto* list = scroll->make_child<VBoxContainer>("List");
    int presses = 0;
    // Ten rows at least 100 high make the list 1000 or more against a 300 high view, so there is
    // room to scroll.
    for (int i = 0; i < 10; ++i) {
        auto* b = f.button(list, "Row" + std::to_string(i), {}, &presses);
        b->set_custom_minimum_size({0, 100});
    }
    // The rows have empty rects and only a minimum height; this step lets the containers place
    // them before the wheel needs a button under it.
    f.h.step();
    f.h.tree().push_input(InputEvent::wheel({200, 150}, -1));
    f.h.step();
    EXPECT_GT(scroll->scroll(), 0.0) << "a wheel over a button inside a list scrolls the list";
    EXPECT_EQ(f.tapper->taps, 2);
    EXPECT_EQ(presses, 0);
}

TEST(InputRoutingTest, DraggingFromAPassThroughRowOrAButtonScrollsTheList) {
    GuiFixture f;
    auto* scroll = f.layer->make_child<ScrollContainer>("Scroll");
    scroll->set_rect({{0, 0}, {400, 300}});
    auto* list = scroll->make_child<VBoxContainer>("List");
    // Without gaps the ten rows are exactly 1000 high, which leaves 700 to scroll, more than the
    // 250 that the two drags use.
    list->set_separation(0);
    int presses = 0;
    for (int i = 0; i < 10; ++i) {
        auto* row = list->make_child<Control>("Row" + std::to_string(i));
        row->set_mouse_filter(MouseFilter::Pass);
        row->set_custom_minimum_size({0, 100});
        // The rect is relative to the row, so every row has its own button from x = 300 to 400,
        // and x = 100 hits the bare row.
        auto* b = f.button(row, "Go", {{300, 0}, {100, 100}}, &presses);
        (void)b;
    }
    f.h.step();
    auto drag = [&](Vec2 from, double dy) {
        f.h.tree().push_input(InputEvent::mouse_button(from, true));
        // The way is split into five equal motions, as a real drag would be: for dy = -150 they
        // end at -30, -60 and so on to -150.
        for (int i = 1; i <= 5; ++i) {
            f.h.tree().push_input(InputEvent::motion(from + Vec2{0, dy * i / 5}, true));
        }
        f.h.tree().push_input(InputEvent::mouse_button(from + Vec2{0, dy}, false));
        f.h.step();
    };
    // The list follows the pointer, so dragging up by 150 scrolls by the full 150; no part is lost
    // before the drag takes hold.
    drag({100, 250}, -150);
    EXPECT_NEAR(scroll->scroll(), 150.0, 1e-6) << "the row passes the drag to the list";
    // Scrolling adds up over drags: 150 from before plus 100 makes the 250 expected below.
    drag({350, 250}, -100);
    EXPECT_NEAR(scroll->scroll(), 250.0, 1e-6) << "a drag that starts on a button scrolls too";
    EXPECT_EQ(presses, 0) << "and does not press the button";
    f.click({350, 50});
    EXPECT_EQ(presses, 1) << "a plain tap still presses it";
}

}  // namespace
}  // namespace gleam

namespace gleam {
namespace {

// Adds a recorder for keys that the GUI leaves alone, and helpers to send keys and open panels.
// The base constructor has run by then, so the router is already installed when the recorder joins
// the tree.
struct KeyFixture : GuiFixture {
    struct KeyTapper : Node {
        KeyTapper() : Node("KeyTapper") { set_process_unhandled_input(true); }
        void _unhandled_input(const InputEvent& e) override {
            // Repeats are recorded like first presses, so a test can tell a key that was ignored
            // by the GUI from one it swallowed.
            if (e.type == InputType::Key) {
                keys.push_back(e.key);
            }
        }
        std::vector<Key> keys;
    };
    KeyFixture() { keys = h.root().make_child<KeyTapper>(); }
    void key(Key k, bool shift = false, bool repeat = false) {
        h.tree().push_input(InputEvent::key_down(k, shift, repeat));
        h.step();
    }
    // A panel with a close button that Escape presses, covering the whole canvas.
    Panel* panel(const std::string& name, int* closes) {
        auto* p = layer->make_child<Panel>(name);
        p->set_rect({{0, 0}, {1080, 1920}});
        Button* close = button(p, name + "Close", {{900, 20}, {100, 100}}, closes);
        close->close_on_escape();
        // A second connection beside the counter: one press both counts and hides the panel, which
        // makes the next panel down the topmost for the following Escape.
        close->pressed.connect(p, [p] { p->hide(); });
        return p;
    }
    KeyTapper* keys;
};

// Escape is the topmost open panel's close: one panel per press, then nothing at all.
TEST(KeyRoutingTest, EscapeClosesTheTopmostPanelOnlyAndOnlyWhileOneShows) {
    KeyFixture f;
    int lower = 0, upper = 0;
    Panel* below = f.panel("Lower", &lower);
    f.panel("Upper", &upper);
    f.key(Key::Escape);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    // Upper is hidden by now and Lower is the topmost, so a repeat that counted as a press would
    // close it.
    f.key(Key::Escape, false, true);
    EXPECT_EQ(lower, 0) << "a held key's repeats close nothing";
    f.key(Key::Escape);
    EXPECT_EQ(lower, 1);
    EXPECT_FALSE(below->is_visible());
    f.key(Key::Escape);
    EXPECT_EQ(lower + upper, 2);
    EXPECT_EQ(f.keys->keys, (std::vector<Key>{Key::Escape, Key::Escape}))
        << "the repeat and the Escape with no panel reach the game";
}

TEST(KeyRoutingTest, ADisabledCloseOnTopKeepsEscapeFromThePanelBelow) {
    KeyFixture f;
    int lower = 0, upper = 0;
    f.panel("Lower", &lower);
    Panel* top = f.panel("Upper", &upper);
    // Lower still has a working close, so a total of 0 shows that Escape stops at the top panel
    // instead of looking further down.
    top->find_as<Button>("UpperClose")->set_disabled(true);
    f.key(Key::Escape);
    EXPECT_EQ(lower + upper, 0);
}

// Tab walks the buttons nothing covers, Shift+Tab walks back, Enter presses the focused one; a
// covered button never takes the focus.
TEST(KeyRoutingTest, TabMovesTheFocusOverUncoveredButtonsAndEnterPressesIt) {
    KeyFixture f;
    int a = 0, b = 0, covered = 0, off = 0;
    // The button spans 1500 to 1600 in height and the panel added after it 1400 to 1700, so it is
    // wholly hidden from the pointer though still visible as a node.
    f.button(f.layer, "Covered", {{0, 1500}, {100, 100}}, &covered);
    auto* cover = f.layer->make_child<Panel>("Cover");
    cover->set_rect({{0, 1400}, {1080, 300}});
    Button* first = f.button(f.layer, "A", {{0, 0}, {100, 100}}, &a);
    Button* second = f.button(f.layer, "B", {{200, 0}, {100, 100}}, &b);
    f.button(f.layer, "Off", {{400, 0}, {100, 100}}, &off)->set_disabled(true);

    f.key(Key::Enter);
    EXPECT_EQ(a + b, 0) << "no focus yet: Enter is the game's";
    f.key(Key::Tab);
    EXPECT_EQ(f.router.focused(), first);
    EXPECT_TRUE(first->shows_focus_ring());
    f.key(Key::Tab);
    EXPECT_EQ(f.router.focused(), second);
    EXPECT_FALSE(first->shows_focus_ring());
    // After B the ring returns to A, which also shows that the disabled Off, standing after B, is
    // skipped.
    f.key(Key::Tab);
    EXPECT_EQ(f.router.focused(), first) << "past the last it wraps round";
    f.key(Key::Tab, true);
    EXPECT_EQ(f.router.focused(), second);
    f.key(Key::Enter);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a + covered + off, 0);

    // Hiding the focused button drops the focus, so this Enter goes to the game. With the one sent
    // before any Tab it makes the two recorded at the end; the Tabs and the Enter that pressed B
    // never got there.
    second->hide();
    f.key(Key::Enter);
    EXPECT_EQ(b, 1) << "a hidden button is not pressed";
    EXPECT_EQ(f.router.focused(), nullptr);
    EXPECT_EQ(f.keys->keys, (std::vector<Key>{Key::Enter, Key::Enter}));
}

// With a panel open, the ring stays among the panel's own buttons: one that the panel leaves
// uncovered elsewhere on the screen is out of its reach.
TEST(KeyRoutingTest, WithAPanelOpenTabStaysInsideIt) {
    KeyFixture f;
    int outside = 0, inside = 0, closes = 0;
    f.button(f.layer, "Outside", {{0, 0}, {100, 100}}, &outside);
    Panel* p = f.panel("Dialog", &closes);
    // Shrinking the panel to 400 to 1000 in height leaves Outside in plain view, so only the open
    // panel can keep the focus from it.
    p->set_rect({{0, 400}, {1080, 600}});
    Button* close = p->find_as<Button>("DialogClose");
    Button* ok = f.button(p, "Ok", {{100, 100}, {200, 100}}, &inside);
    // Four Tabs go twice round the two buttons of the panel; if Outside were in the ring, a round
    // of three would reach it.
    for (int i = 0; i < 4; ++i) {
        f.key(Key::Tab);
        EXPECT_TRUE(f.router.focused() == close || f.router.focused() == ok) << i;
    }
    EXPECT_EQ(outside, 0);
}

// Space stands for a press where the game says: it counts only where a click would not be taken.
TEST(KeyRoutingTest, ThePressRuleForKeysFollowsTheControlsUnderThePoint) {
    KeyFixture f;
    int presses = 0;
    f.button(f.layer, "Button", {{0, 0}, {100, 100}}, &presses);
    auto* pass = f.layer->make_child<Control>("Pass");
    pass->set_rect({{500, 500}, {100, 100}});
    pass->set_mouse_filter(MouseFilter::Pass);
    // Only the button would take a press. The Pass control lies under its point but hands the
    // press on, so it answers like empty canvas.
    EXPECT_TRUE(f.h.tree().press_taken_by_control({50, 50}));
    EXPECT_FALSE(f.h.tree().press_taken_by_control({550, 550}));
    EXPECT_FALSE(f.h.tree().press_taken_by_control({900, 900}));
    EXPECT_EQ(presses, 0) << "asking delivers nothing";
}

}  // namespace
}  // namespace gleam
