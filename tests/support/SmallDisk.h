#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

namespace testing_support {

// A small file system of its own for a test that needs a device short of room: a tmpfs of a
// given size, mounted in a forked child's own mount namespace, so that nothing outside the
// child sees it and it goes away with the child. Mounting needs the right to (root); where
// the system refuses, the child says why and the test skips.
class SmallDisk {
 public:
  // The exit code of a child that could not mount its disk.
  static constexpr int kRefused = 77;

  // Runs `body` in a forked child with a disk of `bytes` at `path()`. Returns the body's
  // return value, kRefused when the disk could not be made (why on stderr), or -signal.
  static int Run(std::uintmax_t bytes, const std::function<int(SmallDisk&)>& body);

  const std::filesystem::path& path() const { return path_; }
  // The room the disk has left.
  std::uintmax_t available() const;
  // Fills the disk with a file of its own until `freeBytes` are left (0: full). Another
  // program taking the room, as far as the game can tell.
  void LeaveFree(std::uintmax_t freeBytes);
  // Removes what LeaveFree wrote: the room comes back.
  void Free();

 private:
  explicit SmallDisk(std::filesystem::path path) : path_(std::move(path)) {}
  static int InChild(std::uintmax_t bytes, const std::function<int(SmallDisk&)>& body);
  std::filesystem::path path_;
};

}  // namespace testing_support
