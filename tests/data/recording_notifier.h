#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/data/player_data.h"

namespace gleam::testing {

// One toast the record asked for. An achievement toast has no name of its own; it remembers
// whether the record had already marked the reward as waiting when it asked.
struct RecordedToast {
    bool achievement = false;
    std::string name;
    int64_t qty = 0;
    bool rewards_waiting = false;
    bool operator==(const RecordedToast&) const = default;
};

inline RecordedToast toast(std::string name, int64_t qty) {
    return {false, std::move(name), qty, false};
}

inline RecordedToast achievement_toast() {
    return {true, "", 0, true};
}

inline std::ostream& operator<<(std::ostream& out, const RecordedToast& t) {
    if (t.achievement) {
        return out << "{achievement, rewards waiting: " << t.rewards_waiting << "}";
    }
    return out << "{\"" << t.name << "\", " << t.qty << "}";
}

// Links itself to a record and keeps every toast in the order asked.
class RecordingNotifier : public RecordNotifier {
  public:
    explicit RecordingNotifier(PlayerData& record) : record_(record) { record.notifier = this; }

    void notification(const std::string& name, int64_t qty) override {
        toasts.push_back(toast(name, qty));
    }
    void achievement_unlocked() override {
        toasts.push_back({true, "", 0, record_.has_rewards_to_collect});
    }

    std::vector<RecordedToast> toasts;

  private:
    PlayerData& record_;
};

}  // namespace gleam::testing
