#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace adsdk {

// A thread of the ad network's own that runs posted jobs one by one, in the order they
// were posted. It stops (after the jobs already posted) when destroyed.
//
// The browser build has no threads (WorkerThread.web.cpp): there the jobs wait until the
// main thread calls WaitIdle between frames, which runs them in order, so the network's
// events still come after the call that caused them and never inside it.
class WorkerThread {
 public:
#if defined(__EMSCRIPTEN__)
  static constexpr bool kHasThread = false;
#else
  static constexpr bool kHasThread = true;
#endif

  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job);
  // Blocks until every job posted so far has run.
  void WaitIdle();
  bool OnThisThread() const;
  std::thread::id id() const {
    return thread_.get_id();
  }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the fields above exist
};

}  // namespace adsdk
