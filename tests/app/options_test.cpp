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

}  // namespace
}  // namespace gleam
