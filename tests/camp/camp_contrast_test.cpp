#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/draw/canvas_drawer.h"
#include "engine/png.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/shops/shop_layout.h"
#include "tests/camp/camp_fixture.h"
#include "tests/core/contrast.h"
#include "tests/platform/headless_sdl.h"

namespace gleam::testing {
namespace {

// The accessibility guideline's minimum for ordinary text.
constexpr double kReadable = 4.5;

class CampContrastTest : public CampFixture {
  protected:
    void SetUp() override {
        CampFixture::SetUp();
        platform_ = make_headless_sdl();
        ASSERT_NE(platform_, nullptr);
        h_.world().set_fonts(platform_->fonts());
    }
    Image draw() {
        CanvasDrawer drawer(platform_->renderer(), platform_->fonts());
        drawer.draw(h_.tree(), RenderTarget::Canvas, 0.0);
        return platform_->renderer().read_canvas();
    }
    // With GLEAMORE_SHOTS set, the screen measured is kept for a person to look at.
    void keep(const std::string& name) {
        if (const char* folder = std::getenv("GLEAMORE_SHOTS")) {
            write_png(std::string(folder) + "/" + name + ".png", draw());
        }
    }
    double contrast_of(const std::string& path) {
        auto* label = tapper_->find_as<Label>(path);
        EXPECT_NE(label, nullptr) << path;
        return label ? label_contrast(*label, [this] { return draw(); }) : 0.0;
    }

    std::unique_ptr<SdlPlatform> platform_;
};

TEST(ContrastRatio, MatchesTheGuidelinesEnds) {
    EXPECT_NEAR(contrast_ratio({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio({0.3f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.2f, 1}), 1.0, 1e-9);
}

// The button row's captions stand on the caves (gold) and on the light fields (experience).
TEST_F(CampContrastTest, TheButtonRowsCaptionsReadInBothModes) {
    start_camp();
    tapper_->_on_toggle_auto_gain_pressed();
    h_.step(90);  // past the screen's fade-in
    const char* captions[] = {"ShopsButtonCaption", "InventoryButtonCaption",
                              "AutoClickerButtonCaption", "GrindButtonCaption"};
    for (bool fields : {false, true}) {
        if (fields) {
            tapper_->_on_toggle_exp_button_pressed();
            h_.step(30);
        }
        keep(fields ? "camp_contrast_fields" : "camp_contrast_caves");
        for (const char* caption : captions) {
            EXPECT_GE(contrast_of(caption), kReadable)
                << caption << (fields ? " on the fields" : " in the caves");
        }
    }
    EXPECT_EQ(tapper_->find_as<Label>("AutoClickerButtonCaption")->text(), "Auto: Off");
}

// The measure itself: the old grey "Auto: Off" straight on the fields, the screenshot's
// complaint, is found unreadable.
TEST_F(CampContrastTest, TheOldGreyCaptionOnTheFieldsIsFoundUnreadable) {
    start_camp();
    tapper_->_on_toggle_auto_gain_pressed();
    tapper_->_on_toggle_exp_button_pressed();
    h_.step(30);
    auto* caption = tapper_->find_as<Label>("AutoClickerButtonCaption");
    caption->set_color({0.75f, 0.7f, 0.7f, 1.0f});
    tapper_->find_as<CanvasItem>("AutoClickerButtonCaptionPlate")->hide();
    const double ratio = contrast_of("AutoClickerButtonCaption");
    EXPECT_GT(ratio, 0.0) << "the glyphs were found";
    EXPECT_LT(ratio, kReadable);
}

// A price the player cannot pay yet sits on a disabled button: muted, but still readable.
TEST_F(CampContrastTest, ADisabledPriceButtonStillReads) {
    start_camp();
    h_.step(90);
    auto* price = root_->UI_TOP_LAYER->make_child<Button>("Price", ": 50.00");
    price->set_rect({{300.0, 600.0}, {336.0, 96.0}});
    price->style() = shop_layout::price_button_style();
    price->set_font_size(38);
    for (bool disabled : {false, true}) {
        price->set_disabled(disabled);
        price->set_text(": 50.00");
        const Image with = draw();
        price->set_text("");
        const Image without = draw();
        EXPECT_GE(changed_pixels_contrast(with, without, price->global_rect()), kReadable)
            << (disabled ? "disabled" : "enabled");
    }
}

}  // namespace
}  // namespace gleam::testing
