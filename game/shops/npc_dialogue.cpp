/*
 * Shows the active shopkeeper's portrait and types out one line at a time in a speech bubble. The
 * public dialogue methods pick a kind of line, say looks it up for active_npc, and speak stores it
 * and starts the animation that calls reveal with a growing ratio. initialize_npc switches
 * shopkeeper and greets, so it must come before lines meant for that shopkeeper. On entry the box
 * slides down from above the canvas and greets as the blacksmith.
 */
#include "game/shops/npc_dialogue.h"

#include <cmath>

#include "engine/canvas/animation_player.h"
#include "engine/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/art/shop_art.h"
#include "game/shops/shopkeeper_portrait.h"

namespace gleam {
namespace {

constexpr Rect2 kPortraitFrame{{24.0, 24.0}, {172.0, 172.0}};
constexpr Rect2 kBubble{{208.0, 20.0}, {808.0, 180.0}};
constexpr double kPortraitScale = 5.0;
constexpr double kSlideTime = 0.5;

}  // namespace

NpcDialogue::NpcDialogue() : CampShopDialogue("NpcDialogue") {
    // Starts at (21, -804); with a height of 220 the box is wholly above the canvas.
    set_rect({kRect.position - kSlide, kRect.size});
    set_mouse_filter(MouseFilter::Stop);
    backdrop_ = add_backdrop(*this, "Backdrop", {{0.0, 0.0}, kRect.size}, {});

    BoxStyle frame_look;
    frame_look.fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.96f);
    frame_look.border = pal::GOLD_DARK;
    frame_look.highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    frame_look.border_width = 5.0;
    frame_look.shadow = 0.0;
    auto* frame = add_backdrop(*this, "NPC", kPortraitFrame, frame_look);
    portrait_ = frame->add_child(std::make_unique<ShopkeeperPortrait>());
    portrait_->set_position(kPortraitFrame.size * 0.5);
    portrait_->set_scale({kPortraitScale, kPortraitScale});

    bubble_ = add_backdrop(*this, "Dialogue", kBubble, {});
    label_ = bubble_->make_child<Label>("Label");
    // kLineRect is measured from the dialogue box, but the label is a child of the bubble, so the
    // bubble's offset is taken off: (236, 32) becomes (28, 12).
    label_->set_rect({kLineRect.position - kBubble.position, kLineRect.size});
    label_->set_font_size(kLineFontSize);
    label_->set_color(pal::OUTLINE);
    label_->set_shadow(false);
    label_->set_autowrap(true);
    label_->set_align(HAlign::Left, VAlign::Center);

    speaking_ = bubble_->make_child<AnimationPlayer>("AnimationPlayer");
    Animation begin;
    begin.name = "beginDialogue";
    begin.length = kRevealTime;
    // Drives the ratio from 0 to 1 over kRevealTime, so long and short lines both take 0.8
    // seconds.
    begin.track([this](double r) { reveal(r); }, {{0.0, 0.0}, {kRevealTime, 1.0}});
    speaking_->add_animation(std::move(begin));
}

void NpcDialogue::_enter_tree() {
    backdrop_->set_texture(world().image("SHOP_FRAME"), kShopFrameSlice);
    bubble_->set_texture(world().image("SPEECH_BUBBLE"), kSpeechBubbleSlice);
}

void NpcDialogue::_ready() {
    // Kept before the slide moves the box, because the shop's closing slide returns to this point.
    // Adding kSlide gives the resting place, (20, 206).
    startingPos = position();
    Tween* slide = create_tween();
    slide
        ->tween_property<Vec2>([this] { return position(); }, [this](Vec2 p) { set_position(p); },
                               startingPos + kSlide, kSlideTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // Must come before initialize_npc, which reads the greeting chosen here.
    select_greetings();
    initialize_npc(NPCS::BLACKSMITH);
}

void NpcDialogue::select_greetings() {
    for (const Shopkeeper& row : shopkeepers()) {
        // One draw per shopkeeper, stored by NPCS value, so going back to a tab repeats the same
        // greeting until this runs again.
        greetings[static_cast<size_t>(row.npc)] = greeting_choice(world().random().randf());
    }
}

void NpcDialogue::show_portrait() {
    portrait_->show_shopkeeper(active_npc);
}

// A locked shop gets its fixed locked line in place of the drawn greeting.
void NpcDialogue::initialize_npc(NPCS npc, bool locked) {
    active_npc = npc;
    if (locked) {
        locked_greetings();
        return;
    }
    show_portrait();
    speak(greeting(npc, greetings[static_cast<size_t>(npc)]));
}

void NpcDialogue::locked_greetings() {
    show_portrait();
    say(ShopLine::locked_greeting);
}

void NpcDialogue::dialogue_not_enough_gold() {
    say(ShopLine::not_enough_gold);
}

void NpcDialogue::dialogue_successful_purchase() {
    say(ShopLine::successful_purchase);
}

void NpcDialogue::architect_error_dialogues(int64_t id) {
    // Only the architect has these lines; with another shopkeeper active the call does nothing.
    if (active_npc == NPCS::ARCHITECT) {
        speak(architect_error_line(id));
    }
}

void NpcDialogue::dialogue_not_enough_resources() {
    say(ShopLine::not_enough_resources);
}

void NpcDialogue::dialogue_need_key_item() {
    say(ShopLine::need_key_item);
}

void NpcDialogue::dialogue_no_stock() {
    say(ShopLine::no_stock);
}

void NpcDialogue::dialogue_first_restriction_removed() {
    say(ShopLine::first_restriction_removed);
}

void NpcDialogue::dialogue_second_restriction_removed() {
    say(ShopLine::second_restriction_removed);
}

void NpcDialogue::build_shop_appreciation() {
    say(ShopLine::shop_built);
}

void NpcDialogue::say(ShopLine kind) {
    std::string_view text = shopkeeper_line(active_npc, kind);
    if (!text.empty()) {
        speak(text);
    }
}

void NpcDialogue::speak(std::string_view text) {
    line_ = std::string(text);
    // Blanks the old text at once, before the animation's first step. line_ is set first because
    // reveal cuts its text from it.
    reveal(0.0);
    speaking_->play("beginDialogue");
}

void NpcDialogue::reveal(double ratio) {
    // Lines are plain ASCII, so any prefix is whole characters.
    auto shown = static_cast<size_t>(std::lround(ratio * static_cast<double>(line_.size())));
    // At ratio 0.5 a line of 40 characters shows 20. The min keeps the count within the line if
    // the ratio passes 1.
    label_->set_text(line_.substr(0, std::min(shown, line_.size())));
}

}  // namespace gleam
