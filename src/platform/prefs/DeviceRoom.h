#pragma once

#include <cstdint>
#include <filesystem>

namespace prefs {

// Below this much free room on the save folder's device the store is short of room: the
// database keeps a rollback journal, which holds only the pages of the change being written,
// instead of a write-ahead journal and its index (together up to about 300 KiB), and a
// write that fails counts as a full device (SQLite does not always say so: an index that
// cannot grow reads as an I/O error).
inline constexpr std::uintmax_t kLowRoomBytes = 1u << 20;

// True when the device holding `folder` says it has less than kLowRoomBytes free; false
// when it has more or cannot say.
bool ShortOfRoom(const std::filesystem::path& folder);

}  // namespace prefs
