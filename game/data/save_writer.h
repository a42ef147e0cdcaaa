#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gleam {

// Runs save writes one after another, in the order they were posted, on a thread of its own:
// encoding a record with a long expedition log and syncing it to disk take longer than a frame.
// A write still waiting when another with the same key is posted is dropped, as the newer one
// replaces everything it would have written: saves asked for faster than the disk takes them
// keep at most one waiting per key instead of a queue that grows. What each write came to is
// kept until the owner takes it, so the owner can tell the player on its own thread. Where no
// thread can be started, each write runs on the caller's thread as it is posted.
class SaveWriter {
  public:
    struct Outcome {
        bool ok = true;
        // The system's reason when the write failed.
        std::string failure_reason;
        // The main file (the autosave's concern), not the backup.
        bool main_file = true;
    };
    using Job = std::function<Outcome()>;

    SaveWriter();
    // Finishes every posted write first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // `key` names everything the job writes (its file, with the day of a history copy).
    void post(std::filesystem::path key, Job job);
    // Returns once every write posted so far has run.
    void wait();
    // The outcomes of the writes that ran since the last call, in posting order.
    std::vector<Outcome> take_finished();
    // Nothing is queued, running or waiting to be taken.
    bool idle() const;

  private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable work_posted_;
    std::condition_variable work_done_;
    struct Waiting {
        std::filesystem::path key;
        Job job;
    };
    std::deque<Waiting> queue_;
    std::vector<Outcome> finished_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace gleam
