/*
 * Checks how the MusicManager picks, positions, mutes and creates its three tracks, observed
 * through a silent audio backend whose position moves when a test advances it. Most tests call
 * initialize() with a record, request tracks by name and compare the backend's current clip and
 * position with the manager's own state. A second fixture swaps in a renderer that logs each track
 * it makes, which exposes when tracks are created and let go. The last two tests build their own
 * harness to cover the default silent clips and rendering in the background.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "engine/audio/silent_audio.h"
#include "game/audio/tracks.h"
#include "game/core/audio_players.h"
#include "game/core/music_manager.h"
#include "platform/headless/harness.h"
#include "tests/core/short_tracks.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

class Music : public testing::UtilsFixture {
  protected:
    void SetUp() override {
        UtilsFixture::SetUp();
        music_ = &music_of(h_.root());
    }
    // The cast to a reference throws std::bad_cast if the harness runs with another audio backend,
    // so a wrong setup fails loudly.
    SilentAudio& audio() { return dynamic_cast<SilentAudio&>(h_.world().audio()); }
    // Compares clip handles, not names. When nothing plays, the && stops before track() is called.
    bool playing(std::string_view track) {
        return audio().music_playing() && audio().current_music() == music_->track(track);
    }

    MusicManager* music_ = nullptr;
};

TEST_F(Music, StartsTheCavesOnceAndIgnoresLaterInitialisation) {
    music_->initialize(&record());
    EXPECT_TRUE(playing("caves"));
    EXPECT_DOUBLE_EQ(audio().music_position(), 0.0);
    EXPECT_EQ(music_->music_tracks.size(), 3u);
    EXPECT_EQ(music_->find("MusicPlayer"), music_->music_player);

    // Moving to fields first makes a restart visible, since a fresh initialize() would go back to
    // caves.
    music_->play_music("fields");
    PlayerData other;
    music_->initialize(&other);
    EXPECT_TRUE(playing("fields")) << "a second initialize restarts nothing";
    EXPECT_EQ(music_->player_data, &record());
}

// Offsets pass from one track to the next except into battle. Caves at 10 s puts fields at 10 s;
// battle then starts at 0 and, 3 s later, hands its own 3 s to caves, not the 12 s fields had
// reached.
TEST_F(Music, CavesAndFieldsShareTheirTimeOffsetAndBattleStartsFromZero) {
    music_->initialize(&record());
    audio().advance(10.0);
    music_->play_music("fields");
    EXPECT_TRUE(playing("fields"));
    EXPECT_NEAR(audio().music_position(), 10.0, 1e-9);
    EXPECT_NEAR(music_->song_position, 10.0, 1e-9);

    audio().advance(2.0);
    music_->play_music("battle");
    EXPECT_TRUE(playing("battle"));
    EXPECT_DOUBLE_EQ(audio().music_position(), 0.0);

    audio().advance(3.0);
    music_->play_music("caves");
    EXPECT_TRUE(playing("caves"));
    EXPECT_NEAR(audio().music_position(), 3.0, 1e-9) << "leaving battle keeps battle's offset";
}

TEST_F(Music, AnOffsetPastTheNextTracksEndWrapsAroundIt) {
    music_->initialize(&record());
    double caves = music_->track("caves")->duration();
    double fields = music_->track("fields")->duration();
    // The longer loop hands its offset to the shorter one.
    const char* from = caves > fields ? "caves" : "fields";
    const char* to = caves > fields ? "fields" : "caves";
    double offset = std::min(caves, fields) + 1.5;
    // The offset must fall inside the longer loop; otherwise that loop would wrap by itself before
    // the switch and the expected 1.5 s would not hold.
    if (offset >= std::max(caves, fields)) {
        GTEST_SKIP() << "the two loops are too close in length";
    }
    music_->play_music(from);
    audio().advance(offset);
    music_->play_music(to);
    EXPECT_TRUE(playing(to));
    EXPECT_NEAR(audio().music_position(), 1.5, 1e-6);
}

// While muted, a request is only remembered in current_song_name. Unmuting then starts that track
// from zero.
TEST_F(Music, StartingMutedPlaysNothingUntilUnmutedThenTheLastRequest) {
    record().is_muted = true;
    music_->initialize(&record());
    EXPECT_FALSE(audio().music_playing());
    music_->play_music("fields");
    EXPECT_FALSE(audio().music_playing());
    EXPECT_EQ(music_->current_song_name, "fields");

    music_->toggle_mute();
    EXPECT_FALSE(record().is_muted);
    EXPECT_TRUE(playing("fields"));
    EXPECT_DOUBLE_EQ(audio().music_position(), 0.0);
}

TEST_F(Music, MutingStopsAndForgetsThePosition) {
    music_->initialize(&record());
    audio().advance(8.0);
    music_->save_position();
    EXPECT_NEAR(music_->song_position, 8.0, 1e-9);
    music_->toggle_mute();
    EXPECT_TRUE(record().is_muted);
    EXPECT_FALSE(audio().music_playing());
    EXPECT_DOUBLE_EQ(music_->song_position, 0.0);
    music_->toggle_mute();
    EXPECT_TRUE(playing("caves"));
    EXPECT_DOUBLE_EQ(audio().music_position(), 0.0) << "the stopped player was at its start";
}

// An unknown name leaves the playing clip alone but still overwrites current_song_name. Muting
// stops caves, and unmuting then asks for a track that does not exist, so silence follows.
TEST_F(Music, AnUnknownNameKeepsTheTrackButIsWhatUnmutingAsksFor) {
    music_->initialize(&record());
    music_->play_music("jazz");
    EXPECT_TRUE(playing("caves"));
    EXPECT_EQ(music_->current_song_name, "jazz");
    music_->toggle_mute();
    music_->toggle_mute();
    EXPECT_FALSE(audio().music_playing());
}

TEST_F(Music, TheLoopRestartsAndClearsTheSavedPosition) {
    music_->initialize(&record());
    music_->save_position();
    audio().advance(5.0);
    music_->save_position();
    ASSERT_GT(music_->song_position, 0.0);
    // Advancing by one full length from 5 s wraps round to 5 s again, so the position alone cannot
    // reveal the loop; the cleared song_position does.
    audio().advance(music_->track("caves")->duration());
    h_.step();
    EXPECT_TRUE(playing("caves")) << "the track loops";
    EXPECT_DOUBLE_EQ(music_->song_position, 0.0);
    EXPECT_NEAR(audio().music_position(), 5.0, 1e-6);
}

// The record passed to initialize() is muted and the root's is not, so playing at all shows which
// one the manager obeys.
TEST_F(Music, FollowsTheRootsRecordRatherThanAStaleOne) {
    PlayerData stale;
    stale.is_muted = true;
    music_->initialize(&stale);
    EXPECT_TRUE(playing("caves")) << "the root's record is unmuted";

    music_->play_music("battle");
    audio().advance(4.0);
    // Assigning in place changes the contents but keeps the record's address, so pointers to it
    // stay valid across the reset.
    record() = PlayerData{};  // a data reset
    music_->restart_current_song();
    EXPECT_TRUE(playing("battle"));
    EXPECT_DOUBLE_EQ(audio().music_position(), 0.0);

    // Had the toggle reached the stale record, its true would have become false.
    music_->toggle_mute();
    EXPECT_TRUE(record().is_muted);
    EXPECT_TRUE(stale.is_muted) << "untouched";
    music_->restart_current_song();
    EXPECT_FALSE(audio().music_playing()) << "a restart respects the mute";
}

// Made tracks are counted so that a test sees which ones were synthesised and when.
class MusicMaking : public Music {
  protected:
    void SetUp() override {
        Music::SetUp();
        // The renderer must be in place before a test calls initialize(), which may already create
        // caves. Names are copied into strings because a string_view does not own its text.
        music_->use_track_renderer([this](std::string_view name) {
            made_.emplace_back(name);
            return testing::short_track(name);
        });
    }
    std::vector<std::string> made_;
};

// Letting a track go empties its entry in music_tracks but keeps the key, so at() still finds
// caves and returns null. Coming back to caves therefore renders it a second time.
TEST_F(MusicMaking, MakesATrackOnlyWhenItIsFirstPlayedAndKeepsOnlyThePlayingOne) {
    music_->initialize(&record());
    EXPECT_EQ(made_, std::vector<std::string>{"caves"}) << "battle waits for a challenge";
    music_->play_music("fields");
    EXPECT_TRUE(playing("fields"));
    EXPECT_FALSE(music_->holds_track("caves"));
    EXPECT_EQ(music_->music_tracks.at("caves"), nullptr);
    EXPECT_NE(music_->music_tracks.at("fields"), nullptr);

    music_->play_music("battle");
    EXPECT_TRUE(playing("battle"));
    EXPECT_FALSE(music_->holds_track("fields"));
    music_->play_music("caves");
    EXPECT_TRUE(playing("caves"));
    EXPECT_EQ(made_, (std::vector<std::string>{"caves", "fields", "battle", "caves"}))
        << "a track let go is made again when it comes back";
}

// Three requests pass while muted: caves from initialize(), then fields and battle. Unmuting
// renders only the last.
TEST_F(MusicMaking, AMutedGameSynthesisesNothing) {
    record().is_muted = true;
    music_->initialize(&record());
    music_->play_music("fields");
    music_->play_music("battle");
    EXPECT_TRUE(made_.empty());
    music_->toggle_mute();
    EXPECT_EQ(made_, std::vector<std::string>{"battle"});
}

// No renderer is installed here, so the clip holds no sample data and yet reports the frame count
// and duration of a full track.
TEST(MusicInSilence, PlaysStandInsOfTheRealLengthsWithoutSynthesising) {
    Harness h;
    install_services(h.root());
    MusicManager& music = music_of(h.root());
    PlayerData record;
    music.initialize(&record);
    auto& audio = dynamic_cast<SilentAudio&>(h.world().audio());
    ASSERT_TRUE(audio.music_playing()) << "a stand-in is ready at once";
    const AudioClipRef& clip = audio.current_music();
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_TRUE(clip->pcm16.empty());
    EXPECT_EQ(clip->frames(), make_silent_track("caves").frames());
    EXPECT_GT(clip->duration(), 30.0);
}

TEST(MusicInBackground, ATrackAskedForBeforeItIsReadyStartsWhenItIs) {
    Harness h;
    install_services(h.root());
    std::promise<void> release;
    // A shared future can be copied into the renderer and waited on by each call, which a plain
    // future does not allow.
    std::shared_future<void> released = release.get_future().share();
    MusicManager& music = music_of(h.root());
    // The final argument moves rendering off the calling thread. Without it, initialize() would
    // wait for a release that comes only later in this same test.
    music.use_track_renderer(
        [released](std::string_view name) {
            released.wait();
            return testing::short_track(name);
        },
        true);
    PlayerData record;
    music.initialize(&record);
    auto& audio = dynamic_cast<SilentAudio&>(h.world().audio());
    h.step(3);
    EXPECT_FALSE(audio.music_playing()) << "nothing to play yet";
    // Requested while caves is still pending, so the finished caves must not start in its place.
    music.play_music("fields");
    release.set_value();
    // Fetching each track lets the renders finish, so the next step finds the requested one ready
    // to start.
    for (const char* name : {"caves", "fields", "battle"}) {
        music.track(name);
    }
    h.step();
    EXPECT_TRUE(audio.music_playing());
    EXPECT_EQ(audio.current_music(), music.track("fields")) << "the latest request wins";
}

}  // namespace
}  // namespace gleam
