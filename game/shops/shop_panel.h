#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/camp/camp_shop_scenes.h"
#include "game/data/item_catalogue_entries.h"
#include "game/shops/shopkeepers.h"

namespace gleam {

class BlacksmithBuyPanels;
class Button;
class Label;
class NpcDialogue;
class Panel;
struct PlayerData;

// The camp shop: a title, the five shopkeepers' tabs, an exit button and one page at a time,
// the blacksmith's own page or another shopkeeper's page (or its locked page) in `activePanel`.
// It slides down over the Camp when it enters the tree and covers the Camp's navigation.
class UpgradeShopPanel : public CampShop {
  public:
    static constexpr double kOpenTime = 0.5;
    static constexpr double kCloseTime = 0.35;

    UpgradeShopPanel();
    ~UpgradeShopPanel() override;
    std::string_view type_name() const override { return "UpgradeShopPanel"; }

    void setup(MasterNode* root, TapManager* tapper, BaseButton* shop_button,
               CampShopDialogue* dialogue) override;

    void set_title(std::string title = "Blacksmith");
    void spawn_blacksmith_ui();
    // The shopkeeper's page: the blacksmith's own, or the row's page (its locked page while
    // the shop is not built).
    void spawn_shopkeeper_ui(NPCS npc);
    void closeShop();
    void toggleTools(bool on = true);
    void ui_setup();

    // Every purchase runs its rule on the record here, and the wallet then shows what is left.
    template <class Rule>
    auto purchase(Rule&& rule) {
        auto result = rule(record());
        show_tapper_balance();
        return result;
    }
    void save_game();

    // The merchant's and the alchemist's sales: a checked rule on the record, a save when it
    // went through, and the shopkeeper's line either way. Each reports whether it went through.
    bool buy_potion(const PotionEntry& data);
    bool buy_ingredient(const IngredientEntry& data);
    bool buy_gleamore(const GleamoreEntry& data);
    bool upgrade_backpack();
    int64_t get_backpack_upgrade_price() const;
    bool craft_potion(const PotionEntry& data, bool double_chance_gained = false);

    PlayerData& record() const;
    MasterNode* root() const { return master; }
    // The tapper and the dialogue box while they live, else null.
    TapManager* tapper() const;
    NpcDialogue* dialogue() const;
    BlacksmithBuyPanels* blacksmith() const { return blacksmith_; }

    MasterNode* master = nullptr;
    TapManager* parent = nullptr;
    BaseButton* shopButton = nullptr;
    NpcDialogue* npcRef = nullptr;
    NPCS active_npc = NPCS::BLACKSMITH;
    Control* activePanel = nullptr;

  protected:
    void _ready() override;

  private:
    void build_title();
    void build_tabs();
    void build_covers();
    void spawn_page_ui(const Shopkeeper& row);
    void free_active_panel();
    void refresh_tabs();
    void show_tapper_balance();

    Panel* inner_ = nullptr;
    Label* title_ = nullptr;
    BlacksmithBuyPanels* blacksmith_ = nullptr;
    // By NPCS.
    std::vector<Button*> tabs_;
    std::vector<Control*> tab_locks_;
    std::array<Control*, 3> covers_{};
    std::weak_ptr<void> tapper_life_;
    std::weak_ptr<void> dialogue_life_;
    std::weak_ptr<void> button_life_;
    std::weak_ptr<void> panel_life_;
    bool closing_ = false;
};

}  // namespace gleam
