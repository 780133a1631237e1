/*
 * Copies a database and its journal into a fresh temporary folder that lives as long as the
 * returned object.
 */
#include "platform/prefs/ScratchCopy.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace prefs {

std::unique_ptr<ScratchCopy> ScratchCopy::Make(const std::filesystem::path& file) {
  std::error_code ec;
  const auto base = std::filesystem::temp_directory_path(ec);
  if (ec) return nullptr;
  std::string pattern = (base / "inkroll-prefs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return nullptr;
  const std::filesystem::path dir = pattern;
  // Built before anything is copied, so an early return below destroys it and removes the
  // half-filled folder.
  std::unique_ptr<ScratchCopy> copy(new ScratchCopy(dir, dir / file.filename()));
  std::filesystem::copy_file(file, copy->file_, ec);
  if (ec) return nullptr;
  // The journal has to exist: without one this copy fails and the result is null.
  std::filesystem::copy_file(file.string() + "-wal", copy->file_.string() + "-wal", ec);
  if (ec) return nullptr;
  return copy;
}

ScratchCopy::~ScratchCopy() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace prefs
