/*
 * Decides when the page must copy the saves folder, by comparing its newest file time with the one
 * noted at the last copy started.
 */
#include "app/web/SavesSync.h"

#include <algorithm>
#include <system_error>

#include "app/web/WebPage.h"

namespace app::web {

long long SavesSync::Newest() const {
  long long newest = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const auto time = entry.last_write_time(ec);
    if (!ec) newest = std::max<long long>(newest, time.time_since_epoch().count());
  }
  return newest;
}

void SavesSync::Tick(double now) {
  if (!SavesKept() || now - lastCopy_ < kInterval) return;
  const long long newest = Newest();
  if (newest == synced_) return;
  if (!StartSavesSync()) return;  // a copy is still under way; it is asked again next frame
  // The time was read before the copy started, so a file written later has a newer one and brings
  // another copy.
  synced_ = newest;
  lastCopy_ = now;
}

void SavesSync::Flush() {
  if (!SavesKept()) return;
  const long long newest = Newest();
  if (newest != synced_ && StartSavesSync()) synced_ = newest;
}

}  // namespace app::web
