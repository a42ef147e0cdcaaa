/*
 * Checks what a signal does with its connections: run at once, run once only, put off to the end
 * of the frame, or dropped while the signal is running.
 */
#include "engine/signal.h"

#include <gtest/gtest.h>

#include "platform/headless/harness.h"

namespace gleam {
namespace {

TEST(SignalTest, ConnectEmitDisconnectAndOneShot) {
    Harness h;
    auto* node = h.root().make_child<Node>("Receiver");
    Signal<int, bool> tapped;
    std::vector<int> seen;
    ConnectionId keep = tapped.connect(node, [&](int v, bool) { seen.push_back(v); });
    tapped.connect(
        node, [&](int v, bool) { seen.push_back(-v); }, Connect::OneShot);
    tapped.emit(1, false);
    tapped.emit(2, true);
    // Both connections answer the first emission in the order they were made, giving 1 and -1. The
    // one-shot is gone by the second, which adds only 2.
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 2}));
    EXPECT_TRUE(tapped.disconnect(keep));
    tapped.emit(3, false);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(SignalTest, DeferredConnectionRunsAtTheEndOfTheFrameWithTheEmittedValues) {
    Harness h;
    auto* node = h.root().make_child<Node>("Receiver");
    Signal<std::string> said;
    std::vector<std::string> log;
    said.connect(
        node, [&](std::string s) { log.push_back("deferred " + s); }, Connect::Deferred);
    said.connect(node, [&](std::string s) { log.push_back("now " + s); });
    said.emit("hi");
    EXPECT_EQ(log, (std::vector<std::string>{"now hi"}));
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"now hi", "deferred hi"}));
}

TEST(SignalTest, AReceiverMayDisconnectOthersWhileTheSignalRuns) {
    Harness h;
    auto* node = h.root().make_child<Node>("Receiver");
    Signal<> ping;
    int second = 0;
    // Declared ahead of the first lambda, which reads it by reference at emission. By then it
    // holds the id of the second connection, so that one is dropped before its turn.
    ConnectionId later = 0;
    ping.connect(node, [&] { ping.disconnect(later); });
    later = ping.connect(node, [&] { ++second; });
    ping.emit();
    ping.emit();
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace gleam
