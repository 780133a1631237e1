#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A fresh folder under the system's temporary folder (made with mkdtemp, so no two share
// one), removed with everything in it when this goes. Throws std::system_error when no
// folder can be made. For tests, benchmarks and headless runs that must not touch a save.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "inkroll-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
