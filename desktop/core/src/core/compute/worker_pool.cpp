#include "core/compute/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "core/compute/worker_thread.h"

namespace desktop {

struct WorkerPoolState {
    struct Task {
        WorkerPool::Kind kind;
        std::function<void()> body;
    };
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Task> waiting;
    unsigned threads = 0;
    unsigned idle = 0;
    bool closed = false;
};

namespace {

void serve(const std::shared_ptr<WorkerPoolState>& state) {
    std::unique_lock guard(state->lock);
    while (true) {
        ++state->idle;
        state->wake.wait(guard, [&] { return state->closed || !state->waiting.empty(); });
        --state->idle;
        if (state->closed) break;
        std::function<void()> body = std::move(state->waiting.front().body);
        state->waiting.pop_front();
        guard.unlock();
        body();
        body = nullptr;  // the task's copies go before the worker waits again
        guard.lock();
    }
    --state->threads;
}

}  // namespace

WorkerPool::WorkerPool(unsigned max_threads)
    : state_(std::make_shared<WorkerPoolState>()), max_threads_(std::max(max_threads, 1u)) {}

WorkerPool::~WorkerPool() {
    if (!state_) return;  // moved from
    std::deque<WorkerPoolState::Task> dropped;
    {
        std::lock_guard guard(state_->lock);
        state_->closed = true;
        dropped.swap(state_->waiting);
    }
    state_->wake.notify_all();
}

void WorkerPool::post(Kind kind, std::function<void()> task) {
    std::function<void()> superseded;  // released outside the lock
    {
        std::lock_guard guard(state_->lock);
        auto& waiting = state_->waiting;
        const auto same = std::find_if(waiting.begin(), waiting.end(), [&](const auto& t) { return t.kind == kind; });
        if (same != waiting.end()) {
            superseded = std::move(same->body);
            waiting.erase(same);
        }
        waiting.push_back({kind, std::move(task)});
        if (waiting.size() > state_->idle && state_->threads < max_threads_ &&
            start_worker_thread([state = state_] { serve(state); })) {
            ++state_->threads;
        }
    }
    state_->wake.notify_one();
}

}  // namespace desktop
