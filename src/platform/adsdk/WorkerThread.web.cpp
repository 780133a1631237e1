#include "platform/adsdk/WorkerThread.h"

namespace adsdk {

// No thread is started: the std::thread member stays empty, and the jobs run on the main
// thread when it waits for them (every frame, AdSdkSystem::Update).

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
  stopping_ = true;
  WaitIdle();  // the jobs already posted still run, as on a thread
}

void WorkerThread::Post(std::function<void()> job) {
  jobs_.push_back(std::move(job));
}

void WorkerThread::WaitIdle() {
  // A job that posts another (or calls this again) only adds to the queue.
  if (busy_) return;
  while (!jobs_.empty()) {
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    job();
    job = nullptr;
    busy_ = false;
  }
}

void WorkerThread::Run() {}

}  // namespace adsdk
