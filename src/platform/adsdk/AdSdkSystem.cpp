/*
 * Drives both simulated ad networks from one update per frame, on a clock of its own. After stamps
 * a job with its due time; Update advances the clock, runs the jobs that fell due, ticks the stage
 * and then, if so set, waits for network A's worker. Installing a second time returns the existing
 * system and ignores the new settings.
 */
#include "platform/adsdk/AdSdkSystem.h"

#include <algorithm>

#include "platform/adsdk/AdStagePass.h"
#include "platform/adsdk/a/NetworkA.h"
#include "platform/adsdk/b/NetworkB.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"

namespace adsdk {

AdSdkSystem::AdSdkSystem(engine::Engine& engine, AdNetworkSettings settings)
    : engine::EngineSystem(engine::SystemPlace::kAdNetworks),
      engine_(engine),
      settings_(settings),
      fillDraws_(settings.seed),
      networkA_(std::make_unique<a::NetworkA>(*this)),
      networkB_(std::make_unique<b::NetworkB>(*this)) {}

AdSdkSystem::~AdSdkSystem() {
  // The worker goes first: the jobs it still runs may refer to the rest.
  networkA_.reset();
}

AdSdkSystem* AdSdkSystem::Find(const engine::Engine& engine) {
  return engine.GetSystem<AdSdkSystem>();
}

void AdSdkSystem::After(float seconds, std::function<void()> job) {
  timers_.push_back({now_ + static_cast<double>(std::max(0.0f, seconds)), timerOrder_++, std::move(job)});
}

// With failFirstLoads at 2 the counter reads 1 and 2 on the first two loads, which fail, and the
// third goes on to the fill chance. Forced failures and a fill of 1 draw no random number, so they
// do not shift the seeded sequence.
bool AdSdkSystem::DrawFill(int& loadsSoFar) {
  ++loadsSoFar;
  if (settings_.failEveryLoad || loadsSoFar <= settings_.failFirstLoads) return false;
  if (settings_.fill >= 1.0) return true;
  return std::uniform_real_distribution<double>(0.0, 1.0)(fillDraws_) < settings_.fill;
}

// Tried every frame until a render system exists, so the two may be installed in either order. The
// flag keeps the stage from being added as a second pass.
void AdSdkSystem::ConnectRenderer() {
  if (connected_) return;
  if (engine::RenderSystem* render = engine_.GetSystem<engine::RenderSystem>()) {
    render->AddPass(std::make_unique<AdStagePass>(stage_));
    connected_ = true;
  }
}

void AdSdkSystem::Update(engine::Engine& engine, float /*dt*/) {
  ConnectRenderer();
  const float dt = engine.time().unscaledDeltaTime();
  now_ += static_cast<double>(dt);
  // Jobs may ask for more jobs; those wait for a later pass even when already due.
  std::vector<Timer> due;
  // Jobs still in the future stay at the front and the due ones move out before any runs, because
  // a job that calls After pushes onto timers_ and may reallocate it.
  auto split =
      std::stable_partition(timers_.begin(), timers_.end(), [this](const Timer& t) { return t.due > now_; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
  timers_.erase(split, timers_.end());
  std::sort(due.begin(), due.end(), [](const Timer& x, const Timer& y) {
    return x.due != y.due ? x.due < y.due : x.order < y.order;
  });
  for (Timer& t : due) t.job();
  stage_.Tick(engine, dt);
  // Without threads the worker's jobs run only here, whatever the setting.
  if (settings_.waitForWorker || !WorkerThread::kHasThread) networkA_->WaitIdle();
}

AdSdkSystem& InstallAdNetworks(engine::Engine& engine, const AdNetworkSettings& settings) {
  if (AdSdkSystem* existing = AdSdkSystem::Find(engine)) return *existing;
  return engine.AddSystem(std::make_unique<AdSdkSystem>(engine, settings));
}

}  // namespace adsdk
