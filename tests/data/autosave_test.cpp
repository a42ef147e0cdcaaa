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
    restarted.written(PlayerData{});
    EXPECT_FALSE(restarted.advance(2.0));
    // A stalled frame gives one write, not a burst; frames that run backwards give none.
    EXPECT_TRUE(restarted.advance(3600.0));
    EXPECT_FALSE(restarted.advance(-100.0));
    EXPECT_FALSE(restarted.advance(0.0));
}

TEST(AutosaveTest, OnlyARecordDifferentFromTheLastWriteIsWritten) {
    Autosave autosave;
    PlayerData record;
    EXPECT_TRUE(autosave.differs_from_last_write(record));
    record.gold = 1.0;
    autosave.written(record);
    EXPECT_FALSE(autosave.differs_from_last_write(record));
    // A change anywhere counts, also deep in a long log.
    for (int64_t minute = 1; minute <= 500; ++minute) {
        record.expedition_log.append_new(minute, std::string("Nothing to report."));
    }
    EXPECT_TRUE(autosave.differs_from_last_write(record));
    autosave.written(record);
    EXPECT_FALSE(autosave.differs_from_last_write(record));
    std::get<std::string>(record.expedition_log.at(250)) = "Found 3 gold!";
    EXPECT_TRUE(autosave.differs_from_last_write(record));
    // The copy kept is the record as it was written, not a view of the live one.
    autosave.written(record);
    record.gold = 2.0;
    EXPECT_TRUE(autosave.differs_from_last_write(record));
    autosave.forget();
    record.gold = 1.0;
    EXPECT_TRUE(autosave.differs_from_last_write(record));
}

}  // namespace
}  // namespace gleam
