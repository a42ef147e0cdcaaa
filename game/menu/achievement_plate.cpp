/*
 * Lays out one achievement as a fixed-size plate with a trophy, title, date, description and
 * reward. The constructor copies what it needs from the entry into labels and keeps only the
 * achieved flag, so a plate doesn't follow later changes to the record. Textures wait for
 * _enter_tree(), which uses the flag to choose between the lit and the dark pictures.
 */
#include "game/menu/achievement_plate.h"

#include "engine/ui/builders.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/art/settings_art.h"
#include "game/core/list_rows.h"

namespace gleam {

namespace {

// The trophy ends at 26 + 96 = 122, so the text starts 28 to the right of it and runs from 150 to
// 970.
constexpr double kTextLeft = 150.0;
constexpr double kTextWidth = 820.0;

}  // namespace

AchievementPlate::AchievementPlate(const std::string& key, const AchievementEntry& entry)
    : TextureRect(row_node_name(key)), achieved_(entry.achieved) {
    set_size(kAchievementPlateSize);
    // Set along with the size so that the list container, which arranges its children, keeps the
    // full plate height.
    set_custom_minimum_size(kAchievementPlateSize);
    set_stretch(Stretch::KeepCentered);
    set_mouse_filter(MouseFilter::Pass);

    // Created without a texture; _enter_tree() supplies it.
    icon_ = add_picture(*this, "TrophyIcon",
                        {{26.0, (kAchievementPlateSize.y - 96.0) / 2.0}, {96.0, 96.0}}, nullptr,
                        Stretch::Scale);

    const Color title_color = achieved_ ? pal::GOLD_LIGHT : pal::STONE_LIGHT;
    const Color text_color = achieved_ ? pal::WHITE : pal::METAL;
    // The date (MM/DD/YYYY) takes the title row's right end; the title the rest, and a long
    // one is set smaller rather than run into the date.
    constexpr double kDateWidth = 170.0;
    constexpr double kGap = 16.0;
    // The title gets 820 - 170 - 16 = 634 and ends at 784. The date begins at 800, so the gap of
    // 16 lies between them.
    Label* title = add_label(*this, "TitleLabel", achievement_title(key),
                             {{kTextLeft, 14.0}, {kTextWidth - kDateWidth - kGap, 48.0}},
                             {.size = 36, .color = title_color, .bold = true});
    title->set_shrink_to_fit(true);
    add_label(*this, "DateLabel", entry.date_unlocked,
              {{kTextLeft + kTextWidth - kDateWidth, 14.0}, {kDateWidth, 48.0}},
              {.size = 28, .color = text_color, .align = HAlign::Right});
    Label* description = add_label(*this, "DescriptionLabel", entry.description,
                                   {{kTextLeft, 66.0}, {kTextWidth, 124.0}},
                                   {.size = 32, .color = text_color, .v_align = VAlign::Top});
    // The description may wrap within its 124 units of height, from 66 to 190, and has to stay
    // clear of the reward line at 194.
    description->set_autowrap(true);
    description->set_shrink_to_fit(true);
    Label* reward = add_label(*this, "RewardLabel", "Reward: " + reward_text(entry.reward),
                              {{kTextLeft, 194.0}, {kTextWidth, 36.0}},
                              {.size = 28, .color = achieved_ ? pal::GOLD : pal::STONE_LIGHT});
    reward->set_shrink_to_fit(true);
}

// Images come from the world, which the plate reaches through the tree, so they can't be set in
// the constructor.
void AchievementPlate::_enter_tree() {
    World& w = world();
    set_texture(w.image(achieved_ ? "ACHIEVEMENT_PLATE_UNLOCKED" : "ACHIEVEMENT_PLATE_LOCKED"));
    icon_->set_texture(w.image(achieved_ ? "TROPHY_ICON" : "TROPHY_ICON_DARK"));
}

}  // namespace gleam
