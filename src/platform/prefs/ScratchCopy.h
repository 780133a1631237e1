#pragma once

#include <filesystem>
#include <memory>

namespace prefs {

// A copy of a database file and its write-ahead journal in a fresh folder under the
// temporary directory, removed with the object. It lets SQLite read a file whose journal
// it cannot index in place (a read-only file system) without touching the original.
class ScratchCopy {
 public:
  // Null when the folder or a copy cannot be made.
  static std::unique_ptr<ScratchCopy> Make(const std::filesystem::path& file);
  ~ScratchCopy();
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  ScratchCopy(std::filesystem::path dir, std::filesystem::path file)
      : dir_(std::move(dir)), file_(std::move(file)) {}

  std::filesystem::path dir_;
  std::filesystem::path file_;
};

}  // namespace prefs
