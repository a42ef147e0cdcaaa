/*
 * Builds a scrolling sheet of the registry's pictures, once, in _ready(). The names are dealt out
 * in the registry's order into rows of cells, each with a frame, the picture and a caption that
 * caption_text may have split in two. Later changes in the registry do not show here.
 */
#include "app/gallery_screen.h"

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/art/art_registry.h"

namespace gleam {

namespace {
// A full row is 4 * 240 plus three gaps of 12, so 996 wide, and has to fit the scroll area.
constexpr int kColumns = 4;
constexpr double kCell = 240.0;
constexpr double kCaptionHeight = 52.0;

// Long picture names run into their neighbours' on one line: they break in two at the underscore
// nearest their middle.
std::string caption_text(const std::string& name) {
    constexpr size_t kOneLine = 18;
    if (name.size() <= kOneLine) {
        return name;
    }
    size_t best = std::string::npos;
    for (size_t i = name.find('_'); i != std::string::npos; i = name.find('_', i + 1)) {
        // The positions are unsigned, so the smaller is taken from the larger; a plain difference
        // could wrap.
        auto off_middle = [&](size_t at) {
            return at > name.size() / 2 ? at - name.size() / 2 : name.size() / 2 - at;
        };
        if (best == std::string::npos || off_middle(i) < off_middle(best)) {
            best = i;
        }
    }
    if (best == std::string::npos) {
        return name;
    }
    // The underscore stays on the first line. CURRENCY_INSIGHT_ICON has 21 characters and its
    // middle at 10; the underscore at 8 is nearer than the one at 16, so it splits into
    // "CURRENCY_" and "INSIGHT_ICON".
    return name.substr(0, best + 1) + "\n" + name.substr(best + 1);
}
}  // namespace

GalleryScreen::GalleryScreen(ArtRegistry& art) : Control("Gallery"), art_(art) {
    set_size({kCanvasWidth, kCanvasHeight});
}

void GalleryScreen::_ready() {
    auto* backdrop = make_child<ColorRect>("Backdrop", Color::rgb8(34, 30, 44));
    backdrop->set_size(size());
    auto* title = make_child<Label>("TitleLabel", "Gleamore art gallery");
    title->set_rect({{0, 30}, {kCanvasWidth, 90}});
    title->set_font_size(56);
    title->set_align(HAlign::Center);
    auto* count =
        make_child<Label>("CountLabel", std::to_string(art_.names().size()) + " pictures");
    count->set_rect({{0, 110}, {kCanvasWidth, 50}});
    count->set_font_size(30);
    count->set_align(HAlign::Center);
    count->set_color(Color::rgb8(200, 190, 160));

    auto* scroll = make_child<ScrollContainer>("GalleryScroll");
    scroll->set_rect({{30, 180}, {kCanvasWidth - 60, kCanvasHeight - 210}});
    auto* rows = scroll->make_child<VBoxContainer>("Rows");
    rows->set_separation(12);
    HBoxContainer* row = nullptr;
    int column = 0;
    for (const std::string& name : art_.names()) {
        // A row is made only when a picture needs it, so there are no empty rows and row is set
        // before its first use.
        if (column == 0) {
            row = rows->make_child<HBoxContainer>("Row");
            row->set_separation(12);
        }
        auto* cell = row->make_child<Control>(name + "_Cell");
        // Lets a drag that begins on a cell get through to the scroll container.
        cell->set_mouse_filter(MouseFilter::Pass);
        // The cell is a plain Control whose children are placed by hand, so it must state its own
        // size of 240 by 292 for the row to reserve.
        cell->set_custom_minimum_size({kCell, kCell + kCaptionHeight});
        auto* frame = cell->make_child<ColorRect>("Frame", Color::rgb8(52, 46, 66));
        frame->set_size({kCell, kCell});
        auto* pic = cell->make_child<TextureRect>("Picture", art_.get(name));
        pic->set_rect({{10, 10}, {kCell - 20, kCell - 20}});
        pic->set_stretch(Stretch::KeepAspectCentered);
        auto* label = cell->make_child<Label>("Name", caption_text(name));
        label->set_rect({{0, kCell}, {kCell, kCaptionHeight}});
        label->set_font_size(17);
        label->set_autowrap(true);
        label->set_align(HAlign::Center);
        column = (column + 1) % kColumns;
    }
}

}  // namespace gleam
