#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace adsdk {

// A thread of the ad network's own that runs posted jobs one by one, in the order they
// were posted. The thread starts with the first job, so a session that never hears from
// this network (one on the other network) runs no thread for it; it stops, after the jobs
// already posted, when this is destroyed.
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

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started by the first Post, under mutex_
};

}  // namespace adsdk
