#pragma once

#include <filesystem>

namespace app::web {

// Keeps the browser's copy of the saves folder (IndexedDB) up to date: each frame it looks
// whether a file in the folder changed (the preference store commits every change before
// its setter returns) and, when one did, has the page copy the folder, at most once per
// kInterval, so a committed change reaches IndexedDB within about a second.
class SavesSync {
 public:
  // Seconds between two copies at most; a change waits for the next one.
  static constexpr double kInterval = 0.4;

  explicit SavesSync(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // `now`: seconds on any steady clock. Does nothing while the saves are not kept.
  void Tick(double now);
  // Copies what changed now, whatever the interval (the page is being hidden or closed).
  void Flush();

 private:
  // The latest change time of the folder's files, in the file clock's ticks.
  long long Newest() const;

  std::filesystem::path folder_;
  long long synced_ = -1;  // Newest() as of the last copy started
  double lastCopy_ = -1e9;
};

}  // namespace app::web
