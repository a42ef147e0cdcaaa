#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/shops/wizard_rules.h"

namespace gleam {

class Button;
class Label;
class MasterNode;
class RichTextLabel;
class Slider;
class UpgradeShopPanel;
struct PlayerData;

// The wizard's page: the three levels of the reward for time away, and the slider that splits
// that reward between experience and gold.
class WizardPanel : public Group {
  public:
    WizardPanel();
    std::string_view type_name() const override { return "WizardPanel"; }

    // The tapper and the dialogue box are reached through the shell, which knows if they live.
    void setup(MasterNode* root, UpgradeShopPanel* shell);
    void updateCollectionBoost();
    void updateCollectionCapBoost();
    void updateCollectionTimeBoost();
    void update_ratio_components(int64_t experience_share);
    void buyCollectionBoost();
    void buyCapacityBoost();
    void buyCollectionTimeBoost();

    MasterNode* master = nullptr;
    PlayerData* player_data = nullptr;

    Slider* ratio_slider() const { return slider_; }

  protected:
    void _ready() override;

  private:
    struct Row {
        Label* level = nullptr;
        Button* button = nullptr;
        RichTextLabel* cost = nullptr;
        Label* next = nullptr;
    };
    void build_row(OfflineBoost boost, const char* name, const char* about, double y,
                   double height);
    void build_slider(Control& row);
    void update_row(OfflineBoost boost);
    void buy(OfflineBoost boost);

    UpgradeShopPanel* shell_ = nullptr;
    std::array<Row, 3> rows_{};
    Slider* slider_ = nullptr;
    RichTextLabel* ratio_ = nullptr;
};

}  // namespace gleam
