#pragma once

#include <functional>

namespace prefs_test {

// A forked copy of the test process running `body`, which returns the child's exit code.
// The child may call SignalReady() once to tell the parent it has reached a point of interest.
class ChildProcess {
 public:
  explicit ChildProcess(std::function<int(ChildProcess&)> body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // In the child: wakes the parent's WaitReady.
  void SignalReady();
  // In the parent: true once the child signalled, false if it ended first.
  bool WaitReady();
  // In the parent: SIGKILL, then reap.
  void Kill();
  // In the parent: the child's exit code, or -signal when a signal ended it.
  int Wait();

 private:
  int pid_ = -1;
  int readFd_ = -1;
  int writeFd_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

// Runs `body` in a child and returns its exit code (or -signal).
int RunInChild(const std::function<int()>& body);

}  // namespace prefs_test
