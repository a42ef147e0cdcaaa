/*
 * Shows what a time away earned in a panel that slides in from above the canvas, and pays it when
 * no button asked for the panel. The constructor lays out named, empty rows. The setup call
 * computes the reward, fills those rows by name and settles the payment, while _ready starts the
 * slide and reveals the OK button once it ends. Dismissal through make_panel_disappear runs once:
 * it slides the panel back, frees it, and gives control back to the button and callback that setup
 * received.
 */
#include "game/core/offline_reward_panel.h"

#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/art/palette.h"
#include "game/core/master_node.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"

namespace gleam {

namespace {

constexpr Vec2 kSize{960.0, 1240.0};
// Kept as text because it is pasted into the image tag; it equals the 150.0 height build gives
// each rich row, so an icon fills its row.
constexpr const char* kIconSize = "150";

std::string icon(const char* name) {
    return std::string("[img=") + kIconSize + "]" + name + "[/img]";
}

}  // namespace

OfflineRewardPanel::OfflineRewardPanel() : Panel("OfflineRewardPanel") {
    // Centred at x = (1080 - 960) / 2 = 60, with the top at -1240 so that the bottom edge sits
    // exactly on y = 0, just out of view until _ready slides it down.
    set_rect({{(1080.0 - kSize.x) / 2.0, -kSize.y}, kSize});
    style().fill = pal::with_alpha(pal::UI_PANEL, 0.97f);
    style().border = pal::GOLD_DARK;
    style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    style().border_width = 6.0;
    build();
}

void OfflineRewardPanel::build() {
    // The names given here are the keys fill looks the rows up by, so a rename has to be made in
    // both places.
    auto label = [this](const char* name, double y, double h, int size) {
        auto* l = make_child<Label>(name);
        l->set_rect({{40.0, y}, {kSize.x - 80.0, h}});
        l->set_font_size(size);
        l->set_color(pal::WHITE);
        l->set_align(HAlign::Center);
        return l;
    };
    // No alignment is set on these rows: their centring comes from the [center] tags fill writes
    // into the text.
    auto rich = [this](const char* name, double y) {
        auto* l = make_child<RichTextLabel>(name);
        l->set_rect({{40.0, y}, {kSize.x - 80.0, 150.0}});
        l->set_font_size(54);
        l->set_color(pal::WHITE);
        return l;
    };
    Label* title = label("TitleLabel", 24.0, 80.0, 60);
    title->set_text("Welcome back!");
    title->set_bold(true);
    title->set_color(pal::GOLD_LIGHT);
    label("TimeGone", 104.0, 64.0, 48)->set_color(pal::GOLD_LIGHT);
    label("UpgradeInfo", 176.0, 170.0, 40);
    label("TotalReward", 350.0, 110.0, 44)->set_bold(true);
    rich("RatioLabel", 466.0);
    rich("AvariceBonus", 616.0);
    rich("ExpReward", 766.0);
    rich("GpsReward", 916.0);
    close_ = make_child<Button>("Button", "OK");
    close_->close_on_escape();
    close_->set_rect({{(kSize.x - 360.0) / 2.0, kSize.y - 134.0}, {360.0, 108.0}});
    close_->set_font_size(56);
    close_->hide();
    close_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(close_);
        make_panel_disappear();
    });
}

// The master pointer has to be stored before fill, which reads the number notation from its
// record.
void OfflineRewardPanel::setup(MasterNode* root, const TimeAway& away, BaseButton* button,
                               std::function<void()> callback) {
    master = root;
    offline_button = button;
    // The life token is kept beside the raw pointer because the button may be freed while the
    // panel is open.
    if (button) {
        button_life_ = button->life();
    }
    menu_callable = std::move(callback);
    reward = compute_offline_reward(away, root->player_data);
    fill();
    // Opened from a button, the panel only repeats a reward, so paying here would credit the same
    // time twice. The save follows the payment so that the written record includes it.
    if (!button) {
        pay_offline_reward(reward, root->player_data);
        root->save_game();
    }
}

void OfflineRewardPanel::fill() {
    find_as<Label>("UpgradeInfo")->set_text(reward.upgrade_info);
    find_as<Label>("TotalReward")->set_text(reward.total_reward);
    find_as<Label>("TimeGone")->set_text(reward.time_gone);
    // The two shares always add up to 100: a ratio of 70 reads 70% experience and 30% gold.
    find_as<RichTextLabel>("RatioLabel")
        ->set_text("[center]" + std::to_string(reward.ratio) + "% " + icon("CURRENCY_XP_ICON") +
                   "  /  " + std::to_string(100 - reward.ratio) + "% " +
                   icon("CURRENCY_GOLD_ICON") + "[/center]");
    find_as<RichTextLabel>("AvariceBonus")
        ->set_text("[center]" + icon("AVARICE_ICON") +
                   " Bonus: " + real_to_display_text(reward.avarice_bonus) + "x[/center]");
    find_as<RichTextLabel>("ExpReward")
        ->set_text("[center]" + icon("CURRENCY_XP_ICON") + " reward: " +
                   numberize(reward.experience, number_notation_of(master->player_data)) +
                   "[/center]");
    find_as<RichTextLabel>("GpsReward")
        ->set_text("[center]" + icon("CURRENCY_GOLD_ICON") + " reward: " +
                   numberize(reward.gold, number_notation_of(master->player_data)) + "[/center]");
}

void OfflineRewardPanel::_ready() {
    create_tween()
        ->tween_property<double>([this] { return position().y; },
                                 [this](double y) {
                                     set_position({position().x, y});
                                 },
                                 kShownY, kSlideSeconds)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // A second tween runs beside the slide and waits the same 0.5 seconds, so OK appears when the
    // panel arrives.
    Tween* show = create_tween();
    show->tween_interval(kSlideSeconds);
    show->tween_callback([this] {
        // A dismissal during the slide-in has already hidden the button; without this check it
        // would come back on a leaving panel.
        if (!leaving_) {
            close_->show();
        }
    });
}

void OfflineRewardPanel::make_panel_disappear() {
    // A repeated call must not start a second slide or run the callback again.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    close_->hide();
    Tween* slide = create_tween();
    slide
        ->tween_property<double>([this] { return position().y; },
                                 [this](double y) {
                                     set_position({position().x, y});
                                 },
                                 -kSize.y, kSlideSeconds)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // Queued behind the slide, so the panel is freed only once it is back above the canvas.
    slide->tween_callback([this] { queue_free(); });
    // This and the callback run at once, while the panel is still sliding out.
    if (offline_button && !button_life_.expired()) {
        offline_button->set_disabled(false);
    }
    if (menu_callable) {
        menu_callable();
    }
}

}  // namespace gleam
