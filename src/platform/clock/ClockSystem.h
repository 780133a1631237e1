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
  explicit ClockSystem(std::unique_ptr<TrustedClock> clock)
      : engine::EngineSystem(engine::SystemPlace::kClock), clock_(std::move(clock)) {}
  TrustedClock& clock() { return *clock_; }

 private:
  std::unique_ptr<TrustedClock> clock_;
};

// Installs a clock that keeps its anchor in the engine's preference store; install the
// store first (without one the anchor lasts for this run only).
TrustedClock& InstallClock(engine::Engine& engine, ClockSources sources = ClockSources::System());

// The installed clock, or nullptr (after one logged line per engine) when none was
// installed; nothing installs one on first use.
TrustedClock* ClockOf(engine::Engine& engine);

}  // namespace clockservice
