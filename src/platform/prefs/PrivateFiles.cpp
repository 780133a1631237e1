/*
 * Narrows save folders and files to their owner, touching only folders it found missing and files
 * that exist.
 */
#include "platform/prefs/PrivateFiles.h"

#include <vector>

namespace prefs {

namespace fs = std::filesystem;

void CreatePrivateFolders(const fs::path& folder, std::error_code& ec) {
  ec.clear();
  std::vector<fs::path> missing;
  // Collected before create_directories runs, because afterwards new and old folders look alike:
  // for a/b/c with only a present, the list is a/b/c, a/b.
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
    std::error_code probe;
    if (fs::exists(p, probe) || probe) break;
    missing.push_back(p);
    // A root is its own parent, so the walk would never end without this.
    if (p == p.parent_path()) break;
  }
  fs::create_directories(folder, ec);
  if (ec) return;
  for (const fs::path& made : missing)
    fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, ec);
}

void MakeFilePrivate(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    fs::path f = file;
    f += suffix;
    std::error_code ec;
    if (fs::is_regular_file(f, ec)) {
      fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    }
  }
}

}  // namespace prefs
