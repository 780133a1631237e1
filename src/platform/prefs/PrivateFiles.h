#pragma once

#include <filesystem>
#include <system_error>

namespace prefs {

// The save is the player's alone: every folder the game creates for it is 0700 (owner
// only), and the save file with its journal 0600. Folders that already existed keep the
// permissions their owner gave them.
//
// Creates `folder` and every missing folder above it, each created one 0700.
void CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec);
// Sets `file` and its SQLite companions (-wal, -shm, -journal), those that exist, to 0600.
void MakeFilePrivate(const std::filesystem::path& file);

}  // namespace prefs
