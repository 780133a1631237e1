#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/adsdk/AdStage.h"
#include "platform/engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace adsdk {

namespace a {
class NetworkA;
}
namespace b {
class NetworkB;
}

// The two simulated ad networks and what they share: their settings, the network clock
// (real seconds: frames' unscaled time, so a paused game still loads ads), the draws that
// decide whether a load fills, and the stage they draw on. Network A raises its events on
// a worker thread of its own; network B queues its callbacks for the main thread, which
// this system runs at its place in every frame.
class AdSdkSystem : public engine::EngineSystem {
 public:
  AdSdkSystem(engine::Engine& engine, AdNetworkSettings settings);
  ~AdSdkSystem() override;
  AdSdkSystem(const AdSdkSystem&) = delete;
  AdSdkSystem& operator=(const AdSdkSystem&) = delete;

  // The installed system, or nullptr.
  static AdSdkSystem* Find(const engine::Engine& engine);

  engine::Engine& engine() { return engine_; }
  const AdNetworkSettings& settings() const { return settings_; }
  a::NetworkA& networkA() { return *networkA_; }
  b::NetworkB& networkB() { return *networkB_; }
  AdStage& stage() { return stage_; }

  // Runs `job` on the main thread once `seconds` of network time have passed (at this
  // system's place in a frame; jobs due together run in the order they were asked for).
  void After(float seconds, std::function<void()> job);
  // Whether the next load of a network fills: the fail setting, then the fill chance.
  // `loadsSoFar` is the network's own load counter, raised by one.
  bool DrawFill(int& loadsSoFar);
  double now() const { return now_; }

  void Update(engine::Engine& engine, float dt) override;

 private:
  struct Timer {
    double due;
    std::uint64_t order;
    std::function<void()> job;
  };
  void ConnectRenderer();

  engine::Engine& engine_;
  AdNetworkSettings settings_;
  AdStage stage_;
  std::mt19937 fillDraws_;
  double now_ = 0.0;
  std::uint64_t timerOrder_ = 0;
  std::vector<Timer> timers_;
  bool connected_ = false;
  std::unique_ptr<a::NetworkA> networkA_;
  std::unique_ptr<b::NetworkB> networkB_;
};

// Installs both simulated networks with `settings`.
AdSdkSystem& InstallAdNetworks(engine::Engine& engine, const AdNetworkSettings& settings = {});

}  // namespace adsdk
