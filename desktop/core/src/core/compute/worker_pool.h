#pragma once

#include <functional>
#include <memory>

// The window's engine work runs on a few long-lived worker threads fed by one queue. A thread
// started anew for every task would take one of the C library's memory pools each time, and
// the pools keep what they freed: the window's memory would climb with every computation and
// theme switch. Long-lived workers reuse their pools.
namespace desktop {

struct WorkerPoolState;

class WorkerPool {
public:
    // What a task does. Only the newest computation's answer and the newest re-rasterised
    // figures are ever shown (older ones arrive stale), so a task still waiting is dropped when
    // a newer one of its kind comes.
    enum class Kind { WarmUp, Compute, Rerender };

    // Up to `max_threads` workers, each with a WORKER_STACK_SIZE stack, started as tasks need them.
    explicit WorkerPool(unsigned max_threads);
    // Drops the waiting tasks; the workers end after the task at hand, and nothing waits for them.
    ~WorkerPool();
    WorkerPool(WorkerPool&&) noexcept = default;
    WorkerPool& operator=(WorkerPool&&) noexcept = delete;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues the task. When no worker can be started it waits for one that can.
    void post(Kind kind, std::function<void()> task);

private:
    std::shared_ptr<WorkerPoolState> state_;
    unsigned max_threads_;
};

}  // namespace desktop
