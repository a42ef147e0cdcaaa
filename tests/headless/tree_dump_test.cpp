/*
 * Lays out a handful of labels and buttons in a headless harness, dumps the tree once, and checks
 * what the JSON says about text geometry and button faces. The controls are all set up before the
 * dump, and entry then finds each one in it by node name.
 */
#include "platform/headless/tree_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

// Returns the first node whose path ends in the name. The result refers into the dump, so the dump
// has to outlive it.
const nlohmann::ordered_json& entry(const nlohmann::ordered_json& dump, const std::string& name) {
    for (const auto& node : dump) {
        if (node["path"].get<std::string>().ends_with("/" + name)) {
            return node;
        }
    }
    // Static because it is returned by reference. ADD_FAILURE marks the test failed but does not
    // leave the function, so something must still be returned.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    ADD_FAILURE() << "no " << name;
    return none;
}

// What the text-fit check reads: where each text lands in the default window (the world's font
// stand-in sets every character half its size wide), and which buttons show a face at all.
TEST(TreeDump, TellsWhereTextsLandAndWhichButtonsShowAFace) {
    Harness h;
    auto* centred = h.root().make_child<Label>("Centred", "1234");
    centred->set_font_size(40);
    centred->set_align(HAlign::Center);
    centred->set_rect({{100.0, 0.0}, {400.0, 60.0}});
    auto* spilling = h.root().make_child<Label>("Spilling", "1234567890");
    spilling->set_font_size(40);
    spilling->set_rect({{0.0, 100.0}, {100.0, 60.0}});
    auto* shrinking = h.root().make_child<Label>("Shrinking", "1234567890");
    shrinking->set_font_size(40);
    shrinking->set_shrink_to_fit(true);
    shrinking->set_rect({{0.0, 200.0}, {100.0, 60.0}});
    h.root().make_child<TextureButton>("PressArea")->set_rect({{0.0, 300.0}, {50.0, 50.0}});
    auto* clear = h.root().make_child<Button>("ClearBox");
    clear->style().fill.a = 0.0f;
    clear->style().border_width = 0.0;
    clear->style().shadow = 0.0;
    h.root().make_child<Button>("Ok", "Ok");

    const nlohmann::ordered_json dump = dump_tree(h.root());
    // Four characters at half of 40 make 80 wide; centred, they start at 100 + (400 - 80) / 2 =
    // 260. The 50 high text in a 60 high box leaves 5 above.
    EXPECT_EQ(entry(dump, "Centred")["text_rect"],
              nlohmann::ordered_json({260.0, 5.0, 80.0, 50.0}));
    EXPECT_EQ(entry(dump, "Centred")["text_lines"], 1);
    // Ten characters at 20 each: the rectangle tells the text's own width, not the 100 of its
    // label.
    EXPECT_DOUBLE_EQ(entry(dump, "Spilling")["text_rect"][2].get<double>(), 200.0);
    EXPECT_LE(entry(dump, "Shrinking")["text_rect"][2].get<double>(), 100.0);
    EXPECT_FALSE(entry(dump, "PressArea")["shows_face"].get<bool>());
    EXPECT_FALSE(entry(dump, "ClearBox")["shows_face"].get<bool>());
    EXPECT_TRUE(entry(dump, "Ok")["shows_face"].get<bool>());
    EXPECT_FALSE(entry(dump, "PressArea").contains("text_rect")) << "no text, no text rectangle";
}

}  // namespace
}  // namespace gleam
