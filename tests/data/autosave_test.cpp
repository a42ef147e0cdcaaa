#include "game/data/autosave.h"

#include <gtest/gtest.h>

namespace gleam {
namespace {

TEST(AutosaveTest, IsDueEveryIntervalOfFramesAndAnyWriteRestartsIt) {
    Autosave autosave;
    int due = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        due += autosave.advance(1.0 / 60.0) ? 1 : 0;
    }
    EXPECT_EQ(due, 3);

    Autosave restarted;
    for (int frame = 0; frame < 60 * 29; ++frame) {
        ASSERT_FALSE(restarted.advance(1.0 / 60.0));
    }
    restarted.written("{}");
    EXPECT_FALSE(restarted.advance(2.0));
    // A stalled frame gives one write, not a burst; frames that run backwards give none.
    EXPECT_TRUE(restarted.advance(3600.0));
    EXPECT_FALSE(restarted.advance(-100.0));
    EXPECT_FALSE(restarted.advance(0.0));
}

TEST(AutosaveTest, OnlyATextDifferentFromTheLastWriteIsWritten) {
    Autosave autosave;
    EXPECT_TRUE(autosave.differs_from_last_write("{\"gold\": 1}"));
    autosave.written("{\"gold\": 1}");
    EXPECT_FALSE(autosave.differs_from_last_write("{\"gold\": 1}"));
    EXPECT_TRUE(autosave.differs_from_last_write("{\"gold\": 2}"));
    EXPECT_TRUE(autosave.differs_from_last_write("{\"gold\": 1} "));
}

}  // namespace
}  // namespace gleam
