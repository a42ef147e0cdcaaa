#include "platform/headless/tree_dump.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/sprite.h"
#include "engine/text/text_cache.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_button.h"
#include "engine/world.h"

namespace gleam {

namespace {

// Output pixels per canvas unit in the default window (540 x 960 for the 1080 x 1920 canvas),
// where small hinted text is widest against its box.
constexpr double kDefaultWindowScale = 0.5;

void dump_node(Node& node, TextCache& text, nlohmann::ordered_json& out) {
    nlohmann::ordered_json j;
    j["path"] = node.path();
    j["type"] = std::string(node.type_name());
    auto* item = dynamic_cast<CanvasItem*>(&node);
    j["visible"] = item ? item->is_visible_in_tree() : true;
    auto* control = dynamic_cast<Control*>(&node);
    j["disabled"] = control ? control->is_disabled() : false;
    j["text"] = control ? control->visible_text() : std::string{};
    // A picture button without a picture is a press area that shows nothing.
    if (auto* button = dynamic_cast<TextureButton*>(&node)) {
        j["pictured"] = button->texture_normal() != nullptr;
    }
    Rect2 r = canvas_rect_of(node);
    j["rect"] = {r.position.x, r.position.y, r.size.x, r.size.y};
    if (control && !control->visible_text().empty()) {
        ShownText shown = control->shown_text(text, kDefaultWindowScale);
        const Transform2D xform = control->global_transform();
        Vec2 a = xform.apply(shown.rect.position);
        Vec2 b = xform.apply(shown.rect.position + shown.rect.size);
        j["text_rect"] = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                          std::abs(b.y - a.y)};
        j["text_lines"] = shown.lines;
    }
    out.push_back(std::move(j));
    for (size_t i = 0; i < node.child_count(); ++i) {
        dump_node(*node.child(i), text, out);
    }
}

void collect_suffix(Node& node, std::string_view suffix, std::vector<Node*>& out) {
    std::string p = node.path();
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

nlohmann::ordered_json dump_tree(Node& root) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    TextCache text(root.world().fonts());
    dump_node(root, text, out);
    return out;
}

std::vector<Node*> find_by_path_suffix(Node& root, std::string_view suffix) {
    std::vector<Node*> out;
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
