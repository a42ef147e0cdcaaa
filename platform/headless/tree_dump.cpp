/*
 * Describes the node tree for scripts and tests: as a flat JSON list, by searching nodes by the
 * end of their path, and by telling where a node lies and whether a press gets to it. dump_tree
 * walks from the root and writes a node before its children, with extra fields for controls and
 * buttons. Rectangles are taken as they stand, so the caller should have the tree laid out first.
 * The script runner uses the same press test for its own presses, so "pressable" in a dump agrees
 * with what a script can press.
 */
#include "platform/headless/tree_dump.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/sprite.h"
#include "engine/text/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"

namespace gleam {

namespace {

// Output pixels per canvas unit in the default window (540 x 960 for the 1080 x 1920 canvas),
// where small hinted text is widest against its box.
constexpr double kDefaultWindowScale = 0.5;

void dump_press_reach(Control& control, const ControlAt& control_at, nlohmann::ordered_json& j) {
    // A control that lets presses through to what lies below is never pressed, nor covered.
    const bool usable = control.is_visible_in_tree() && !control.is_disabled() &&
                        control.mouse_filter() != MouseFilter::Ignore;
    // The hit test is skipped for an unusable control, which then gets "pressable" false and no
    // "covered_by".
    const Control* hit = usable ? control_at(control.global_rect().center()) : nullptr;
    const bool reaches = usable && press_reaches(control, hit);
    j["pressable"] = reaches;
    if (usable && !reaches) {
        j["covered_by"] = hit ? nlohmann::ordered_json(hit->path()) : nlohmann::ordered_json();
    }
}

void dump_text(Control& control, TextCache& text, nlohmann::ordered_json& j) {
    ShownText shown = control.shown_text(text, kDefaultWindowScale);
    const Transform2D xform = control.global_transform();
    // A mirrored transform swaps the corners, so position and size are rebuilt from both. With x
    // scaled by -1, a box from 10 to 40 gives -10 and -40, hence position -40 and width 30.
    Vec2 a = xform.apply(shown.rect.position);
    Vec2 b = xform.apply(shown.rect.position + shown.rect.size);
    j["text_rect"] = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                      std::abs(b.y - a.y)};
    j["text_lines"] = shown.lines;
}

void dump_node(Node& node, TextCache& text, const ControlAt& control_at,
               nlohmann::ordered_json& out) {
    nlohmann::ordered_json j;
    j["path"] = node.path();
    j["type"] = std::string(node.type_name());
    auto* item = dynamic_cast<CanvasItem*>(&node);
    // A node that is not a canvas item has no visibility of its own and counts as visible.
    j["visible"] = item ? item->is_visible_in_tree() : true;
    auto* control = dynamic_cast<Control*>(&node);
    j["disabled"] = control ? control->is_disabled() : false;
    j["text"] = control ? control->visible_text() : std::string{};
    // A button without a face of its own (no picture, or a clear box without text) is a press
    // area that shows nothing.
    if (auto* button = dynamic_cast<TextureButton*>(&node)) {
        j["shows_face"] = button->texture_normal() != nullptr;
    } else if (auto* box = dynamic_cast<Button*>(&node)) {
        const BoxStyle& look = box->style();
        j["shows_face"] = look.fill.a > 0.0f || look.border_width > 0.0 || look.shadow > 0.0 ||
                          !box->text().empty();
    }
    Rect2 r = canvas_rect_of(node);
    j["rect"] = {r.position.x, r.position.y, r.size.x, r.size.y};
    if (control && !control->visible_text().empty()) {
        dump_text(*control, text, j);
    }
    // An empty function tests false, which leaves out the press fields when dump_tree is called
    // without control_at.
    if (control && control_at) {
        dump_press_reach(*control, control_at, j);
    }
    // The list is flat: nesting can be read only from the paths. j is moved from here on and must
    // not be used again.
    out.push_back(std::move(j));
    for (size_t i = 0; i < node.child_count(); ++i) {
        dump_node(*node.child(i), text, control_at, out);
    }
}

void collect_suffix(Node& node, std::string_view suffix, std::vector<Node*>& out) {
    std::string p = node.path();
    // The suffix must start at a name: "HomeButton" matches "/root/HomeButton" because a '/'
    // stands before it, while "Button" has an 'e' before it and does not. The test for equal
    // length comes first, so the index of that character cannot fall below 0.
    if (p.size() >= suffix.size() &&
        p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        (p.size() == suffix.size() || p[p.size() - suffix.size() - 1] == '/' ||
         suffix.front() == '/')) {
        out.push_back(&node);
    }
    for (size_t i = 0; i < node.child_count(); ++i) {
        collect_suffix(*node.child(i), suffix, out);
    }
}

}  // namespace

nlohmann::ordered_json dump_tree(Node& root, const ControlAt& control_at) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // One text cache serves the whole walk.
    TextCache text(root.world().fonts());
    dump_node(root, text, control_at, out);
    return out;
}

bool press_reaches(const Control& control, const Control* hit) {
    // Climbs from the control that was hit up to the root, so a label inside a button counts as
    // the button. A null hit gives false.
    for (const Node* n = hit; n; n = n->parent()) {
        if (n == &control) {
            return true;
        }
    }
    return false;
}

std::vector<Node*> find_by_path_suffix(Node& root, std::string_view suffix) {
    std::vector<Node*> out;
    // collect_suffix reads the first character of the suffix, so an empty one must not get there;
    // it finds nothing.
    if (!suffix.empty()) {
        collect_suffix(root, suffix, out);
    }
    return out;
}

Rect2 canvas_rect_of(Node& node) {
    if (auto* control = dynamic_cast<Control*>(&node)) {
        return control->global_rect();
    }
    if (auto* sprite = dynamic_cast<Sprite2D*>(&node)) {
        Transform2D xf = sprite->global_transform();
        Vec2 s = sprite->frame_size();
        // The frame is centred on the sprite's origin. A 100 x 60 frame moved to (200, 300) has
        // corners (150, 270) and (250, 330).
        Vec2 a = xf.apply(s * -0.5), b = xf.apply(s * 0.5);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)},
                {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    }
    if (auto* item = dynamic_cast<CanvasItem*>(&node)) {
        return {item->global_transform().origin, {}};
    }
    return {};
}

}  // namespace gleam
