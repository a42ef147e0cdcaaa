#pragma once

#include <string>

#include "engine/ui/panel.h"
#include "game/core/numberize.h"
#include "game/data/expedition_records.h"

namespace gleam {

class MasterNode;
class RichTextLabel;
class Label;
class VBoxContainer;
struct PlayerData;

// The previous expedition's results, read once from the record when the panel opens.
class ExpeditionSummaryV2 : public Panel {
  public:
    ExpeditionSummaryV2();
    std::string_view type_name() const override { return "ExpeditionSummaryV2"; }

    void setup(MasterNode* parent);
    void update_panel();
    void exit_button();

    ExpeditionSummary summary_data;
    // The record whose gates the summary shows; set by setup().
    const PlayerData* record = nullptr;

  protected:
    void _ready() override;

  private:
    void build();
    RichTextLabel* add_rich(const std::string& name, Rect2 rect);
    Label* add_plain(const std::string& name, Rect2 rect, int font_size);
};

// The summary's own abbreviation: one decimal, with K, M, B, T or Q from a thousand on (or the
// player's other notation).
std::string summary_number(double amount, NumberNotation notation = NumberNotation::suffixes);

}  // namespace gleam
