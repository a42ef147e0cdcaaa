#pragma once

#include "engine/ui/panel.h"

namespace gleam {

class VBoxContainer;
struct PlayerData;

// The statistics panel: a scrolling list of the record's lifetime counters and tool levels. It
// shows what the record held when it was last asked to, and does not follow the record while open.
class PlayerStatsNode : public Panel {
  public:
    PlayerStatsNode();
    std::string_view type_name() const override { return "PlayerStatsNode"; }

    void update_stats_panel(const PlayerData& record);
    VBoxContainer* list() const { return list_; }

  private:
    VBoxContainer* list_ = nullptr;
};

}  // namespace gleam
