/*
 * Describes animations as data and declares their player. An Animation is built by chaining
 * track() and call_at(), then handed to add_animation, which files it under its name; play() picks
 * it by that name, and animation_finished carries the name when one that does not loop reaches its
 * end.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace gleam {

// A named animation: property keys interpolated linearly, and method calls at given times.
struct Animation {
    struct Key {
        double time = 0.0;
        double value = 0.0;
    };
    struct Track {
        // Called with each new value while `keys` has entries, so it must then hold a function:
        // calling an empty one throws.
        std::function<void(double)> set;
        std::vector<Key> keys;  // in time order
    };
    struct MethodKey {
        double time = 0.0;
        std::function<void()> call;
    };

    std::string name;
    double length = 1.0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<MethodKey> methods;

    Animation& track(std::function<void(double)> set, std::vector<Key> keys) {
        tracks.push_back({std::move(set), std::move(keys)});
        return *this;
    }
    Animation& call_at(double time, std::function<void()> fn) {
        methods.push_back({time, std::move(fn)});
        return *this;
    }
};

class AnimationPlayer : public Node {
  public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}
    std::string_view type_name() const override { return "AnimationPlayer"; }

    void add_animation(Animation animation);
    bool has_animation(std::string_view name) const;
    // Starts from the beginning (also when it is already playing).
    void play(std::string_view name);
    void stop();
    bool is_playing() const { return current_ != nullptr; }
    std::string current_animation() const { return current_ ? current_->name : std::string{}; }
    double position() const { return position_; }

    Signal<std::string> animation_finished;

  protected:
    void _process(double delta) override;

  private:
    void apply(double time);
    void fire_methods(double from, double to, bool include_from);

    std::vector<Animation> animations_;
    // Points into animations_, so a change to that vector must set it again; null means nothing
    // plays.
    const Animation* current_ = nullptr;
    double position_ = 0.0;
};

}  // namespace gleam
