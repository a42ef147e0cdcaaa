#pragma once

#include <string>

#include "engine/ui/texture_rect.h"
#include "game/data/achievement_records.h"

namespace gleam {

// One achievement of the trophy list: its trophy (lit once unlocked), title, unlock date,
// description and reward on a plate. It only shows; drags pass through to the list.
class AchievementPlate : public TextureRect {
  public:
    AchievementPlate(const std::string& key, const AchievementEntry& entry);
    std::string_view type_name() const override { return "AchievementPlate"; }

  protected:
    void _enter_tree() override;

  private:
    bool achieved_;
    TextureRect* icon_ = nullptr;
};

}  // namespace gleam
