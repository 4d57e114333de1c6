// The window's long-lived workers: tasks run on threads that stay, a waiting task gives way to a
// newer one of its kind, and a closed pool drops what still waits.
#include "core/compute/worker_pool.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/compute/worker_thread.h"

namespace desktop {
namespace {

// What the tasks of a test did, in order, and a gate that holds a task until it opens.
struct Journal {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> done;
    std::set<pthread_t> threads;
    bool gate_open = false;

    void note(const std::string& task) {
        std::lock_guard guard(lock);
        done.push_back(task);
        threads.insert(pthread_self());
        changed.notify_all();
    }
    void wait_at_gate() {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return gate_open; });
    }
    void open_gate() {
        std::lock_guard guard(lock);
        gate_open = true;
        changed.notify_all();
    }
    // The tasks done once `count` are, or after 10 s.
    std::vector<std::string> when_done(std::size_t count) {
        std::unique_lock guard(lock);
        changed.wait_for(guard, std::chrono::seconds(10), [&] { return done.size() >= count; });
        return done;
    }
};

TEST(WorkerPoolTest, ManyTasksRunOnNoMoreThanItsWorkers) {
    auto journal = std::make_shared<Journal>();
    WorkerPool pool(3);
    for (int i = 0; i < 40; ++i) {
        pool.post(WorkerPool::Kind::Compute, [journal, i] { journal->note("compute " + std::to_string(i)); });
        ASSERT_EQ(journal->when_done(static_cast<std::size_t>(i) + 1).size(), static_cast<std::size_t>(i) + 1);
    }
    EXPECT_LE(journal->threads.size(), 3u);
    EXPECT_EQ(journal->threads.count(pthread_self()), 0u);
}

TEST(WorkerPoolTest, WorkersHaveTheLargeStack) {
    auto journal = std::make_shared<Journal>();
    WorkerPool pool(1);
    pool.post(WorkerPool::Kind::WarmUp, [journal] {
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        size_t size = 0;
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
        journal->note(size >= WORKER_STACK_SIZE ? "large" : "small");
    });
    EXPECT_EQ(journal->when_done(1), std::vector<std::string>{"large"});
}

// While the one worker is busy, a newer computation replaces the one still waiting; a task of
// another kind keeps its place.
TEST(WorkerPoolTest, AWaitingTaskGivesWayToANewerOneOfItsKind) {
    auto journal = std::make_shared<Journal>();
    WorkerPool pool(1);
    pool.post(WorkerPool::Kind::Compute, [journal] {
        journal->note("compute 1 started");
        journal->wait_at_gate();
        journal->note("compute 1");
    });
    journal->when_done(1);
    pool.post(WorkerPool::Kind::Compute, [journal] { journal->note("compute 2"); });
    pool.post(WorkerPool::Kind::Rerender, [journal] { journal->note("rerender"); });
    pool.post(WorkerPool::Kind::Compute, [journal] { journal->note("compute 3"); });
    journal->open_gate();
    const std::vector<std::string> expected{"compute 1 started", "compute 1", "rerender", "compute 3"};
    EXPECT_EQ(journal->when_done(4), expected);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(journal->when_done(4), expected);
}

// A computation that is already stale does not hold up the newest: it starts on another worker.
TEST(WorkerPoolTest, ANewTaskStartsWhileAnotherRuns) {
    auto journal = std::make_shared<Journal>();
    WorkerPool pool(2);
    pool.post(WorkerPool::Kind::Compute, [journal] {
        journal->note("stale started");
        journal->wait_at_gate();
        journal->note("stale");
    });
    journal->when_done(1);
    pool.post(WorkerPool::Kind::Compute, [journal] { journal->note("newest"); });
    EXPECT_EQ(journal->when_done(2), (std::vector<std::string>{"stale started", "newest"}));
    journal->open_gate();
    EXPECT_EQ(journal->when_done(3).size(), 3u);
}

// Closing the pool does not wait for the task at hand, and drops the tasks still waiting.
TEST(WorkerPoolTest, AClosedPoolDropsWhatWaits) {
    auto journal = std::make_shared<Journal>();
    {
        WorkerPool pool(1);
        pool.post(WorkerPool::Kind::Compute, [journal] {
            journal->note("started");
            journal->wait_at_gate();
            journal->note("finished");
        });
        journal->when_done(1);
        pool.post(WorkerPool::Kind::Rerender, [journal] { journal->note("waiting"); });
    }
    journal->open_gate();
    const std::vector<std::string> expected{"started", "finished"};
    EXPECT_EQ(journal->when_done(2), expected);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(journal->when_done(2), expected);
}

}  // namespace
}  // namespace desktop
