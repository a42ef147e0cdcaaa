/*
 * Checks that SaveWriter runs posted jobs in order, hands back their outcomes once, lets a newer
 * job replace a waiting one with the same key, and finishes its queue before it is destroyed. The
 * jobs write nothing to disk: they add a name to a vector or raise a counter, and the tests
 * compare that trace after the writer has finished.
 */
#include "game/data/save_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace gleam {
namespace {

using Outcome = SaveWriter::Outcome;

// A job that records its name, after `gate` opens when one is given.
SaveWriter::Job named(std::vector<std::string>& ran, std::string name,
                      std::shared_future<void> gate = {}) {
    // The vector is held by reference and has no lock, so it must outlive the job and be read only
    // after wait(). A default gate has no shared state, and waiting on it would be undefined,
    // hence valid() first.
    return [&ran, name = std::move(name), gate] {
        if (gate.valid()) {
            gate.wait();
        }
        ran.push_back(name);
        return Outcome{name != "fails", name == "fails" ? "No space left on device" : "", true};
    };
}

TEST(SaveWriter, WritesInPostingOrderAndReportsEachOutcomeOnce) {
    std::vector<std::string> ran;
    SaveWriter writer;
    EXPECT_TRUE(writer.idle());
    writer.post("main", named(ran, "first"));
    writer.post("backup", named(ran, "fails"));
    writer.post("history", named(ran, "third"));
    writer.wait();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "fails", "third"}));
    EXPECT_FALSE(writer.idle()) << "outcomes wait to be taken";
    const std::vector<Outcome> outcomes = writer.take_finished();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_FALSE(outcomes[1].ok);
    EXPECT_EQ(outcomes[1].failure_reason, "No space left on device");
    EXPECT_TRUE(outcomes[2].ok);
    EXPECT_TRUE(writer.take_finished().empty());
    EXPECT_TRUE(writer.idle());
}

// While the disk is slow, a waiting write is replaced by a newer one for the same file; other
// files' writes all run, and the running write is never dropped.
TEST(SaveWriter, AWaitingWriteGivesWayToANewerOneForTheSameKey) {
    std::vector<std::string> ran;
    std::promise<void> started;
    std::promise<void> open;
    SaveWriter writer;
    writer.post("main", [&, gate = open.get_future().share()] {
        started.set_value();
        return named(ran, "running", gate)();
    });
    // Without this wait the first job might still be queued when "old main" arrives, and could
    // itself be replaced.
    started.get_future().wait();
    writer.post("main", named(ran, "old main"));
    writer.post("backup", named(ran, "backup"));
    writer.post("main", named(ran, "new main"));
    open.set_value();
    writer.wait();
    // "new main" runs after "backup": it does not inherit the earlier place of the job it
    // replaced.
    EXPECT_EQ(ran, (std::vector<std::string>{"running", "backup", "new main"}));
    // Four jobs were posted, but the replaced one leaves no outcome.
    EXPECT_EQ(writer.take_finished().size(), 3u);
}

TEST(SaveWriter, EveryPostedWriteRunsBeforeTheWriterIsGone) {
    std::atomic<int> ran{0};
    {
        SaveWriter writer;
        for (int i = 0; i < 5; ++i) {
            // Distinct keys keep the jobs from replacing one another, and the sleep makes it
            // likely that some still wait when the scope ends.
            writer.post(std::to_string(i), [&ran] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++ran;
                return Outcome{};
            });
        }
    }
    EXPECT_EQ(ran.load(), 5);
}

}  // namespace
}  // namespace gleam
