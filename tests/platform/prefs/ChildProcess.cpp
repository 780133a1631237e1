/*
 * Forks the test process and lets the parent follow the child: a pipe carries the ready byte, and
 * waitpid gives the end status, which is kept for repeated calls.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace prefs_test {

ChildProcess::ChildProcess(std::function<int(ChildProcess&)> body) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  readFd_ = fds[0];
  writeFd_ = fds[1];
  pid_ = fork();
  if (pid_ < 0) std::abort();
  if (pid_ == 0) {
    close(readFd_);
    const int code = body(*this);
    _exit(code);  // skip the parent's atexit work (gtest, sanitizers)
  }
  // While the parent held a write end, a child that died early would leave WaitReady blocked
  // instead of giving it end of file.
  close(writeFd_);
  writeFd_ = -1;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !reaped_) Kill();
  if (readFd_ >= 0) close(readFd_);
}

void ChildProcess::SignalReady() {
  const char byte = 1;
  if (write(writeFd_, &byte, 1) != 1) _exit(90);
}

bool ChildProcess::WaitReady() {
  char byte = 0;
  return read(readFd_, &byte, 1) == 1;
}

void ChildProcess::Kill() {
  kill(pid_, SIGKILL);
  Wait();
}

int ChildProcess::Wait() {
  // A pid can be reused once reaped, so it must not be waited for again.
  if (!reaped_) {
    waitpid(pid_, &status_, 0);
    reaped_ = true;
  }
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  if (WIFSIGNALED(status_)) return -WTERMSIG(status_);
  return -1000;
}

int RunInChild(const std::function<int()>& body) {
  ChildProcess child([&](ChildProcess&) { return body(); });
  return child.Wait();
}

}  // namespace prefs_test
