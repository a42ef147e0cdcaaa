/*
 * Checks in what order a scene tree does the work of a frame, and what becomes of queued calls,
 * frees and events. Most tests add nodes through the harness, queue something, step whole frames
 * and compare a log that the nodes and lambdas write in turn. The tree owns an added node, so a
 * raw pointer kept here dangles once that node is freed. The last test asks how long the tree can
 * go without work.
 */
#include "engine/scene_tree.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/timer.h"
#include "engine/tween.h"

#include "platform/headless/harness.h"
#include "tests/engine/recorder_node.h"

namespace gleam {
namespace {

using testing::RecorderNode;
using Log = std::vector<std::string>;

TEST(SceneTreeTest, EnterIsTopDownReadyIsBottomUpExitIsChildrenFirst) {
    Log log;  // outlives the tree, whose nodes log as they leave
    Harness h;
    auto parent = std::make_unique<RecorderNode>("P", &log);
    parent->make_child<RecorderNode>("C", &log);
    RecorderNode* p = h.add(std::move(parent));
    // The child was attached while its parent was still outside the tree, so nothing is logged
    // until add brings in both.
    EXPECT_EQ(log, (Log{"P:enter", "C:enter", "C:ready", "P:ready"}));

    log.clear();
    h.root().remove_child(p);
    EXPECT_EQ(log, (Log{"C:exit", "P:exit"}));
}

TEST(SceneTreeTest, DeferredCallsRunAfterProcessingInQueueOrder) {
    Log log;  // outlives the tree, whose nodes log as they leave
    Harness h;
    auto* a = h.add(std::make_unique<RecorderNode>("A", &log));
    auto* b = h.add(std::make_unique<RecorderNode>("B", &log));
    log.clear();
    a->set_process(true);
    b->set_process(true);
    h.tree().call_deferred([&] {
        log.push_back("deferred-1");
        // Queued while flushing: still runs in this frame, after the others.
        h.tree().call_deferred([&] { log.push_back("deferred-3"); });
    });
    // Calls queued through a node and through the tree share one queue, so this one lands between
    // deferred-1 and the deferred-3 that is queued during the flush.
    a->call_deferred([&] { log.push_back("deferred-2"); });
    h.step();
    EXPECT_EQ(log, (Log{"A:process", "B:process", "deferred-1", "deferred-2", "deferred-3"}));
}

TEST(SceneTreeTest, QueueFreeRemovesAtEndOfFrameAndNothingReachesTheNodeAfterwards) {
    Log log;  // outlives the tree, whose nodes log as they leave
    Harness h;
    auto* node = h.add(std::make_unique<RecorderNode>("N", &log));
    node->set_process(true);
    Signal<> ping;
    int pings = 0;
    ping.connect(node, [&] { ++pings; });
    // A weak handle to the node's lifetime, because the raw pointer may not be used to ask whether
    // the node is gone.
    std::weak_ptr<void> life = node->life();

    node->queue_free();
    // Still runs although the free was requested first: deferred calls are flushed before queued
    // frees, so the log has this line ahead of N:exit.
    node->call_deferred([&] { log.push_back("deferred"); });
    EXPECT_TRUE(node->is_inside_tree()) << "freeing waits for the end of the frame";
    h.step();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(log, (Log{"N:enter", "N:ready", "N:process", "deferred", "N:exit"}));

    log.clear();
    ping.emit();
    h.step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(ping.connection_count(), 0u);
}

TEST(SceneTreeTest, DeferredCallOfANodeFreedBeforeTheFlushIsDropped) {
    Log log;  // outlives the tree, whose nodes log as they leave
    Harness h;
    auto* doomed = h.add(std::make_unique<RecorderNode>("D", &log));
    Signal<int> value;
    int seen = 0;
    value.connect(
        doomed, [&](int v) { seen = v; }, Connect::Deferred);
    // The call is queued with 7 and bound to the node. If the flush still ran it after the removal
    // below, seen would be 7.
    value.emit(7);
    h.root().remove_child(doomed);  // destroyed at once by the returned owner
    h.step();
    EXPECT_EQ(seen, 0);
}

TEST(SceneTreeTest, FreeingAParentAndItsChildInOneFrameFreesBothOnce) {
    Log log;  // outlives the tree, whose nodes log as they leave
    Harness h;
    auto parent = std::make_unique<RecorderNode>("P", &log);
    auto* child = parent->make_child<RecorderNode>("C", &log);
    auto* p = h.add(std::move(parent));
    // The child is queued ahead of its parent, whose own removal would also take the child along.
    // A second C:exit in the log would mean it left twice.
    child->queue_free();
    p->queue_free();
    log.clear();
    h.step();
    EXPECT_EQ(log, (Log{"C:exit", "P:exit"}));
    EXPECT_EQ(h.tree().node_count(), 1u) << "only the root is left";
}

TEST(SceneTreeTest, PathsFindNodesAndSiblingNamesStayUnique) {
    Harness h;
    auto* menu = h.root().make_child<Node>("Menu");
    auto* bar = menu->make_child<Node>("StatusPanel");
    auto* home = bar->make_child<Node>("HomeButton");
    auto* twin = bar->make_child<Node>("HomeButton");

    EXPECT_EQ(menu->find("StatusPanel/HomeButton"), home);
    // Two dots climb one level, from HomeButton to StatusPanel to Menu. A leading slash starts at
    // the top, where the root's own name is the first part.
    EXPECT_EQ(home->find("../.."), menu);
    EXPECT_EQ(home->find("/root/Menu"), menu);
    EXPECT_EQ(menu->find("Missing/HomeButton"), nullptr);
    EXPECT_EQ(twin->name(), "HomeButton2");
    EXPECT_EQ(home->path(), "/root/Menu/StatusPanel/HomeButton");
}

TEST(SceneTreeTest, UnhandledInputGoesToLatestNodeFirstUntilHandled) {
    Harness h;
    struct Tapper : Node {
        Tapper(std::string n, Log* log, bool eat) : Node(std::move(n)), log(log), eat(eat) {
            set_process_unhandled_input(true);
        }
        void _unhandled_input(const InputEvent& e) override {
            log->push_back(name());
            // With eat false the event stays unhandled and goes on to the node added before this
            // one: Last passes it on, Eater stops it and First never sees it.
            e.handled = eat;
        }
        Log* log;
        bool eat;
    };
    Log log;
    h.add(std::make_unique<Tapper>("First", &log, false));
    h.add(std::make_unique<Tapper>("Eater", &log, true));
    h.add(std::make_unique<Tapper>("Last", &log, false));
    h.tree().push_input(InputEvent::mouse_button({10, 10}, true));
    h.step();
    EXPECT_EQ(log, (Log{"Last", "Eater"}));
}

// Counts time down in its processing, and says so.
class CountdownNode : public Node {
  public:
    explicit CountdownNode(double quiet) : Node("Countdown"), quiet_(quiet) {}
    double quiet_seconds() const override { return quiet_; }

  private:
    double quiet_;
};

TEST(SceneTreeTest, QuietUntilTheFirstTimerOrQuietProcessingEnds) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    Harness h;
    EXPECT_EQ(h.tree().quiet_seconds(), kNever);

    auto* timer = h.add(std::make_unique<Timer>("T", 0.5, true));
    EXPECT_EQ(h.tree().quiet_seconds(), kNever) << "a stopped timer never fires";
    timer->start();
    EXPECT_DOUBLE_EQ(h.tree().quiet_seconds(), 0.5);
    h.step(6);
    EXPECT_NEAR(h.tree().quiet_seconds(), 0.4, 1e-9) << "counted down with the frames";

    auto* countdown = h.add(std::make_unique<CountdownNode>(0.25));
    EXPECT_NEAR(h.tree().quiet_seconds(), 0.4, 1e-9) << "asked only while it processes";
    countdown->set_process(true);
    // The answer is the smallest of what the nodes report: 0.25 from the countdown against 0.4
    // from the timer.
    EXPECT_DOUBLE_EQ(h.tree().quiet_seconds(), 0.25);

    auto* busy = h.add(std::make_unique<Node>("Busy"));
    busy->set_process(true);
    EXPECT_EQ(h.tree().quiet_seconds(), 0.0) << "a node that works every frame";
    busy->set_process(false);

    h.tree().call_deferred([] {});
    EXPECT_EQ(h.tree().quiet_seconds(), 0.0) << "a call waiting";
    h.step();
    busy->queue_free();
    EXPECT_EQ(h.tree().quiet_seconds(), 0.0) << "a free waiting";
    h.step();

    h.tree().push_input(InputEvent{});
    EXPECT_EQ(h.tree().quiet_seconds(), 0.0) << "input waiting";
    h.step();

    busy = nullptr;
    countdown->create_tween()->tween_interval(0.1);
    EXPECT_EQ(h.tree().quiet_seconds(), 0.0) << "a tween running";
    // The 0.1 s tween needs six frames, and the seventh goes past its end. Sixteen frames have
    // then run in all, so the timer still has about 0.23 s left and the answer stays above zero.
    h.step(7);
    EXPECT_GT(h.tree().quiet_seconds(), 0.0) << "the finished tween is gone";
}

}  // namespace
}  // namespace gleam
