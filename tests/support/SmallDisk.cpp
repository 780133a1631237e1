#include "support/SmallDisk.h"

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {
namespace {

constexpr const char* kFiller = ".filler";

}  // namespace

int SmallDisk::InChild(std::uintmax_t bytes, const std::function<int(SmallDisk&)>& body) {
  // Only this child sees the mount, and it is gone when the child ends.
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    std::fprintf(stderr, "small disk: cannot have a mount namespace of its own (%s)\n", std::strerror(errno));
    return SmallDisk::kRefused;
  }
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "inkroll-small-disk-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return SmallDisk::kRefused;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (mount("tmpfs", pattern.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    std::fprintf(stderr, "small disk: cannot mount a tmpfs (%s)\n", std::strerror(errno));
    rmdir(pattern.c_str());
    return SmallDisk::kRefused;
  }
  SmallDisk disk(pattern);
  const int code = body(disk);
  umount2(pattern.c_str(), MNT_DETACH);
  rmdir(pattern.c_str());
  return code;
}

int SmallDisk::Run(std::uintmax_t bytes, const std::function<int(SmallDisk&)>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // _exit: the parent's atexit work (the test framework's, the sanitizers') is not the child's.
    _exit(InChild(bytes, body));
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::uintmax_t SmallDisk::available() const {
  std::error_code ec;
  return std::filesystem::space(path_, ec).available;
}

void SmallDisk::LeaveFree(std::uintmax_t freeBytes) {
  const int fd = open((path_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::vector<char> zeros(4096, 0);
  // A block at a time, until the disk has only `freeBytes` left or nothing more goes in.
  while (available() > freeBytes && write(fd, zeros.data(), zeros.size()) > 0) {
  }
  close(fd);
}

void SmallDisk::Free() {
  std::error_code ec;
  std::filesystem::remove(path_ / kFiller, ec);
}

}  // namespace testing_support
