/*
 * Posted jobs pass through one queue guarded by one mutex, and a single thread takes them out and
 * runs them. wake_ tells that thread about a new job or the stop; idle_ tells waiters that the
 * queue has drained.
 */
#include "platform/adsdk/WorkerThread.h"

namespace adsdk {

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
  bool started = false;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
    started = thread_.joinable();
  }
  wake_.notify_all();
  if (started) thread_.join();
}

void WorkerThread::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

// A job must not call this: busy_ stays true until that job returns, so the wait would never end.
void WorkerThread::WaitIdle() {
  std::unique_lock<std::mutex> hold(mutex_);
  idle_.wait(hold, [this] { return jobs_.empty() && !busy_; });
}

void WorkerThread::Run() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    wake_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to run
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // The lock is released while the job runs, so the job itself can post another.
    hold.unlock();
    job();
    job = nullptr;  // whatever the job held goes on this thread, before the wait reports idle
    hold.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace adsdk
