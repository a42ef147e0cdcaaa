/*
 * Runs the countdown icons of active bonuses and the column that stacks them. An icon's timer
 * starts when it is ready; at zero the icon reports that time is up, plays its shrink and then,
 * through the delete callback, asks for its removal. Adding time can revive an icon in the middle
 * of that shrink. The column maps each type to a raw pointer, while the node tree owns the icons,
 * so an entry must be erased when its icon is freed.
 */
#include "game/camp/power_up_manager.h"

#include "engine/canvas/animation_player.h"
#include "engine/timer.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"

namespace gleam {
namespace {

constexpr double kPictureSize = 72.0;
constexpr double kLabelWidth = 110.0;
constexpr double kShrinkTime = 0.5;

}  // namespace

PowerUpUIController::PowerUpUIController() : Group("PowerUpIcon") {
    set_size({kSize, kSize});
    set_pivot_offset({kSize / 2.0, kSize / 2.0});
    badge_ = add_picture(*this, "Badge", {{0.0, 0.0}, {kSize, kSize}}, nullptr, Stretch::Scale);
    // Centres the picture in the badge: (96 - 72) / 2 leaves 12 on each side.
    const double inset = (kSize - kPictureSize) / 2.0;
    picture_rect_ =
        add_picture(*this, "TextureRect", {{inset, inset}, {kPictureSize, kPictureSize}}, nullptr,
                    Stretch::Scale);
    // The seconds stand left of the badge, so a column of icons never covers them.
    label_ = make_child<Label>("Label", "");
    // The negative x puts the label outside the icon, from -114 to -4, with a gap of 4 before the
    // badge.
    label_->set_rect({{-kLabelWidth - 4.0, 0.0}, {kLabelWidth, kSize}});
    label_->set_align(HAlign::Right);
    label_->set_font_size(44);
    label_->set_bold(true);

    animation_ = make_child<AnimationPlayer>("AnimationPlayer");
    Animation shrink;
    shrink.name = "growShrink";
    shrink.length = kShrinkTime;
    shrink.track(
        [this](double s) {
            set_scale({s, s});
        },
        {{0.0, 1.0}, {0.15, 1.25}, {kShrinkTime, 0.0}});
    shrink.track([this](double a) { set_alpha(a); }, {{0.0, 1.0}, {kShrinkTime, 0.0}});
    // Removal waits for the end of the shrink, so add_time can still cancel it by stopping the
    // animation.
    shrink.call_at(kShrinkTime, [this] { delete_me(); });
    animation_->add_animation(std::move(shrink));

    timer_ = make_child<Timer>("Timer", 1.0, false);
    timer_->timeout.connect(this, [this] { tick(); });
}

void PowerUpUIController::setup(int64_t seconds, TypeFn delete_callable, TypeFn time_up_callable,
                                std::string type) {
    count_ = seconds;
    total_time_ = seconds;
    delete_callable_ = std::move(delete_callable);
    time_up_callable_ = std::move(time_up_callable);
    pup_type_ = std::move(type);
}

void PowerUpUIController::set_texture(std::string picture) {
    picture_ = std::move(picture);
    // Outside the tree only the name is kept; _enter_tree loads the image for it later.
    if (is_inside_tree()) {
        picture_rect_->set_texture(world().image(picture_));
    }
}

void PowerUpUIController::_enter_tree() {
    badge_->set_texture(world().image("POWER_UP_BADGE"));
    picture_rect_->set_texture(world().image(picture_));
    refresh_label();
}

void PowerUpUIController::_ready() {
    timer_->start();
}

void PowerUpUIController::refresh_label() {
    label_->set_text(std::to_string(count_) + "s");
    label_->set_color(count_ <= 1 ? Color{1.0f, 0.45f, 0.35f, 1.0f}
                                  : Color{1.0f, 1.0f, 1.0f, 1.0f});
}

// The first tick comes after a full second, so a bonus set up with 5 shows 5s down to 0s and ends
// on the fifth tick.
void PowerUpUIController::tick() {
    --count_;
    refresh_label();
    if (count_ > 0) {
        return;
    }
    // Ends once: a shrink that outlasts a second must not end the bonus again.
    timer_->stop();
    if (time_up_callable_) {
        time_up_callable_(pup_type_);
    }
    animation_->play("growShrink");
}

// Must read expired() before the count grows, since the result tells the caller whether to start
// the effect again.
bool PowerUpUIController::add_time(int64_t secs) {
    bool ran_out = expired();
    // Stops a running shrink before its last step can remove the icon; scale and alpha are then
    // put back by hand.
    animation_->stop();
    set_scale({1.0, 1.0});
    set_alpha(1.0);
    total_time_ *= 2;
    count_ += secs;
    refresh_label();
    // Only a stopped timer is started; a running one keeps its place within the current second.
    if (ran_out && count_ > 0) {
        timer_->start();
    }
    return ran_out;
}

// Does not free the icon itself: the callback has to do that, normally through delete_by_type, so
// that the column closes up too.
void PowerUpUIController::delete_me() {
    if (delete_callable_) {
        delete_callable_(pup_type_);
    }
}

PowerUpManager::PowerUpManager() : Group("PowerUpContainer") {}

// Expects a type that is not listed yet, so check first: a second icon would replace the entry
// while the old one stayed a child.
void PowerUpManager::add_to_list(std::unique_ptr<PowerUpUIController> icon,
                                 const std::string& type) {
    Entry entry{icon->get_total_time(), icon.get()};
    power_ups_[type] = entry;
    // The size already counts the new entry, so the first icon sits at 0 and the third at 200.
    icon->set_position({0.0, static_cast<double>(power_ups_.size() - 1) * Y_POS_ADJUSTMENT});
    add_child(std::move(icon));
}

bool PowerUpManager::check_list_for_type(const std::string& type) const {
    return power_ups_.contains(type);
}

// An unlisted type gives false and adds nothing; false also comes back for an icon still running.
bool PowerUpManager::add_time_to_ui_by_key(const std::string& type, int64_t secs) {
    auto it = power_ups_.find(type);
    return it != power_ups_.end() && it->second.ref->add_time(secs);
}

void PowerUpManager::delete_by_type(const std::string& type) {
    auto it = power_ups_.find(type);
    if (it == power_ups_.end()) {
        return;
    }
    // The position is read before the entry is erased. With icons at 0, 100 and 200, removing the
    // middle one moves only the last, to 100.
    double gap = it->second.ref->position().y;
    it->second.ref->queue_free();
    power_ups_.erase(it);
    // The map is sorted by type, not by start, so the icons below are found by their y.
    for (auto& [key, entry] : power_ups_) {
        Vec2 p = entry.ref->position();
        if (p.y > gap) {
            entry.ref->set_position({p.x, p.y - Y_POS_ADJUSTMENT});
        }
    }
}

PowerUpUIController* PowerUpManager::icon(const std::string& type) const {
    auto it = power_ups_.find(type);
    return it == power_ups_.end() ? nullptr : it->second.ref;
}

}  // namespace gleam
