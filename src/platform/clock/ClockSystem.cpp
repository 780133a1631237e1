/*
 * Hands the engine one TrustedClock to keep and finds it again for callers.
 */
#include "platform/clock/ClockSystem.h"

#include <cassert>

#include "platform/engine/core/Engine.h"
#include "platform/prefs/PrefsSystem.h"

namespace clockservice {

TrustedClock& InstallClock(engine::Engine& engine, ClockSources sources) {
  assert(engine.GetSystem<ClockSystem>() == nullptr && "the trusted clock is installed once");
  // The store is looked up once, here, and the clock keeps that pointer.
  auto clock = std::make_unique<TrustedClock>(prefs::StoreOf(engine), std::move(sources));
  // The reference points into the system passed to the engine, so callers do not own it.
  return engine.AddSystem(std::make_unique<ClockSystem>(std::move(clock))).clock();
}

TrustedClock* ClockOf(engine::Engine& engine) {
  if (auto* system = engine.GetSystem<ClockSystem>()) return &system->clock();
  engine.ReportMissing("CLOCK", "trusted clock",
                       "no trusted clock was installed; no day counts as a new one");
  return nullptr;
}

}  // namespace clockservice
