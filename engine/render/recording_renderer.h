#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace gleam {

// Keeps a frame's drawing as a list, so that a frame identical to the one on screen can be
// skipped (an idle screen then costs almost nothing) and otherwise replayed onto the real
// renderer. A window frame whose first part is the same as in the frames before it (the scenery
// under what moves) has that part kept by the renderer as a layer and only copied: see
// Renderer::begin_layer.
class RecordingRenderer final : public Renderer {
  public:
    void begin_frame(RenderTarget target, Color clear) override;
    // Drops the draws that a later opaque one hides entirely: what moves under a covering panel
    // then changes nothing, and the frame is not drawn again for it.
    void end_frame() override;
    void draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                    Color modulate, Filter filter) override;
    void fill_rect(Rect2 rect, const Transform2D& xform, Color color) override;
    void fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) override;
    void draw_polyline(const std::vector<Vec2>& points, double width, Color color) override;
    void push_clip(Rect2 canvas_rect) override;
    void pop_clip() override;
    Image read_canvas() override { return {}; }
    double pixels_per_unit(RenderTarget target) const override {
        return screen_ ? screen_->pixels_per_unit(target) : 1.0;
    }
    size_t draw_calls() const override { return commands_.size(); }

    // The renderer the frames are shown on: draws that land alike on it count as the same draw.
    // Set before recording a frame; null compares draws by their exact positions.
    void compare_on(const Renderer* screen) { screen_ = screen; }

    // Sums up everything drawn; equal fingerprints mean equal frames.
    uint64_t fingerprint() const { return hash_; }
    void replay(Renderer& target);

    struct ReplayFigures {
        size_t frames = 0;
        size_t layers_built = 0;
        size_t frames_on_layer = 0;
        size_t commands_drawn = 0;  // not counting those a kept layer stood in for
        size_t overlays_built = 0;
        size_t frames_with_overlay = 0;
        size_t frames_over_last = 0;  // drawn only where they changed
        double area_over_last = 0.0;  // what those redrew, in canvas units squared
    };
    const ReplayFigures& replay_figures() const { return figures_; }
    // The frame's first and last commands that the layer holds.
    size_t layer_first_commands() const { return layer_split_.first; }
    size_t layer_last_commands() const { return layer_split_.last; }

  private:
    enum class Kind : uint8_t { Image, Rect, Gradient, Polyline, PushClip, PopClip };
    struct Command {
        Kind kind;
        ImageRef image;
        Rect2 src;
        Rect2 dst;
        Transform2D xform;
        Color colors[4];
        Filter filter = Filter::Nearest;
        double width = 0.0;
        size_t first_point = 0;
        size_t point_count = 0;
        std::optional<Landing> landing =
            std::nullopt;     // where it lands on the screen, when that says it all
        uint64_t hash = 0;    // of what makes it this draw: unequal hashes are different draws
        bool covers = false;  // paints every pixel of its landing opaque, outside every clip
    };
    // A frame's commands with the points of its polylines.
    struct Drawing {
        std::vector<Command> commands;
        std::vector<Vec2> points;
    };
    // A layer holds the frame's first `first` and last `last` commands; what lies between is
    // drawn over it each frame.
    struct Split {
        size_t first = 0;
        size_t last = 0;
        size_t size() const { return first + last; }
    };
    // A rectangle of the canvas, empty until something is added.
    struct Box {
        Vec2 lo{1e300, 1e300};
        Vec2 hi{-1e300, -1e300};
        void add(Vec2 p) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        bool empty() const { return lo.x > hi.x; }
        void add(const Box& b) {
            if (!b.empty()) {
                add(b.lo);
                add(b.hi);
            }
        }
        bool holds(const Box& b) const {
            return b.lo.x >= lo.x && b.lo.y >= lo.y && b.hi.x <= hi.x && b.hi.y <= hi.y;
        }
        bool meets(const Box& b) const {
            return !empty() && !b.empty() && lo.x < b.hi.x && b.lo.x < hi.x && lo.y < b.hi.y &&
                   b.lo.y < hi.y;
        }
        double area() const { return empty() ? 0.0 : (hi.x - lo.x) * (hi.y - lo.y); }
    };
    void mix(const void* data, size_t size);
    // Gives `c` its hash and adds it to the frame's.
    void mix_command(Command& c);
    // Whether the draw paints every pixel of its landing with an opaque colour.
    bool covers_its_landing(const Command& c);
    void drop_covered_draws();
    // How many of the frame's first draws together paint every pixel of the canvas opaque,
    // where the screen puts it (the canvas then needs no clear under them); 0 when they do not.
    size_t canvas_covers();
    // Sets pieces_ to where the frame's first `covering` draws may show: the canvas less what
    // opaque draws among commands [covering, to) hide, with a few pixels to spare.
    void find_shown_pieces(size_t covering, size_t to);
    // Plays the first `covering` commands clipped to each of pieces_ that meets `area`.
    void play_shown_pieces(Renderer& target, size_t covering, const Box& area);
    static bool same(const Command& a, const std::vector<Vec2>& a_points, const Command& b,
                     const std::vector<Vec2>& b_points);
    // How many of this frame's first (last) commands equal `other`'s from `other_from` on (up to
    // `other_to`).
    size_t same_start(const Drawing& other, size_t other_from, size_t most) const;
    size_t same_end(const Drawing& other, size_t other_to, size_t most) const;
    static bool is_clip(const Command& c);
    static Box bounds(const Command& c, const std::vector<Vec2>& points);
    Box bounds(const Command& c) const;
    // Where this frame differs from the one shown, as a few separate areas, each grown until no
    // draw that a clip would alter is cut by it, and the first command that can show there;
    // false when that is too much of the window to be worth redrawing alone. `redrawn`: their
    // canvas area.
    bool changed_areas(size_t same_first, size_t same_last, std::vector<Box>& areas, size_t& from,
                       double& redrawn) const;
    // The draws of this frame and of the one shown that have no equal in the other, taking the
    // two in order, and `drawn`, where they put pixels; false when a clip is among them. For each,
    // `next` is the first of this frame's draws that comes after it in both frames, and
    // `unpaired` marks this frame's draws among them.
    bool unpaired_draws(size_t same_first, size_t same_last, std::vector<Box>& changed,
                        std::vector<size_t>& next, std::vector<bool>& unpaired, Box& drawn) const;
    // Cuts out of each area what an unchanged opaque draw, coming after every change in the
    // area, hides alike in both frames.
    void uncover(std::vector<Box>& areas, std::vector<size_t>& next,
                 const std::vector<bool>& unpaired) const;
    // The exact pixels of a draw's landing, where the screen tells them.
    std::optional<Box> landed_box(const Command& c) const;
    // What a clip to an area must take in whole for `c` to look as drawn unclipped, and what
    // an area must meet for `c` to show in it.
    Box reach(const Command& c) const;
    // The pixels `c` may touch: its landing where it has one, else its bounds.
    static Box drawn_box(const Command& c, const std::vector<Vec2>& points);
    static bool worth_joining(const Box& a, const Box& b);
    // Whether any were joined.
    static bool join_where_worth_it(std::vector<Box>& areas);
    // Grows each area to take in whole every draw that a clip to it would alter; areas that meet
    // become one where that adds no more than it saves.
    void grow_to_whole_draws(std::vector<Box>& areas) const;
    // Whether `changed` lies on an opaque fill among the first `before` commands, outside every
    // clip, with nothing drawn after the fill that a clip just inside it would alter; then
    // `area` is that clip and `from` the fill.
    bool on_backdrop(size_t before, const Box& changed, Box& area, size_t& from) const;
    // `covering`: how many of the first commands cover the canvas, drawn only in pieces_.
    void play_over_last(Renderer& target, const Box& area, size_t from, size_t covering);
    // Draws each changed area over the last frame; false when the target cannot.
    bool draw_over_last(Renderer& target, size_t covering);
    // The fewest commands worth keeping as an overlay in `target`'s window.
    static size_t shortest_overlay(const Renderer& target);
    // `split` cut down until this frame may be drawn that way.
    Split fit(Split split) const;
    bool layer_fits() const;
    // Whether commands [from, to) close every clip they open, and no other.
    bool balanced(size_t from, size_t to) const;
    // How many of the frame's last commands the kept overlay stands for; 0 when it does not fit.
    size_t overlay_fit() const;
    // Plays commands [from, n) over what is drawn: as the kept overlay when `over` of them are
    // its, else as they are.
    void play_top(Renderer& target, size_t from, size_t over);
    // Makes the frame's last `count` commands the kept overlay.
    void keep_overlay(Renderer& target, size_t count);
    void keep_layer(Split split);
    void play(Renderer& target, size_t from, size_t to, bool clips_only) const;
    // Whether `inner` lands on whole pixels that `outer` covers.
    static bool lands_inside(const Command& inner, const Command& outer);

    const Renderer* screen_ = nullptr;
    RenderTarget target_ = RenderTarget::Window;
    Color clear_{};
    std::vector<Command> commands_;
    std::vector<Vec2> points_;
    uint64_t hash_ = 0;

    Drawing shown_;  // the last frame replayed
    Color shown_clear_{-1.0f, -1.0f, -1.0f, -1.0f};
    Drawing layer_;  // what the renderer keeps as its layer
    Split layer_split_;
    size_t frames_since_layer_ = 0;
    size_t end_rest_ = 0;   // frames left during which a layer keeps no end part
    size_t full_rest_ = 0;  // frames left to draw in full, without a layer
    Drawing overlay_;       // the frame's last commands, as the renderer keeps them over the rest
    size_t frames_since_overlay_ = 0;
    size_t overlay_rest_ = 0;  // frames left during which no overlay is made
    size_t overlay_cap_ = 0;   // the most commands an overlay may hold, while overlay_cap_rest_
    size_t overlay_cap_rest_ = 0;
    mutable ReplayFigures figures_;
    std::vector<Box> reach_;         // each command's reach, while a frame is replayed
    std::optional<PixelGrid> grid_;  // the screen's pixels, while a frame is replayed
    std::vector<Box> changed_;       // kept from frame to frame for its storage
    std::vector<Box> pieces_;        // where the draws that cover the canvas show
    size_t changed_from_ = 0;        // the first command that can show in changed_
    // Whether an image region is opaque throughout, by image id and region; cleared when it
    // grows, as rasterised texts come and go.
    struct OpaqueRegion {
        uint64_t image_id;
        Rect2 src;
        bool opaque;
    };
    std::vector<OpaqueRegion> opaque_regions_;
};

}  // namespace gleam
