/*
 * Measures free room by `available`, what an unprivileged process may use; an empty path means the
 * current folder.
 */
#include "platform/prefs/DeviceRoom.h"

#include <system_error>

namespace prefs {

bool ShortOfRoom(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto room = std::filesystem::space(folder.empty() ? std::filesystem::path(".") : folder, ec);
  return !ec && room.available < kLowRoomBytes;
}

}  // namespace prefs
