/*
 * Makes a randomly named folder under the system's temporary directory and deletes it with its
 * contents at the end.
 */
#include "support/TempDir.h"

#include <random>
#include <string>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() / ("inkroll-test-" + std::to_string(rd()));
    std::error_code ec;
    // create_directory returns false when the folder already exists, so a name in use leads to
    // another draw instead of sharing that folder.
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  path_ = std::filesystem::temp_directory_path() / "inkroll-test-fallback";
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
