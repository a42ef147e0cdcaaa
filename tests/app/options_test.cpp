#include "app/options.h"

#include <gtest/gtest.h>

namespace gleam {
namespace {

// The simulated clock must stay within the times the game can turn into whole seconds.
TEST(OptionsTest, ClockTakesUnixSecondsWithinTheGamesRange) {
    struct Case {
        const char* value;
        bool accepted;
    };
    for (Case c :
         {Case{"0", true}, Case{"1767225600.5", true}, Case{"253402300799", true},
          Case{"253402300800", false}, Case{"1e19", false}, Case{"1e300", false}, Case{"-1", false},
          Case{"inf", false}, Case{"nan", false}, Case{"", false}, Case{"12abc", false}}) {
        const auto parsed = parse_options({"--headless", "--clock", c.value});
        EXPECT_EQ(std::holds_alternative<Options>(parsed), c.accepted) << c.value;
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            EXPECT_NE(error->find("--clock needs Unix seconds from 0 to 253402300799"),
                      std::string::npos)
                << *error;
        }
    }
}

// A misspelt platform would quietly run as the desktop: only the known names pass.
TEST(OptionsTest, PlatformTakesOnlyTheKnownNames) {
    for (const char* name : {"Android", "iOS", "Windows", "Linux", "macOS"}) {
        const auto parsed = parse_options({"--platform", name});
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << name;
        EXPECT_EQ(std::get<Options>(parsed).platform, name);
    }
    for (const char* name : {"android", "IOS", "Win", "Linux ", "Amiga"}) {
        const auto parsed = parse_options({"--platform", name});
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << name;
        EXPECT_NE(std::get<std::string>(parsed).find("unknown platform"), std::string::npos);
    }
}

}  // namespace
}  // namespace gleam
