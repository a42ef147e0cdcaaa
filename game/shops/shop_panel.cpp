/*
 * Runs the camp shop: its sliding panel, the shopkeeper tabs and the page on show. A tab press
 * goes to spawn_shopkeeper_ui, which shows either the blacksmith's permanent page or a fresh page
 * that replaces activePanel. Pages work on the player's record through the shell, which also saves
 * the game. setup has to run before the shop enters the tree, since _ready reads the record. The
 * tapper, shop button and dialogue box belong to others and may go first, so each is paired with a
 * weak life token that is checked before use.
 */
#include "game/shops/shop_panel.h"

#include "engine/canvas/sprite.h"
#include "engine/tween.h"
#include "engine/ui/base_button.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/shop_art.h"
#include "game/camp/camp_layout.h"
#include "game/camp/tap_manager.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/shops/blacksmith_buy_panels.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_locked_panel.h"
#include "game/shops/shop_unlock_rules.h"

namespace gleam {
namespace {

constexpr double kTabPortraitScale = 3.0;
constexpr Rect2 kTabLock{{138.0, 6.0}, {48.0, 48.0}};

BoxStyle tab_style(bool active) {
    BoxStyle style = shop_layout::row_style();
    style.fill = active ? pal::with_alpha(pal::UI_PANEL_LIGHT, 0.98f)
                        : pal::with_alpha(pal::UI_PANEL_DARK, 0.95f);
    style.border = active ? pal::GOLD : pal::OUTLINE;
    return style;
}

}  // namespace

UpgradeShopPanel::UpgradeShopPanel() : CampShop("ShopPanel") {
    set_rect({{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}});
    inner_ = make_child<Panel>("UpgradeShopPanel");
    // Starts at y -1300; with a height of 1284 its lower edge is at -16, just off the canvas.
    inner_->set_rect({{shop_layout::kInnerPanel.position.x, shop_layout::kInnerPanelHiddenY},
                      shop_layout::kInnerPanel.size});
    inner_->set_mouse_filter(MouseFilter::Stop);
    build_title();
    build_tabs();
    // Made once and only shown or hidden afterwards, unlike the other pages, which are built anew
    // on each visit.
    blacksmith_ = inner_->add_child(std::make_unique<BlacksmithBuyPanels>(*this));
    build_covers();
}

UpgradeShopPanel::~UpgradeShopPanel() = default;

void UpgradeShopPanel::build_title() {
    auto* strip =
        add_group(*inner_, "shopTitle", {{0.0, 0.0}, {shop_layout::kInnerPanel.size.x, 110.0}});
    title_ = strip->make_child<Label>("Label");
    title_->set_rect(shop_layout::kTitle);
    title_->set_font_size(60);
    title_->set_bold(true);
    title_->set_color(pal::GOLD_LIGHT);
    title_->set_align(HAlign::Center);
    auto* exit = strip->make_child<TextureButton>("ExitButton");
    exit->close_on_escape();
    exit->set_rect(shop_layout::kExitButton);
    exit->set_ignore_texture_size(true);
    exit->pressed.connect(this, [this] { closeShop(); });
}

// Tabs are appended in the order of shopkeepers(), but _ready and refresh_tabs find them by NPCS
// value, so the rows must stay in enum order.
void UpgradeShopPanel::build_tabs() {
    auto* selection = add_group(*inner_, "selectionPanel", shop_layout::kSelection);
    for (const Shopkeeper& row : shopkeepers()) {
        const NPCS npc = row.npc;
        size_t i = static_cast<size_t>(npc);
        auto* tab = selection->make_child<Button>(std::string(row.title) + "Btn");
        tab->set_rect(
            {{(shop_layout::kTabSize.x + shop_layout::kTabGap) * static_cast<double>(i), 0.0},
             shop_layout::kTabSize});
        auto* face = tab->make_child<Sprite2D>("Portrait");
        face->set_position({shop_layout::kTabSize.x / 2.0, 50.0});
        face->set_scale({kTabPortraitScale, kTabPortraitScale});
        auto* name = tab->make_child<Label>("Name", std::string(row.title));
        name->set_rect({{0.0, 94.0}, {shop_layout::kTabSize.x, 38.0}});
        name->set_font_size(28);
        name->set_bold(true);
        name->set_align(HAlign::Center);
        auto* lock = add_picture(*tab, "Lock", kTabLock);
        lock->hide();
        tabs_.push_back(tab);
        tab_locks_.push_back(lock);
        tab->pressed.connect(this, [this, npc, tab] {
            sfx_of(*this).play_button_pressed(tab);
            spawn_shopkeeper_ui(npc);
        });
    }
}

// Dims three of the Camp's buttons and takes their presses while the shop is open. The covers are
// children of the shop, not of inner_, so they stay in place while the panel slides.
void UpgradeShopPanel::build_covers() {
    const std::array<std::pair<const char*, Vec2>, 3> covers{{
        {"CmDisabledButton", camp_layout::kChallengeButtonAt},
        {"HomeDisabledButton", camp_layout::kHomeButtonAt},
        {"ExpeditionDisabledButton", camp_layout::kExpeditionButtonAt},
    }};
    for (size_t i = 0; i < covers.size(); ++i) {
        auto* cover = make_child<ColorRect>(covers[i].first, Color{0.05f, 0.04f, 0.08f, 0.6f});
        cover->set_rect({covers[i].second, camp_layout::kFaceSize});
        cover->set_mouse_filter(MouseFilter::Stop);
        covers_[i] = cover;
    }
}

void UpgradeShopPanel::setup(MasterNode* root, TapManager* tapper, BaseButton* shop_button,
                             CampShopDialogue* dialogue) {
    master = root;
    parent = tapper;
    shopButton = shop_button;
    // A null dialogue or one of another type gives null, and the shop then runs without spoken
    // lines.
    npcRef = dynamic_cast<NpcDialogue*>(dialogue);
    // An empty token counts as expired, so a missing object and one already freed are handled by
    // the same check.
    tapper_life_ = tapper ? tapper->life() : std::weak_ptr<void>{};
    button_life_ = shop_button ? shop_button->life() : std::weak_ptr<void>{};
    dialogue_life_ = npcRef ? npcRef->life() : std::weak_ptr<void>{};
    // Presses go through to the Camp until the shop has slid in.
    set_mouse_filter(MouseFilter::Ignore);
}

void UpgradeShopPanel::_ready() {
    inner_->set_texture(world().image("SHOP_FRAME"), kShopFrameSlice);
    find_as<TextureButton>("UpgradeShopPanel/shopTitle/ExitButton")
        ->set_texture_normal(world().image("CLOSE_ICON"));
    for (const Shopkeeper& row : shopkeepers()) {
        const auto i = static_cast<size_t>(row.npc);
        auto* face = tabs_[i]->find_as<Sprite2D>("Portrait");
        face->set_texture(world().image(row.portrait));
        face->set_frames(kPortraitFrames, 1);
        static_cast<TextureRect*>(tab_locks_[i])->set_texture(world().image("LOCK_ICON"));
    }
    Tween* slide = create_tween();
    slide
        ->tween_property<double>([this] { return inner_->position().y; },
                                 [this](double y) {
                                     // Only y moves; x is read back each step, so the slide leaves
                                     // it alone.
                                     inner_->set_position({inner_->position().x, y});
                                 },
                                 shop_layout::kInnerPanel.position.y, kOpenTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // Set as the slide begins, not at its end, so the shop already takes presses while it moves.
    set_mouse_filter(MouseFilter::Stop);
    set_title();
    ui_setup();
    refresh_tabs();
}

PlayerData& UpgradeShopPanel::record() const {
    return master->player_data;
}

// Ask for the tapper at each use and do not keep the result: it turns null once the tapper is
// gone. dialogue works the same way.
TapManager* UpgradeShopPanel::tapper() const {
    return tapper_life_.expired() ? nullptr : parent;
}

NpcDialogue* UpgradeShopPanel::dialogue() const {
    return dialogue_life_.expired() ? nullptr : npcRef;
}

void UpgradeShopPanel::show_tapper_balance() {
    if (TapManager* t = tapper()) {
        t->after_purchase(CampSession::Purchase::Goods);
    }
}

void UpgradeShopPanel::save_game() {
    master->save_game();
}

void UpgradeShopPanel::set_title(std::string title) {
    title_->set_text(std::move(title));
}

void UpgradeShopPanel::ui_setup() {
    blacksmith_->ui_setup();
}

void UpgradeShopPanel::toggleTools(bool on) {
    blacksmith_->toggleTools(on);
}

void UpgradeShopPanel::free_active_panel() {
    // The page may already have been freed elsewhere, so its token is checked before the pointer
    // is used.
    if (activePanel && !panel_life_.expired()) {
        // Hidden at once, so a press this frame finds only the new page.
        activePanel->hide();
        // Queued, not deleted, because the call can come from the page itself: a locked page's
        // Build button ends up here through its callback, with its own method still running.
        activePanel->queue_free();
    }
    activePanel = nullptr;
}

// Puts the permanent page back and drops the current one. ui_setup runs again because purchases on
// other pages may have changed the record since it was last shown.
void UpgradeShopPanel::spawn_blacksmith_ui() {
    active_npc = NPCS::BLACKSMITH;
    set_title("Blacksmith");
    blacksmith_->show();
    toggleTools(true);
    free_active_panel();
    ui_setup();
    if (NpcDialogue* npc = dialogue()) {
        npc->initialize_npc(NPCS::BLACKSMITH);
    }
    refresh_tabs();
}

void UpgradeShopPanel::spawn_shopkeeper_ui(NPCS npc) {
    const Shopkeeper& row = shopkeeper(npc);
    // A row without a page maker stands for the blacksmith, whose page belongs to the shell.
    if (row.make_page) {
        spawn_page_ui(row);
    } else {
        spawn_blacksmith_ui();
    }
}

// Hides the blacksmith's page, drops the old page, then picks the locked or the real page from the
// record as it is now. That is why calling it again after a build shows the finished shop.
void UpgradeShopPanel::spawn_page_ui(const Shopkeeper& row) {
    const NPCS npc = row.npc;
    active_npc = npc;
    set_title(std::string(row.title));
    blacksmith_->hide();
    toggleTools(false);
    free_active_panel();
    const LockedShop* shop = locked_shop(npc);
    bool locked = shop_is_locked(record(), npc);
    std::unique_ptr<Control> page;
    // Needs the shop's row as well as the lock, since the material and id come from it.
    if (locked && shop) {
        auto locked_page = std::make_unique<ShopLockedPanel>();
        // The callback runs the same choice again for this shopkeeper; once the record counts the
        // shop as built, it leads to make_page.
        locked_page->setup(
            master, shop->material, this, dialogue(), [this, npc] { spawn_shopkeeper_ui(npc); },
            shop->id);
        page = std::move(locked_page);
    } else {
        page = row.make_page({master, this});
    }
    page->set_position(shop_layout::kPageArea.position);
    if (NpcDialogue* box = dialogue()) {
        box->initialize_npc(npc, locked);
    }
    // The page is set up and placed by now, as its _ready relies on what setup stored.
    activePanel = inner_->add_child(std::move(page));
    // Must be taken for every new page; free_active_panel would otherwise judge it by the previous
    // page's token.
    panel_life_ = activePanel->life();
    refresh_tabs();
}

// Reads the locks from the record each time, so the lock picture goes as soon as a built shop's
// page is shown.
void UpgradeShopPanel::refresh_tabs() {
    for (const Shopkeeper& row : shopkeepers()) {
        const auto i = static_cast<size_t>(row.npc);
        tabs_[i]->style() = tab_style(row.npc == active_npc);
        tab_locks_[i]->set_visible(shop_is_locked(record(), row.npc));
    }
}

void UpgradeShopPanel::closeShop() {
    // A second press during the slide would start more tweens and another backup save, so only the
    // first one counts.
    if (closing_) {
        return;
    }
    closing_ = true;
    sfx_of(*this).play_button_pressed(find_as<Control>("UpgradeShopPanel/shopTitle/ExitButton"));
    if (shopButton && !button_life_.expired()) {
        // The Camp's shop button works again at once, without waiting for the slide to end.
        shopButton->set_disabled(false);
    }
    Tween* slide = create_tween();
    slide
        ->tween_property<double>([this] { return inner_->position().y; },
                                 [this](double y) {
                                     inner_->set_position({inner_->position().x, y});
                                 },
                                 shop_layout::kInnerPanelHiddenY, kCloseTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // The shop frees itself only after the panel has left the canvas, so closing stays visible.
    slide->tween_callback([this] { queue_free(); });
    if (NpcDialogue* box = dialogue()) {
        // Created on the box, not the shop, as its steps move the box and its last one frees it.
        // Both slides last kCloseTime.
        Tween* away = box->create_tween();
        away->tween_property<Vec2>([box] { return box->position(); },
                                   [box](Vec2 p) { box->set_position(p); }, box->startingPos,
                                   kCloseTime)
            .set_trans(Trans::Cubic)
            .set_ease(Ease::Out);
        away->tween_callback([box] { box->queue_free(); });
    }
    for (Control* cover : covers_) {
        // The covers take presses on their own, so ignoring the mouse on the shop alone would
        // still leave those Camp buttons blocked during the slide.
        cover->hide();
    }
    set_mouse_filter(MouseFilter::Ignore);
    master->save_backup_game();
}

}  // namespace gleam
