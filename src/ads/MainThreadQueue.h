#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace inkroll {

// Hands work from another thread (an ad network's) to the game's main thread: any thread
// may Post, the main thread runs everything posted so far with Drain, in posting order.
// Share it through a shared_ptr, so a late post after its reader is gone is harmless.
class MainThreadQueue {
 public:
  void Post(std::function<void()> job) {
    std::lock_guard<std::mutex> hold(mutex_);
    jobs_.push_back(std::move(job));
  }
  // Runs the jobs posted before the call; those posted while they run wait for the next.
  void Drain() {
    std::vector<std::function<void()>> jobs;
    {
      std::lock_guard<std::mutex> hold(mutex_);
      jobs.swap(jobs_);
    }
    for (auto& job : jobs) job();
  }
  bool empty() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return jobs_.empty();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};

}  // namespace inkroll
