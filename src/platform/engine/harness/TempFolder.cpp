#include "platform/engine/harness/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace engine {

TempFolder::TempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "no temporary folder at " + pattern);
  }
  path_ = pattern;
  // mkdtemp makes it for its owner alone; like any other new folder it may be read by
  // others, so a test that drops to another user to lose write access still sees it.
  std::error_code ec;
  std::filesystem::permissions(path_,
                               std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, ec);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // A test may have taken its own write permission away to fake a read-only save.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
