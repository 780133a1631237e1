#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace prefs {

// Keeps a damaged save file out of the way without destroying it, so the game can start
// afresh while the old bytes stay on disk for whoever wants to recover them.
class SaveFileRescue {
 public:
  // Renames `file` (and its journal companions "-wal", "-shm" and "-journal", when present) to
  // "<file>.<why>-YYYYMMDD-HHMMSS[-N]" beside it ("damaged", or "not-ours" for another
  // program's database). A link is renamed itself; what it points to is never touched.
  // Returns the new name of the main file, or an empty path with `error` set when the
  // rename failed (nothing is then changed).
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error,
                                         std::string_view why = "damaged");
};

}  // namespace prefs
