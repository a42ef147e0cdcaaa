/*
 * Runs posted writes on one worker thread, or at once in post() when no thread could be started; a
 * joinable `thread_` tells the two apart. One mutex guards the queue, the outcomes and both flags,
 * with one condition to wake the worker and another for wait().
 */
#include "game/data/save_writer.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace gleam {

SaveWriter::SaveWriter() {
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread can be started (a browser without them): each write runs when it is posted.
    }
}

SaveWriter::~SaveWriter() {
    if (!thread_.joinable()) {
        return;
    }
    {
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_posted_.notify_one();
    thread_.join();
}

void SaveWriter::post(std::filesystem::path key, Job job) {
    if (!thread_.joinable()) {
        Outcome outcome = job();
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(outcome));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A job already running has left the queue, so it finishes, and the new one runs after it.
        std::erase_if(queue_, [&key](const Waiting& waiting) { return waiting.key == key; });
        queue_.push_back({std::move(key), std::move(job)});
    }
    work_posted_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock lock(mutex_);
    // `writing_` covers the job that has left the queue but is not finished.
    work_done_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::vector<SaveWriter::Outcome> SaveWriter::take_finished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool SaveWriter::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !writing_ && finished_.empty();
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still drains the queue: a save asked for before the end reaches the disk.
        work_posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Awake with an empty queue can only mean stopping.
        if (queue_.empty()) {
            return;
        }
        Job job = std::move(queue_.front().job);
        queue_.pop_front();
        writing_ = true;
        // Unlocked while the job runs, so post() and take_finished() do not wait for the disk.
        lock.unlock();
        Outcome outcome = job();
        lock.lock();
        writing_ = false;
        finished_.push_back(std::move(outcome));
        work_done_.notify_all();
    }
}

}  // namespace gleam
