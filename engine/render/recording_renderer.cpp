#include "engine/render/recording_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gleam {

namespace {
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
}  // namespace

namespace {

void mix_into(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * kFnvPrime;
    }
}

}  // namespace

void RecordingRenderer::mix(const void* data, size_t size) {
    mix_into(hash_, data, size);
}

void RecordingRenderer::mix_command(Command& c) {
    uint64_t h = kFnvOffset;
    auto add = [&h](const void* data, size_t size) { mix_into(h, data, size); };
    add(&c.kind, sizeof c.kind);
    uint64_t id = c.image ? c.image->id : 0;
    add(&id, sizeof id);
    add(&c.src, sizeof c.src);
    if (c.landing) {
        const Landing& l = *c.landing;
        const int place[4] = {l.x, l.y, l.w, l.h};
        add(place, sizeof place);
        add(l.rgba, sizeof l.rgba);
        add(&c.filter, sizeof c.filter);
    } else {
        add(&c.dst, sizeof c.dst);
        add(&c.xform, sizeof c.xform);
        add(c.colors, sizeof c.colors);
        add(&c.filter, sizeof c.filter);
        add(&c.width, sizeof c.width);
        for (size_t i = 0; i < c.point_count; ++i) {
            add(&points_[c.first_point + i], sizeof(Vec2));
        }
    }
    c.hash = h;
    mix(&h, sizeof h);
}

void RecordingRenderer::begin_frame(RenderTarget target, Color clear) {
    target_ = target;
    clear_ = clear;
    commands_.clear();
    points_.clear();
    hash_ = kFnvOffset;
    mix(&clear, sizeof clear);
}

namespace {

// Smaller covers hide too little to be worth looking for, in window pixels.
constexpr int kSmallestCover = 64 * 64;
// Covers kept while looking back through a frame: a few panels cover anything worth hiding.
constexpr size_t kMostCovers = 8;
constexpr size_t kMostOpaqueRegions = 256;

bool opaque_throughout(const Image& image, Rect2 src) {
    const int x0 = std::max(0, static_cast<int>(src.position.x));
    const int y0 = std::max(0, static_cast<int>(src.position.y));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(src.position.x + src.size.x)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(src.position.y + src.size.y)));
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = &image.rgba[(static_cast<size_t>(y) * image.width + x0) * 4];
        for (int x = 0; x < x1 - x0; ++x) {
            if (row[x * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}

// The panels drawn last are often many small rows, which would fill the few places before the
// large panels under them (a shop's backdrop, a dialogue box) were reached: the largest are kept.
void keep_larger_cover(std::vector<Landing>& covers, const Landing& cover) {
    if (covers.size() < kMostCovers) {
        covers.push_back(cover);
        return;
    }
    auto area = [](const Landing& l) { return static_cast<int64_t>(l.w) * l.h; };
    auto smallest =
        std::min_element(covers.begin(), covers.end(),
                         [&](const Landing& a, const Landing& b) { return area(a) < area(b); });
    if (area(cover) > area(*smallest)) {
        *smallest = cover;
    }
}

bool landing_inside(const Landing& a, const Landing& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// Whether `parts` together cover every pixel of `area`: cut at every side of a part into
// columns, each must be covered from top to bottom.
bool landings_cover(const std::vector<Landing>& parts, const Landing& area) {
    if (area.w <= 0 || area.h <= 0) {
        return false;
    }
    std::vector<int> cuts{area.x, area.x + area.w};
    for (const Landing& p : parts) {
        for (int x : {p.x, p.x + p.w}) {
            if (x > area.x && x < area.x + area.w) {
                cuts.push_back(x);
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<std::pair<int, int>> spans;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        spans.clear();
        for (const Landing& p : parts) {
            if (p.x <= cuts[i] && p.x + p.w >= cuts[i + 1]) {
                spans.emplace_back(p.y, p.y + p.h);
            }
        }
        std::sort(spans.begin(), spans.end());
        int reached = area.y;
        for (const auto& [top, bottom] : spans) {
            if (top > reached) {
                break;
            }
            reached = std::max(reached, bottom);
        }
        if (reached < area.y + area.h) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RecordingRenderer::covers_its_landing(const Command& c) {
    if (!c.landing || c.landing->rgba[3] != 255 || c.landing->w * c.landing->h < kSmallestCover) {
        return false;
    }
    if (c.kind == Kind::Rect) {
        return true;
    }
    if (c.kind != Kind::Image || !c.image) {
        return false;
    }
    for (const OpaqueRegion& r : opaque_regions_) {
        if (r.image_id == c.image->id && r.src.position == c.src.position &&
            r.src.size == c.src.size) {
            return r.opaque;
        }
    }
    if (opaque_regions_.size() >= kMostOpaqueRegions) {
        opaque_regions_.clear();
    }
    const bool opaque = opaque_throughout(*c.image, c.src);
    opaque_regions_.push_back({c.image->id, c.src, opaque});
    return opaque;
}

void RecordingRenderer::drop_covered_draws() {
    std::vector<Landing> covers;
    std::vector<bool> hidden(commands_.size(), false);
    bool any_hidden = false;
    // Looking back from the last draw; a cover inside a clip may be cut by it, so only draws
    // outside every clip serve as covers.
    int depth = 0;
    for (size_t i = commands_.size(); i-- > 0;) {
        const Command& c = commands_[i];
        if (c.kind == Kind::PopClip) {
            ++depth;
            continue;
        }
        if (c.kind == Kind::PushClip) {
            --depth;
            continue;
        }
        if (c.landing && (c.kind == Kind::Image || c.kind == Kind::Rect)) {
            const Landing& l = *c.landing;
            if (std::any_of(covers.begin(), covers.end(),
                            [&](const Landing& cover) { return landing_inside(l, cover); })) {
                hidden[i] = any_hidden = true;
                continue;
            }
        }
        if (depth == 0 && covers_its_landing(c)) {
            commands_[i].covers = true;
            keep_larger_cover(covers, *c.landing);
        }
    }
    if (!any_hidden) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (!hidden[i]) {
            commands_[kept++] = std::move(commands_[i]);
        }
    }
    commands_.resize(kept);
    hash_ = kFnvOffset;
    mix(&clear_, sizeof clear_);
    for (const Command& c : commands_) {
        mix(&c.hash, sizeof c.hash);
    }
}

size_t RecordingRenderer::canvas_covers() {
    if (!screen_ || target_ != RenderTarget::Window) {
        return 0;
    }
    const std::optional<Landing> canvas =
        screen_->rect_landing({{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}}, {}, Color{});
    if (!canvas) {
        return 0;
    }
    std::vector<Landing> covers;
    for (size_t i = 0;
         i < commands_.size() && covers.size() < kMostCovers && covers_its_landing(commands_[i]);
         ++i) {
        covers.push_back(*commands_[i].landing);
        if (landings_cover(covers, *canvas)) {
            return i + 1;
        }
    }
    return 0;
}

void RecordingRenderer::find_shown_pieces(size_t covering, size_t to) {
    pieces_.assign(1, Box{{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}});
    if (!screen_) {
        return;
    }
    // A cover's pixels reach within two pixels of its canvas rectangle's sides, and a clip's
    // edges round to the nearest pixel: a hidden part kept three pixels inside is hidden for sure.
    const double margin = 3.0 / screen_->pixels_per_unit(RenderTarget::Window);
    std::vector<Box> hidden;
    int depth = 0;
    for (size_t i = covering; i < to && hidden.size() < kMostCovers; ++i) {
        const Command& c = commands_[i];
        depth += c.kind == Kind::PushClip ? 1 : c.kind == Kind::PopClip ? -1 : 0;
        if (depth != 0 || !covers_its_landing(c)) {
            continue;
        }
        const Box drawn = drawn_box(c, points_);
        const Box h{{std::max(drawn.lo.x + margin, 0.0), std::max(drawn.lo.y + margin, 0.0)},
                    {std::min(drawn.hi.x - margin, kCanvasWidth),
                     std::min(drawn.hi.y - margin, kCanvasHeight)}};
        if (h.lo.x < h.hi.x && h.lo.y < h.hi.y) {
            hidden.push_back(h);
        }
    }
    if (hidden.empty()) {
        return;
    }
    // Columns between the hidden parts' sides; in each, the rows no hidden part spans. A piece
    // goes on into the next column while its rows stay the same.
    std::vector<double> cuts{0.0, kCanvasWidth};
    for (const Box& h : hidden) {
        cuts.push_back(h.lo.x);
        cuts.push_back(h.hi.x);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    pieces_.clear();
    std::vector<std::pair<double, double>> spans;
    std::vector<size_t> open;  // the pieces that reached the last column's right side
    std::vector<size_t> reaching;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double x0 = cuts[k];
        const double x1 = cuts[k + 1];
        spans.clear();
        for (const Box& h : hidden) {
            if (h.lo.x <= x0 && h.hi.x >= x1) {
                spans.emplace_back(h.lo.y, h.hi.y);
            }
        }
        std::sort(spans.begin(), spans.end());
        spans.emplace_back(kCanvasHeight, kCanvasHeight);
        reaching.clear();
        double y = 0.0;
        for (const auto& span : spans) {
            // Named, not bound: a lambda may not capture a structured binding in every compiler.
            const double top = span.first;
            const double bottom = span.second;
            if (top > y) {
                auto same_rows = [&](size_t p) {
                    return pieces_[p].lo.y == y && pieces_[p].hi.y == top;
                };
                auto it = std::find_if(open.begin(), open.end(), same_rows);
                if (it != open.end()) {
                    pieces_[*it].hi.x = x1;
                    reaching.push_back(*it);
                } else {
                    reaching.push_back(pieces_.size());
                    pieces_.push_back(Box{{x0, y}, {x1, top}});
                }
            }
            y = std::max(y, bottom);
        }
        open.swap(reaching);
    }
}

void RecordingRenderer::play_shown_pieces(Renderer& target, size_t covering, const Box& area) {
    for (const Box& piece : pieces_) {
        if (piece.meets(area)) {
            target.push_clip({piece.lo, piece.hi - piece.lo});
            play(target, 0, covering, false);
            target.pop_clip();
        }
    }
}

void RecordingRenderer::end_frame() {
    if (target_ == RenderTarget::Window) {
        drop_covered_draws();
    }
}

void RecordingRenderer::draw_image(const ImageRef& image, Rect2 src, Rect2 dst,
                                   const Transform2D& xform, Color modulate, Filter filter) {
    Command c{Kind::Image, image, src, dst, xform, {modulate, {}, {}, {}}, filter};
    if (screen_ && target_ == RenderTarget::Window) {
        c.landing = screen_->image_landing(image, src, dst, xform, modulate);
    }
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::fill_rect(Rect2 rect, const Transform2D& xform, Color color) {
    Command c{Kind::Rect, nullptr, {}, rect, xform, {color, {}, {}, {}}};
    if (screen_ && target_ == RenderTarget::Window) {
        c.landing = screen_->rect_landing(rect, xform, color);
    }
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::fill_gradient(Rect2 rect, const Transform2D& xform,
                                      const Color corners[4]) {
    Command c{Kind::Gradient, nullptr, {},
              rect,           xform,   {corners[0], corners[1], corners[2], corners[3]}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::draw_polyline(const std::vector<Vec2>& points, double width, Color color) {
    Command c{Kind::Polyline, nullptr, {}, {}, {}, {color, {}, {}, {}}};
    c.width = width;
    c.first_point = points_.size();
    c.point_count = points.size();
    points_.insert(points_.end(), points.begin(), points.end());
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::push_clip(Rect2 canvas_rect) {
    Command c{Kind::PushClip, nullptr, {}, canvas_rect, {}, {}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::pop_clip() {
    Command c{Kind::PopClip, nullptr, {}, {}, {}, {}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

namespace {

// A layer grows to take in more of the frame only after it has served a while, so that a storm of
// changes just past its end does not rebuild it every frame.
constexpr size_t kFramesBeforeGrowing = 30;
// How long a layer keeps no end part, after its end part changed, in frames.
constexpr size_t kRestFrames = 60;
// How long an overlay that lost its first part to a change keeps from growing over it again.
constexpr size_t kCapFrames = 600;
// Too small a layer saves less than its copy costs.
constexpr size_t kShortestLayer = 4;
// Beyond this share of the window, a change is drawn with the rest of the frame. Redrawing an area
// replays only the draws that meet it, which costs less than the whole frame until the area is
// nearly all of it.
constexpr double kMostOfTheWindowRedrawn = 0.8;
// An overlay costs a pass over the whole window to lay over the frame; it must save more than that.
constexpr size_t kShortestOverlay = 8;
// That pass, and the window-sized picture the overlay is kept in (8 MB at 1080 x 1920), grow with
// the window's pixels while the draws it stands in for cost about the same: beyond the default
// window (half a pixel per canvas unit) an overlay must stand in for this many more draws per
// default window's worth of pixels. At 1080 x 1920 it takes 80: the Main Menu's and the
// Expedition screen's panels are kept, the Camp's few buttons drawn each frame cost no more.
constexpr double kDefaultPixelsPerUnit = 0.5;
constexpr double kMoreOverlayDrawsPerWindow = 24.0;
// Canvas units around a draw that filtering and rounding to pixels may still touch.
constexpr double kBleed = 8.0;
// How far ahead two frames that part are searched for a draw they share again, in draws.
constexpr size_t kFurthestRejoin = 48;
// Beyond this many separate changes, they are drawn as one area around them all.
constexpr size_t kMostChangedAreas = 24;

bool same_xform(const Transform2D& a, const Transform2D& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

}  // namespace

bool RecordingRenderer::same(const Command& a, const std::vector<Vec2>& a_points, const Command& b,
                             const std::vector<Vec2>& b_points) {
    if (a.hash != b.hash) {
        return false;
    }
    if (a.landing || b.landing) {
        return a.landing == b.landing && a.kind == b.kind && a.image == b.image && a.src == b.src &&
               a.filter == b.filter;
    }
    bool equal = a.kind == b.kind && a.image == b.image && a.src == b.src && a.dst == b.dst &&
                 same_xform(a.xform, b.xform) && std::equal(a.colors, a.colors + 4, b.colors) &&
                 a.filter == b.filter && a.width == b.width && a.point_count == b.point_count;
    for (size_t p = 0; equal && p < a.point_count; ++p) {
        equal = a_points[a.first_point + p] == b_points[b.first_point + p];
    }
    return equal;
}

size_t RecordingRenderer::same_start(const Drawing& other, size_t other_from, size_t most) const {
    size_t n = std::min({most, commands_.size(), other.commands.size() - other_from});
    for (size_t i = 0; i < n; ++i) {
        if (!same(commands_[i], points_, other.commands[other_from + i], other.points)) {
            return i;
        }
    }
    return n;
}

size_t RecordingRenderer::same_end(const Drawing& other, size_t other_to, size_t most) const {
    size_t n = std::min({most, commands_.size(), other_to});
    for (size_t i = 0; i < n; ++i) {
        if (!same(commands_[commands_.size() - 1 - i], points_, other.commands[other_to - 1 - i],
                  other.points)) {
            return i;
        }
    }
    return n;
}

RecordingRenderer::Box RecordingRenderer::bounds(const Command& c,
                                                 const std::vector<Vec2>& points) {
    Box box;
    switch (c.kind) {
        case Kind::Image:
        case Kind::Rect:
        case Kind::Gradient:
            box.add(c.xform.apply(c.dst.position));
            box.add(c.xform.apply({c.dst.end().x, c.dst.position.y}));
            box.add(c.xform.apply(c.dst.end()));
            box.add(c.xform.apply({c.dst.position.x, c.dst.end().y}));
            break;
        case Kind::Polyline:
            for (size_t i = 0; i < c.point_count; ++i) {
                box.add(points[c.first_point + i]);
            }
            box.lo = box.lo - Vec2{c.width, c.width};
            box.hi = box.hi + Vec2{c.width, c.width};
            break;
        case Kind::PushClip:
        case Kind::PopClip:
            return box;
    }
    box.lo = box.lo - Vec2{kBleed, kBleed};
    box.hi = box.hi + Vec2{kBleed, kBleed};
    return box;
}

RecordingRenderer::Box RecordingRenderer::bounds(const Command& c) const {
    return bounds(c, points_);
}

bool RecordingRenderer::balanced(size_t from, size_t to) const {
    int depth = 0;
    for (size_t i = from; i < to && depth >= 0; ++i) {
        depth += commands_[i].kind == Kind::PushClip  ? 1
                 : commands_[i].kind == Kind::PopClip ? -1
                                                      : 0;
    }
    return depth == 0;
}

RecordingRenderer::Split RecordingRenderer::fit(Split split) const {
    const size_t n = commands_.size();
    if (split.first + split.last > n) {
        return {};
    }
    if (!balanced(0, split.first)) {
        split.last = 0;
    }
    // The last part may go into the layer only if it and the changing part between each close
    // the clips they open, and it covers no pixel of the changing part: drawing it first then
    // looks the same. Whatever fails moves into the changing part.
    while (split.last > 0) {
        size_t changing_end = n - split.last;
        if (!balanced(split.first, changing_end) || !balanced(changing_end, n)) {
            --split.last;
            continue;
        }
        Box changing;
        for (size_t i = split.first; i < changing_end; ++i) {
            changing.add(bounds(commands_[i]));
        }
        size_t overlapping = n;
        for (size_t i = changing_end; i < n; ++i) {
            if (bounds(commands_[i]).meets(changing)) {
                overlapping = i;
            }
        }
        if (overlapping == n) {
            break;
        }
        split.last = n - overlapping - 1;
    }
    return split;
}

bool RecordingRenderer::layer_fits() const {
    const size_t first = layer_split_.first;
    const size_t last = layer_split_.last;
    if (first + last == 0 || first + last > commands_.size() ||
        same_start(layer_, 0, first) != first ||
        same_end(layer_, layer_.commands.size(), last) != last) {
        return false;
    }
    return fit(layer_split_).last == last;
}

void RecordingRenderer::play(Renderer& target, size_t from, size_t to, bool clips_only) const {
    std::vector<Vec2> line;
    // Whether the last command drawn was a solid fill, or a fill drawn on one.
    bool on_solid = false;
    for (size_t i = from; i < to; ++i) {
        const Command& c = commands_[i];
        if (clips_only && c.kind != Kind::PushClip && c.kind != Kind::PopClip) {
            continue;
        }
        const bool after_solid = on_solid;
        on_solid = false;
        switch (c.kind) {
            case Kind::Image:
                target.draw_image(c.image, c.src, c.dst, c.xform, c.colors[0], c.filter);
                break;
            case Kind::Rect:
                // A panel's inside over its solid border.
                if (after_solid && lands_inside(c, commands_[i - 1])) {
                    target.fill_rect_on_solid(c.dst, c.xform, c.colors[0]);
                    on_solid = true;
                } else {
                    target.fill_rect(c.dst, c.xform, c.colors[0]);
                    on_solid = c.landing && c.landing->rgba[3] == 255;
                }
                break;
            case Kind::Gradient:
                target.fill_gradient(c.dst, c.xform, c.colors);
                break;
            case Kind::Polyline:
                line.assign(
                    points_.begin() + static_cast<std::ptrdiff_t>(c.first_point),
                    points_.begin() + static_cast<std::ptrdiff_t>(c.first_point + c.point_count));
                target.draw_polyline(line, c.width, c.colors[0]);
                break;
            case Kind::PushClip:
                target.push_clip(c.dst);
                break;
            case Kind::PopClip:
                target.pop_clip();
                break;
        }
    }
    if (!clips_only) {
        figures_.commands_drawn += to - from;
    }
}

bool RecordingRenderer::lands_inside(const Command& inner, const Command& outer) {
    if (!inner.landing || !outer.landing) {
        return false;
    }
    return landing_inside(*inner.landing, *outer.landing);
}

bool RecordingRenderer::is_clip(const Command& c) {
    return c.kind == Kind::PushClip || c.kind == Kind::PopClip;
}

bool RecordingRenderer::unpaired_draws(size_t same_first, size_t same_last,
                                       std::vector<Box>& changed, std::vector<size_t>& next,
                                       std::vector<bool>& unpaired, Box& drawn) const {
    const std::vector<Command>& old = shown_.commands;
    const size_t n_end = commands_.size() - same_last;
    const size_t m_end = old.size() - same_last;
    auto equal = [&](size_t i, size_t j) {
        return same(commands_[i], points_, old[j], shown_.points);
    };
    bool clip_changed = false;
    unpaired.assign(commands_.size(), false);
    auto changed_new = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            clip_changed |= is_clip(commands_[i]);
            changed.push_back(bounds(commands_[i]));
            next.push_back(i + 1);
            unpaired[i] = true;
            drawn.add(drawn_box(commands_[i], points_));
        }
    };
    // Called where this frame has reached draw `before`: the old draws lie before its pair.
    auto changed_old = [&](size_t from, size_t to, size_t before) {
        for (size_t j = from; j < to; ++j) {
            clip_changed |= is_clip(old[j]);
            changed.push_back(bounds(old[j], shown_.points));
            next.push_back(before);
            drawn.add(drawn_box(old[j], shown_.points));
        }
    };
    // Draws come and go (a pop-up appears, another fades out) among draws that stay: where the
    // two frames part, the nearest draw further on that they share again joins them up. Any
    // pairing that keeps both frames' order will do, since a pixel that no unpaired draw touches
    // is then covered by the same draws in the same order in both frames.
    size_t i = same_first;
    size_t j = same_first;
    while (i < n_end && j < m_end && !clip_changed) {
        if (equal(i, j)) {
            ++i;
            ++j;
            continue;
        }
        size_t skip = 1;
        for (; skip <= kFurthestRejoin; ++skip) {
            if (j + skip < m_end && equal(i, j + skip)) {
                changed_old(j, j + skip, i);
                j += skip;
                break;
            }
            if (i + skip < n_end && equal(i + skip, j)) {
                changed_new(i, i + skip);
                i += skip;
                break;
            }
        }
        if (skip > kFurthestRejoin) {
            changed_new(i, i + 1);
            changed_old(j, j + 1, i);
            ++i;
            ++j;
        }
    }
    changed_new(i, n_end);
    changed_old(j, m_end, i);
    return !clip_changed;
}

RecordingRenderer::Box RecordingRenderer::drawn_box(const Command& c,
                                                    const std::vector<Vec2>& points) {
    Box box = bounds(c, points);
    // A draw with a landing touches no pixel outside it.
    if (c.landing && !box.empty()) {
        box.lo = box.lo + Vec2{kBleed, kBleed};
        box.hi = box.hi - Vec2{kBleed, kBleed};
    }
    return box;
}

std::optional<RecordingRenderer::Box> RecordingRenderer::landed_box(const Command& c) const {
    if (!c.landing || !grid_) {
        return std::nullopt;
    }
    const Landing& l = *c.landing;
    Box box;
    box.add(grid_->to_canvas({static_cast<double>(l.x), static_cast<double>(l.y)}));
    box.add(grid_->to_canvas({static_cast<double>(l.x + l.w), static_cast<double>(l.y + l.h)}));
    return box;
}

RecordingRenderer::Box RecordingRenderer::reach(const Command& c) const {
    // A clip leaves a draw's pixels as they are unless it cuts through them: a landing says
    // which they are, closer than the bleed around its bounds.
    if (std::optional<Box> landed = landed_box(c)) {
        return *landed;
    }
    return bounds(c);
}

// Two areas are drawn as one where that redraws no more than the two: they overlap, or lie
// side by side along a whole edge. Joined otherwise, the margins around a panel (an L of
// strips) would become the whole window.
bool RecordingRenderer::worth_joining(const Box& a, const Box& b) {
    if (a.lo.x > b.hi.x || b.lo.x > a.hi.x || a.lo.y > b.hi.y || b.lo.y > a.hi.y) {
        return false;
    }
    Box both = a;
    both.add(b);
    return both.area() <= (a.area() + b.area()) * (1.0 + 1e-9);
}

bool RecordingRenderer::join_where_worth_it(std::vector<Box>& areas) {
    bool any = false;
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size();) {
                if (worth_joining(areas[a], areas[b])) {
                    areas[a].add(areas[b]);
                    areas[b] = areas.back();
                    areas.pop_back();
                    joined = true;
                    any = true;
                } else {
                    ++b;
                }
            }
        }
    }
    return any;
}

void RecordingRenderer::grow_to_whole_draws(std::vector<Box>& areas) const {
    // Each area is redrawn by itself, so two that overlap may stay apart; a draw that a clip
    // would alter is taken in whole.
    for (bool grew = true; grew;) {
        grew = join_where_worth_it(areas);
        for (size_t i = 0; i < commands_.size(); ++i) {
            const Command& c = commands_[i];
            if (is_clip(c) || (c.landing && c.landing->exact_when_clipped)) {
                continue;
            }
            const Box& b = reach_[i];
            for (Box& area : areas) {
                if (!area.holds(b) && b.meets(area)) {
                    area.add(b);
                    grew = true;
                }
            }
        }
    }
}

namespace {

// Beyond this many pieces, what is left of the areas is redrawn as it is.
constexpr size_t kMostUncoveredPieces = 64;

}  // namespace

void RecordingRenderer::uncover(std::vector<Box>& areas, std::vector<size_t>& next,
                                const std::vector<bool>& unpaired) const {
    // A pixel under such a draw takes its colour in both frames, and then only what is drawn
    // over it, which is the same in both or has an area of its own.
    std::vector<Box> pieces;
    std::vector<size_t> pieces_next;
    for (size_t k = 0; k < commands_.size(); ++k) {
        const Command& c = commands_[k];
        if (!c.covers || unpaired[k]) {
            continue;
        }
        const std::optional<Box> cover = landed_box(c);
        if (!cover) {
            return;
        }
        pieces.clear();
        pieces_next.clear();
        for (size_t a = 0; a < areas.size(); ++a) {
            const Box& area = areas[a];
            auto keep = [&](Vec2 lo, Vec2 hi) {
                if (lo.x < hi.x && lo.y < hi.y) {
                    pieces.push_back({lo, hi});
                    pieces_next.push_back(next[a]);
                }
            };
            if (next[a] > k || !area.meets(*cover)) {
                keep(area.lo, area.hi);
                continue;
            }
            const double top = std::max(area.lo.y, cover->lo.y);
            const double bottom = std::min(area.hi.y, cover->hi.y);
            keep(area.lo, {area.hi.x, top});
            keep({area.lo.x, bottom}, area.hi);
            keep({area.lo.x, top}, {cover->lo.x, bottom});
            keep({cover->hi.x, top}, {area.hi.x, bottom});
        }
        if (pieces.size() > kMostUncoveredPieces) {
            return;
        }
        areas.swap(pieces);
        next.swap(pieces_next);
    }
}

bool RecordingRenderer::on_backdrop(size_t before, const Box& changed, Box& area,
                                    size_t& from) const {
    if (!screen_ || changed.empty()) {
        return false;
    }
    // SDL's software renderer cuts a fill's pixels down (its edges and its size truncated) and
    // rounds a clip's edges to the nearest pixel. Kept this far inside the fill, in window pixels,
    // the clip never reaches a pixel the fill leaves to what lies under it, and the change's
    // pixels stay within the clip.
    const double pixel = 1.0 / screen_->pixels_per_unit(RenderTarget::Window);
    auto inside = [](const Box& inner, const Box& outer) {
        return inner.lo.x >= outer.lo.x && inner.lo.y >= outer.lo.y && inner.hi.x <= outer.hi.x &&
               inner.hi.y <= outer.hi.y;
    };
    std::vector<int> depth(before + 1, 0);
    for (size_t i = 0; i < before; ++i) {
        depth[i + 1] = depth[i] + (commands_[i].kind == Kind::PushClip  ? 1
                                   : commands_[i].kind == Kind::PopClip ? -1
                                                                        : 0);
    }
    for (size_t j = before; j-- > 0;) {
        const Command& c = commands_[j];
        if (c.kind != Kind::Rect || depth[j] != 0 || !c.landing || c.landing->rgba[3] != 255) {
            continue;
        }
        const Box fill = drawn_box(c, points_);
        Box clip{fill.lo + Vec2{0.5 * pixel, 0.5 * pixel},
                 fill.hi - Vec2{2.5 * pixel, 2.5 * pixel}};
        Box room{fill.lo + Vec2{2.0 * pixel, 2.0 * pixel},
                 fill.hi - Vec2{3.0 * pixel, 3.0 * pixel}};
        if (room.empty() || !inside(changed, room)) {
            continue;
        }
        // Only the nearest fill under the change is worth trying: one further back is larger
        // and lies under more. A clip may cut only what it leaves exact.
        for (size_t i = j + 1; i < commands_.size(); ++i) {
            const Command& d = commands_[i];
            if (d.kind == Kind::PushClip || d.kind == Kind::PopClip ||
                (d.landing && d.landing->exact_when_clipped)) {
                continue;
            }
            if (bounds(d).meets(clip) && !inside(drawn_box(d, points_), room)) {
                return false;
            }
        }
        area = clip;
        from = j;
        return true;
    }
    return false;
}

bool RecordingRenderer::changed_areas(size_t same_first, size_t same_last, std::vector<Box>& areas,
                                      size_t& from, double& redrawn) const {
    areas.clear();
    from = 0;
    // Where the changed draws put pixels, old and new.
    Box drawn;
    std::vector<size_t> next;
    std::vector<bool> unpaired;
    if (!unpaired_draws(same_first, same_last, areas, next, unpaired, drawn)) {
        return false;
    }
    // Nothing is drawn outside the canvas.
    const Box canvas{{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}};
    size_t kept = 0;
    for (size_t a = 0; a < areas.size(); ++a) {
        Box area{{std::max(areas[a].lo.x, canvas.lo.x), std::max(areas[a].lo.y, canvas.lo.y)},
                 {std::min(areas[a].hi.x, canvas.hi.x), std::min(areas[a].hi.y, canvas.hi.y)}};
        if (area.lo.x < area.hi.x && area.lo.y < area.hi.y) {
            areas[kept] = area;
            next[kept++] = next[a];
        }
    }
    areas.resize(kept);
    next.resize(kept);
    if (areas.empty()) {
        return false;
    }
    // A change on an opaque fill (a portrait on a panel) is redrawn from that fill on, within it:
    // what lies under the fill cannot show there, however a clip would cut it.
    Box backdrop;
    if (on_backdrop(same_first, drawn, backdrop, from)) {
        areas.assign(1, backdrop);
    } else {
        // Scenery that moves under panels shows only around them. A change hidden throughout
        // is still drawn where it was, as that also tells whether the window holds the last
        // frame.
        std::vector<Box> hidden = areas;
        uncover(areas, next, unpaired);
        if (areas.empty()) {
            areas.swap(hidden);
        }
        join_where_worth_it(areas);
        grow_to_whole_draws(areas);
    }
    if (areas.size() > kMostChangedAreas) {
        Box all;
        for (const Box& area : areas) {
            all.add(area);
        }
        areas.assign(1, all);
        grow_to_whole_draws(areas);
    }
    redrawn = 0.0;
    for (const Box& area : areas) {
        const double w = std::min(area.hi.x, kCanvasWidth) - std::max(area.lo.x, 0.0);
        const double h = std::min(area.hi.y, kCanvasHeight) - std::max(area.lo.y, 0.0);
        redrawn += std::max(w, 0.0) * std::max(h, 0.0);
    }
    return redrawn > 0.0 && redrawn <= kCanvasWidth * kCanvasHeight * kMostOfTheWindowRedrawn;
}

void RecordingRenderer::play_over_last(Renderer& target, const Box& area, size_t from,
                                       size_t covering) {
    if (from == 0 && covering > 0) {
        play_shown_pieces(target, covering, area);
        from = covering;
    }
    for (size_t i = from; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (is_clip(c) || reach_[i].meets(area)) {
            play(target, i, i + 1, false);
        }
    }
}

size_t RecordingRenderer::shortest_overlay(const Renderer& target) {
    const double scale = target.pixels_per_unit(RenderTarget::Window) / kDefaultPixelsPerUnit;
    const double windows = scale * scale;
    if (windows <= 1.0) {
        return kShortestOverlay;
    }
    return kShortestOverlay + static_cast<size_t>(kMoreOverlayDrawsPerWindow * (windows - 1.0));
}

bool RecordingRenderer::draw_over_last(Renderer& target, size_t covering) {
    // An area redrawn from a fill on (a backdrop) leaves out the draws that cover the canvas.
    const bool covered = covering > 0 && changed_from_ == 0;
    if (covered) {
        find_shown_pieces(covering, commands_.size());
    }
    for (const Box& area : changed_) {
        // Each area begins over what the last frame left; one refused leaves the window to be
        // drawn in full.
        const Rect2 canvas_area{area.lo, area.hi - area.lo};
        if (!(covered ? target.begin_covered_frame_over_last(canvas_area, clear_)
                      : target.begin_frame_over_last(canvas_area, clear_))) {
            return false;
        }
        play_over_last(target, area, changed_from_, covered ? covering : 0);
        target.end_frame();
    }
    return true;
}

size_t RecordingRenderer::overlay_fit() const {
    const size_t n = commands_.size();
    const size_t o = overlay_.commands.size();
    if (o == 0 || o > n || same_end(overlay_, o, o) != o || !balanced(0, n - o)) {
        return 0;
    }
    return o;
}

void RecordingRenderer::play_top(Renderer& target, size_t from, size_t over) {
    const size_t n = commands_.size();
    if (over > 0 && from <= n - over) {
        play(target, from, n - over, false);
        if (target.draw_overlay()) {
            ++figures_.frames_with_overlay;
            return;
        }
        play(target, n - over, n, false);
        return;
    }
    play(target, from, n, false);
}

void RecordingRenderer::keep_overlay(Renderer& target, size_t count) {
    const size_t n = commands_.size();
    overlay_ = {};
    if (!target.begin_overlay()) {
        return;
    }
    play(target, n - count, n, false);
    if (!target.end_overlay()) {
        return;
    }
    overlay_.commands.assign(commands_.end() - static_cast<ptrdiff_t>(count), commands_.end());
    overlay_.points = points_;
    frames_since_overlay_ = 0;
    ++figures_.overlays_built;
}

void RecordingRenderer::keep_layer(Split split) {
    layer_split_ = split;
    layer_.commands.assign(commands_.begin(),
                           commands_.begin() + static_cast<ptrdiff_t>(split.first));
    layer_.commands.insert(layer_.commands.end(),
                           commands_.end() - static_cast<ptrdiff_t>(split.last), commands_.end());
    layer_.points = points_;
    frames_since_layer_ = 0;
}

void RecordingRenderer::replay(Renderer& target) {
    const size_t n = commands_.size();
    ++figures_.frames;
    ++frames_since_layer_;
    end_rest_ -= end_rest_ > 0 ? 1 : 0;
    full_rest_ -= full_rest_ > 0 ? 1 : 0;
    bool window = target_ == RenderTarget::Window && shown_clear_ == clear_;
    bool fits = window && layer_fits();
    size_t kept = layer_split_.first + layer_split_.last;
    if (window && !fits && kept > 0) {
        // A layer that fails soon after it was made is not worth making each frame: a while of
        // frames drawn in full costs less. One whose end part keeps changing (a counter in the
        // bottom panel during a tap storm) keeps its first part alone for a while.
        if (frames_since_layer_ <= 2) {
            full_rest_ = kRestFrames / 4;
        }
        size_t first = layer_split_.first;
        if (layer_split_.last > 0 && first <= n && same_start(layer_, 0, first) == first) {
            end_rest_ = kRestFrames;
        }
    }
    Split stable;
    size_t tail = 0;
    size_t stable_first = 0;
    if (window) {
        stable_first = same_start(shown_, 0, n);
        stable.first = stable_first;
        tail = same_end(shown_, shown_.commands.size(), std::min(n, shown_.commands.size()));
        stable.last = end_rest_ > 0 ? 0 : std::min(tail, n - stable.first);
        stable = fit(stable);
    }
    bool grow =
        stable.size() >= kept + kShortestLayer && frames_since_layer_ >= kFramesBeforeGrowing;
    if (window && !fits && kept > 0) {
        // Scenery that moved is likely to stay put again where it was: the same first part,
        // redrawn, and as much of the unchanged end as may join it.
        Split again{layer_split_.first, std::max(layer_split_.last, tail)};
        again.last = end_rest_ > 0 ? 0 : std::min(again.last, n - std::min(n, again.first));
        again = fit(again);
        if (again.size() > stable.size()) {
            stable = again;
        }
    }

    const size_t covering = canvas_covers();
    // Small changes (a label fading, a sprite stepping, pop-ups coming and going) are drawn
    // alone over the frame on screen, each area by itself.
    if (window) {
        grid_ = screen_ ? screen_->window_pixel_grid() : std::nullopt;
        reach_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            reach_[i] = reach(commands_[i]);
        }
        const size_t same_last = std::min(tail, std::min(n, shown_.commands.size()) - stable_first);
        double redrawn = 0.0;
        if (changed_areas(stable_first, same_last, changed_, changed_from_, redrawn) &&
            draw_over_last(target, covering)) {
            ++figures_.frames_over_last;
            figures_.area_over_last += redrawn;
            shown_.commands = commands_;
            shown_.points = points_;
            return;
        }
    }

    // Panels over scenery that moves: their unchanged run at the end of the frame is kept as an
    // overlay, so a move of the scenery redraws only what lies under them. One that fails soon
    // after it was made (a counter in the panels ticking) is not made again for a while.
    ++frames_since_overlay_;
    overlay_rest_ -= overlay_rest_ > 0 ? 1 : 0;
    overlay_cap_rest_ -= overlay_cap_rest_ > 0 ? 1 : 0;
    if (overlay_cap_rest_ == 0) {
        overlay_cap_ = n;
    }
    size_t over = window ? overlay_fit() : 0;
    if (over == 0 && !overlay_.commands.empty()) {
        // A panel with a part that changes now and then (a portrait on it) keeps the rest as its
        // overlay at once, and for a long while the overlay does not grow over that part again.
        // Only once in that while: changes all over the panels (a tap storm's counters) rest it.
        const size_t still =
            window && overlay_cap_rest_ == 0
                ? same_end(overlay_, overlay_.commands.size(), overlay_.commands.size())
                : 0;
        if (still >= shortest_overlay(target)) {
            overlay_cap_ = still;
            overlay_cap_rest_ = kCapFrames;
        } else if (frames_since_overlay_ <= kFramesBeforeGrowing) {
            overlay_rest_ = kRestFrames;
        }
        overlay_ = {};
        target.drop_overlay();
    }
    // An overlay grows to take in more of the frame, like the layer, once it has served a while.
    const bool costly = !(fits && !grow);
    const size_t overlay_tail = std::min(tail, overlay_cap_);
    const size_t shortest = shortest_overlay(target);
    const bool grow_overlay = over > 0 && overlay_tail >= over + kShortestOverlay &&
                              frames_since_overlay_ >= kFramesBeforeGrowing;
    if (window && ((costly && over == 0) || grow_overlay) && overlay_rest_ == 0 &&
        overlay_tail >= shortest && overlay_tail < n && balanced(0, n - overlay_tail)) {
        keep_overlay(target, overlay_tail);
        over = overlay_.commands.size();
    }

    if (fits && !grow && target.begin_frame_on_layer()) {
        ++figures_.frames_on_layer;
        play(target, 0, layer_split_.first, true);
        if (layer_split_.last == 0) {
            play_top(target, layer_split_.first, over);
        } else {
            play(target, layer_split_.first, n - layer_split_.last, false);
        }
    } else if (full_rest_ == 0 && stable.size() >= kShortestLayer && target.begin_layer(clear_)) {
        ++figures_.layers_built;
        play(target, 0, stable.first, false);
        if (stable.last > 0) {
            // The layer's end part is the overlay itself when they are the same commands.
            if (stable.last != over || !target.draw_overlay()) {
                play(target, n - stable.last, n, false);
            }
        }
        target.end_layer();
        if (stable.last == 0) {
            play_top(target, stable.first, over);
        } else {
            play(target, stable.first, n - stable.last, false);
        }
        keep_layer(stable);
    } else {
        target.drop_layer();
        layer_ = {};
        layer_split_ = {};
        if (covering > 0) {
            target.begin_covered_frame(clear_);
        } else {
            target.begin_frame(target_, clear_);
        }
        // The scenery is drawn only where the opaque panels over it leave it to be seen.
        size_t from = 0;
        if (covering > 0 && covering <= n - over) {
            find_shown_pieces(covering, n - over);
            play_shown_pieces(target, covering, Box{{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}});
            from = covering;
        }
        play_top(target, from, over);
    }
    target.end_frame();
    shown_.commands = commands_;
    shown_.points = points_;
    shown_clear_ = clear_;
}

}  // namespace gleam
