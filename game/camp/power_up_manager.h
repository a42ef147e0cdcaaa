#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class AnimationPlayer;
class Label;
class TextureRect;
class Timer;

// The icon of a running bonus: its picture and the seconds left, counting down once a second.
// At zero it tells the tapper once, stops counting and shrinks away, then asks its column to
// remove it.
class PowerUpUIController : public Group {
  public:
    using TypeFn = std::function<void(const std::string&)>;
    static constexpr double kSize = 96.0;

    PowerUpUIController();
    std::string_view type_name() const override { return "PowerUpUIController"; }

    // Before adding.
    void setup(int64_t seconds, TypeFn delete_callable, TypeFn time_up_callable, std::string type);
    // Lengthens the bonus; true when its time had already run out, so its effect is gone and
    // has to be started again.
    bool add_time(int64_t secs);
    void set_texture(std::string picture = "LUCK_ICON");
    int64_t get_total_time() const { return total_time_; }
    const std::string& get_pup_type() const { return pup_type_; }
    int64_t count() const { return count_; }
    bool expired() const { return count_ <= 0; }
    void delete_me();

    Label* label() const { return label_; }
    Timer* timer() const { return timer_; }

  protected:
    void _enter_tree() override;
    void _ready() override;

  private:
    void tick();
    void refresh_label();

    int64_t count_ = 0;
    int64_t total_time_ = 0;
    std::string pup_type_;
    std::string picture_ = "LUCK_ICON";
    TypeFn delete_callable_;
    TypeFn time_up_callable_;
    TextureRect* badge_ = nullptr;
    TextureRect* picture_rect_ = nullptr;
    Label* label_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* timer_ = nullptr;
};

// The column of running bonuses on the tapper, one icon per type, stacked downward in the order
// they started.
class PowerUpManager : public Group {
  public:
    static constexpr double Y_POS_ADJUSTMENT = 100.0;

    struct Entry {
        int64_t time = 0;
        PowerUpUIController* ref = nullptr;
    };

    PowerUpManager();
    std::string_view type_name() const override { return "PowerUpManager"; }

    void add_to_list(std::unique_ptr<PowerUpUIController> icon, const std::string& type);
    bool check_list_for_type(const std::string& type) const;
    // The listed icon's add_time; true when that icon had run out.
    bool add_time_to_ui_by_key(const std::string& type, int64_t secs);
    // Removes the type's icon; the icons below it move up into the gap.
    void delete_by_type(const std::string& type);

    PowerUpUIController* icon(const std::string& type) const;
    const std::map<std::string, Entry>& power_ups() const { return power_ups_; }

  private:
    std::map<std::string, Entry> power_ups_;
};

}  // namespace gleam
