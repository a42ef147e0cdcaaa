#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/core/numberize.h"
#include "game/data/player_data.h"
#include "game/menu/held_wipe.h"

namespace gleam {

class Button;
class Label;
class MasterNode;
class Panel;
class Timer;

// The settings' save actions: going back to an earlier day's copy, exporting the record as a
// line of text and importing one. A restore or an import is checked in full before it is offered,
// shown with the figures a player knows their game by, and applied only after the same
// press-and-hold as deleting the data, in one step, keeping the record it replaces as today's
// history copy.
class SaveTransferNode : public Group {
  public:
    static constexpr const char* kHoldHint = "(To go ahead, press and hold for 3 seconds.)";

    SaveTransferNode();
    std::string_view type_name() const override { return "SaveTransferNode"; }

    // Before it is shown. `back` shows the settings again.
    void setup(MasterNode* master, std::function<void()> back);

    void open_history();
    void export_save();
    void import_save();

    // The record waiting for the held confirmation, if any.
    const std::optional<PlayerData>& pending() const { return pending_; }

  protected:
    void _process(double delta) override;

  private:
    NumberNotation notation() const;
    void build_history_panel();
    void build_confirm_panel();
    void build_message_panel();
    void show_only(Panel* panel);
    void close();
    void choose_day(const std::filesystem::path& file, const std::string& day);
    void offer(PlayerData record, const std::string& question);
    void tell(const std::string& message);
    void on_yes_down();
    void on_yes_up();
    void on_hold_complete();

    MasterNode* master_ = nullptr;
    std::function<void()> back_;
    Panel* history_panel_ = nullptr;
    Control* day_list_ = nullptr;
    Label* history_empty_ = nullptr;
    Panel* confirm_panel_ = nullptr;
    Label* confirm_label_ = nullptr;
    Button* yes_button_ = nullptr;
    Button* no_button_ = nullptr;
    Timer* yes_timer_ = nullptr;
    Panel* message_panel_ = nullptr;
    Label* message_label_ = nullptr;

    std::optional<PlayerData> pending_;
    HeldWipe held_{"SaveWipe"};
};

// "Levels 21, Gold 4.32K, Expeditions 3".
std::string record_figures_text(const PlayerData& record,
                                NumberNotation notation = NumberNotation::suffixes);

}  // namespace gleam
