#include <gtest/gtest.h>

#include <functional>

#include "engine/text/text_cache.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/gui_router.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

// Whatever a builder lays over a button must leave the button its presses: a caption or a
// picture that swallowed them would make the button under it dead.
TEST(UiBuildersTest, WhatTheyBuildLetsPressesThrough) {
    const Rect2 area{{0.0, 0.0}, {300.0, 200.0}};
    const std::vector<std::pair<const char*, std::function<void(Node&)>>> builders{
        {"label", [&](Node& n) { add_label(n, "Cover", "Caption", area); }},
        {"rich text",
         [&](Node& n) { add_rich_text(n, "Cover", area, 40, "[center]Rich[/center]"); }},
        {"picture", [&](Node& n) { add_picture(n, "Cover", area); }},
        {"backdrop", [&](Node& n) { add_backdrop(n, "Cover", area, BoxStyle{}); }},
        {"group", [&](Node& n) { add_group(*add_group(n, "Cover", area), "Inner", area); }},
        {"group type", [&](Node& n) { n.make_child<Group>("Cover")->set_rect(area); }},
    };
    for (const auto& [what, build] : builders) {
        SCOPED_TRACE(what);
        Harness h;
        TextCache text(h.world().fonts());
        GuiRouter router(text);
        h.tree().set_input_router(&router);
        auto* layer = h.root().make_child<CanvasLayer>("Layer", 1);
        int presses = 0;
        auto* button = layer->make_child<Button>("Button", "Button");
        button->set_rect(area);
        button->pressed.connect(button, [&presses] { ++presses; });
        build(*layer);
        h.tree().push_input(InputEvent::mouse_button({150.0, 100.0}, true));
        h.tree().push_input(InputEvent::mouse_button({150.0, 100.0}, false));
        h.step();
        EXPECT_EQ(presses, 1);
    }
}

// A look left at its defaults sets a label as a bare one is, so a builder call changes only
// what it names.
TEST(UiBuildersTest, DefaultLookIsABareLabelsAndNamedFieldsApply) {
    Node parent("Parent");
    Label bare;
    Label* plain = add_label(parent, "Plain", "text", {{1.0, 2.0}, {30.0, 40.0}});
    EXPECT_EQ(plain->font(), bare.font());
    EXPECT_EQ(plain->color(), bare.color());
    EXPECT_EQ(plain->text(), "text");
    EXPECT_EQ(plain->rect().size, (Vec2{30.0, 40.0}));

    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Label* set = add_label(parent, "Set", "", {}, {.size = 52, .color = red, .bold = true});
    EXPECT_EQ(set->font().size, 52);
    EXPECT_TRUE(set->font().bold);
    EXPECT_FALSE(set->font().italic);
    EXPECT_EQ(set->color(), red);
}

}  // namespace
}  // namespace gleam
