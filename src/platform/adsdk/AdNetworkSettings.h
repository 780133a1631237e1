#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace adsdk {

// How the simulated ad networks behave, for both networks at once. The app takes it from
// its --ads option, tests build it directly; the text form is a comma-separated list of
// key=value pairs, for example "fill=0.7,latency=1.5,fail=load:2":
//
//   fill=F      chance (0 to 1) that a load finds an ad; 1 by default
//   latency=S   seconds from a load request to its answer; 1 by default
//   fail=load   every load fails; fail=load:N the first N loads of each network fail;
//               fail=none (the default) only the fill chance decides
//   length=S    seconds a full-screen ad plays before its reward is earned; 5 by default
//   seed=N      the seed of the fill draws, so that a run can be repeated; 1 by default
//   wait=0|1    1 (the default): each frame waits until network A's worker thread has
//               raised the events that fell due in it, which keeps runs repeatable frame
//               for frame; 0: the worker raises them whenever it gets to them
struct AdNetworkSettings {
  double fill = 1.0;
  float latency = 1.0f;
  bool failEveryLoad = false;
  int failFirstLoads = 0;
  float adLength = 5.0f;
  std::uint32_t seed = 1;
  bool waitForWorker = true;

  // The settings, or nothing with the reason in `error` (a key or value it cannot read).
  static std::optional<AdNetworkSettings> Parse(std::string_view text, std::string* error = nullptr);
  // The text form of every key, which Parse reads back as the same settings (recordings
  // keep it).
  std::string ToText() const;

  bool operator==(const AdNetworkSettings&) const = default;
};

}  // namespace adsdk
