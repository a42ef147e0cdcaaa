#pragma once

#include <cstdint>
#include <string>

namespace gleam {

// What the record tells the screens when one of its operations wants a toast. The record knows
// nothing of the UI; the game root links its live record to the toast queue.
struct RecordNotifier {
    virtual ~RecordNotifier() = default;
    // A toast with a name and a quantity; a quantity of 0 or less shows the bare name.
    virtual void notification(const std::string& name, int64_t qty) = 0;
    // The "Achievement unlocked!" toast. The record has already set has_rewards_to_collect.
    virtual void achievement_unlocked() = 0;
};

// A non-owning link from one live record to its notifier. The link belongs to that record
// object, not to its value: a copied record starts unlinked, a record assigned a new value keeps
// the link it had, and links never make two records differ. So the backup copy and a record
// loaded over the live one never send toasts to the wrong place, and the save never sees the
// link.
class NotifierLink {
  public:
    NotifierLink() = default;
    explicit NotifierLink(RecordNotifier* target) : target_(target) {}
    NotifierLink(const NotifierLink&) noexcept {}
    NotifierLink& operator=(const NotifierLink&) noexcept { return *this; }
    NotifierLink& operator=(RecordNotifier* target) noexcept {
        target_ = target;
        return *this;
    }

    RecordNotifier* get() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }

    bool operator==(const NotifierLink&) const { return true; }

  private:
    RecordNotifier* target_ = nullptr;
};

}  // namespace gleam
