#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gleam {

// Which help page is shown, 0 (the intro) to 8 (the credits). It lives as long as the main menu,
// so closing and reopening the help panel comes back to the same page.
struct HelpPaging {
    static constexpr int total_pages = 9;
    int current_page = 0;

    bool can_go_back() const { return current_page > 0; }
    bool can_go_forward() const { return current_page < total_pages - 1; }
    void last_page();
    void next_page();
    // "1 / 9" on the intro, "9 / 9" on the credits.
    std::string label() const;
};

// The rich text of every page, the intro first; each names the buttons it explains with their
// pictures.
const std::array<std::string_view, HelpPaging::total_pages>& help_page_texts();

// The two lines beside the power-up picture.
inline constexpr std::string_view kPowerUpCaption = "Tap the power-ups\nas they fly past!";

// The credits page's heading, above the names.
inline constexpr std::string_view kCreatedByHeading =
    "[center][font_size=150]Created By[/font_size][/center]";

// The support panel's message.
std::string_view support_message();

}  // namespace gleam
