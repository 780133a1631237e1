#pragma once

#include <memory>

#include "platform/clock/TrustedClock.h"
#include "platform/engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace clockservice {

// Keeps the trusted clock for the engine's lifetime so every screen reads the same one.
class ClockSystem : public engine::EngineSystem {
 public:
  explicit ClockSystem(std::unique_ptr<TrustedClock> clock) : clock_(std::move(clock)) {}
  TrustedClock& clock() { return *clock_; }

 private:
  std::unique_ptr<TrustedClock> clock_;
};

// Installs a clock on the engine's preference store (installing prefs first if needed).
TrustedClock& InstallClock(engine::Engine& engine, ClockSources sources = ClockSources::System());

// The installed clock; installs one on the machine's own clocks when there is none.
TrustedClock& ClockOf(engine::Engine& engine);

}  // namespace clockservice
