/*
 * Runs the SDL platform headless and checks its start-up, a failed creation, the OS services and
 * the two waits. Most tests build their own platform through make_headless_sdl; the missing-font
 * test calls SdlPlatform::create itself to read the error text. SDL's event queue is shared by the
 * whole process, so the event-wait test empties it first and removes what it pushed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/platform/headless_sdl.h"

namespace gleam {
namespace {

TEST(SdlPlatform, HeadlessStartsWithSoftwareRendererAndNoSoundDevice) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->renderer_name(), "software");
    EXPECT_EQ(platform->audio_driver(), "none");
    EXPECT_FALSE(platform->audio().audible());
    EXPECT_TRUE(platform->should_draw());
    std::vector<PlatformEvent> events;
    platform->poll(events);
    for (const PlatformEvent& e : events) {
        EXPECT_NE(e.kind, PlatformEvent::Kind::CloseRequested);
    }
}

TEST(SdlPlatform, MissingFontFailsWithAMessage) {
    SdlOptions options;
    options.font_path = "/nonexistent/fonts/Nothing.ttf";
    std::string error;
    // SDL reads these when its video and audio start, so they are set before create; the final 0
    // keeps a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.headless = true;
    auto platform = SdlPlatform::create(options, error);
    EXPECT_EQ(platform, nullptr);
    EXPECT_NE(error.find("/nonexistent/fonts/Nothing.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST(SdlPlatform, OsNamesThePlatformAndOpensOnlyHttpsAddresses) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->make_os("")->platform_name(), "Linux");
    auto os = platform->make_os("Android");
    EXPECT_EQ(os->platform_name(), "Android");
    for (const char* url : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                            "https://", "https://example.com/a b", "https://x\n--help", ""}) {
        EXPECT_FALSE(os->open_url(url)) << url;
    }
    EXPECT_FALSE(os->quit_requested());
    os->quit();
    EXPECT_TRUE(os->quit_requested());
}

TEST(SdlPlatform, WaitUntilSleepsToTheDeadline) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    double deadline = platform->monotonic_seconds() + 0.02;
    platform->wait_until(deadline);
    EXPECT_GE(platform->monotonic_seconds(), deadline);
    double before = platform->monotonic_seconds();
    // A deadline already past must not sleep: the call has 5 ms to return.
    platform->wait_until(before - 1.0);
    EXPECT_LT(platform->monotonic_seconds() - before, 0.005);
}

TEST(SdlPlatform, WaitForEventReturnsAtTheDeadlineOrAtAnEventLeftForPoll) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    std::vector<PlatformEvent> events;
    // Events left over from start-up would end the wait below before its deadline.
    platform->poll(events);
    double deadline = platform->monotonic_seconds() + 0.02;
    platform->wait_for_event_until(deadline);
    EXPECT_GE(platform->monotonic_seconds(), deadline);

    SDL_Event user{};
    user.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&user), 1);
    const double before = platform->monotonic_seconds();
    // The queued event has to cut this wait short: returning within 1 s of a 5 s deadline rules
    // out a plain sleep.
    platform->wait_for_event_until(before + 5.0);
    EXPECT_LT(platform->monotonic_seconds() - before, 1.0);
    // Peeking with a null buffer only counts matching events, so 1 means the wait did not take it
    // off the queue.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 1)
        << "the event waits for poll()";
    SDL_FlushEvent(SDL_USEREVENT);
}

}  // namespace
}  // namespace gleam
