/*
 * Plays one animation at a time from a list. play() sets the first values, fires the methods due
 * at 0 and turns processing on; _process then moves the position, sets the tracks through apply()
 * and calls the methods the step passed. Those calls may switch or stop the animation, so current_
 * is compared again before a step goes on.
 */
#include "engine/canvas/animation_player.h"

#include <cmath>

#include "engine/math.h"

namespace gleam {

void AnimationPlayer::add_animation(Animation animation) {
    std::string name = animation.name;
    const Animation* playing = current_;
    // Copied first, since the erase and push below may move or destroy what `playing` points to.
    // If the playing animation is itself replaced, the new one goes on from the same position.
    std::string playing_name = playing ? playing->name : std::string{};
    std::erase_if(animations_, [&](const Animation& a) { return a.name == name; });
    animations_.push_back(std::move(animation));
    // The vector may have moved: find the playing animation again.
    current_ = nullptr;
    for (const auto& a : animations_) {
        if (playing && a.name == playing_name) {
            current_ = &a;
        }
    }
}

bool AnimationPlayer::has_animation(std::string_view name) const {
    for (const auto& a : animations_) {
        if (a.name == name) {
            return true;
        }
    }
    return false;
}

void AnimationPlayer::play(std::string_view name) {
    for (const auto& a : animations_) {
        if (a.name == name) {
            current_ = &a;
            position_ = 0.0;
            apply(0.0);
            fire_methods(0.0, 0.0, true);
            set_process(true);
            return;
        }
    }
}

void AnimationPlayer::stop() {
    current_ = nullptr;
    set_process(false);
}

void AnimationPlayer::apply(double time) {
    for (const auto& track : current_->tracks) {
        if (track.keys.empty()) {
            continue;
        }
        const auto& keys = track.keys;
        double value = keys.back().value;
        if (time <= keys.front().time) {
            value = keys.front().value;
        } else {
            for (size_t i = 1; i < keys.size(); ++i) {
                if (time <= keys[i].time) {
                    // Keys (0, 0) and (2, 10) at time 0.5 give t = 0.25 and the value 2.5.
                    double span = keys[i].time - keys[i - 1].time;
                    double t = span > 0.0 ? (time - keys[i - 1].time) / span : 1.0;
                    value = lerp(keys[i - 1].value, keys[i].value, t);
                    break;
                }
            }
        }
        track.set(value);
    }
}

void AnimationPlayer::fire_methods(double from, double to, bool include_from) {
    const Animation* playing = current_;
    for (const auto& m : playing->methods) {
        // Leaving out `from` keeps a key on the border of two steps from firing twice: with steps
        // 0 to 0.5 and 0.5 to 1, a key at 0.5 fires in the first only.
        bool due =
            include_from ? (m.time >= from && m.time <= to) : (m.time > from && m.time <= to);
        if (due) {
            m.call();
            if (current_ != playing) {
                return;  // the call switched or stopped the animation
            }
        }
    }
}

void AnimationPlayer::_process(double delta) {
    if (!current_) {
        set_process(false);
        return;
    }
    const Animation* playing = current_;
    double before = position_;
    position_ += delta;
    if (position_ >= playing->length - 1e-9) {
        if (playing->loop && playing->length > 0.0) {
            fire_methods(before, playing->length, false);
            if (current_ != playing) {
                return;
            }
            // In a loop of 1 s, a step of 0.3 from 0.9 has fired the keys up to 1; it lands on 0.2
            // and fires those from 0 to 0.2, with 0 itself included.
            position_ = std::fmod(position_, playing->length);
            fire_methods(0.0, position_, true);
            if (current_ == playing) {
                apply(position_);
            }
            return;
        }
        position_ = playing->length;
        apply(position_);
        fire_methods(before, position_, false);
        if (current_ == playing) {
            std::string name = playing->name;
            // Cleared before the signal, so a listener can call play() without being undone here.
            current_ = nullptr;
            set_process(false);
            animation_finished.emit(name);
        }
        return;
    }
    apply(position_);
    fire_methods(before, position_, false);
}

}  // namespace gleam
