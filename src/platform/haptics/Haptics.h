#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/haptics/HapticBackend.h"

namespace engine {
class Engine;
}

namespace haptics {

// What the game asked for, in the order it asked.
enum class HapticKind { Transient, Success, Failure };

// One tap of a predefined pattern: when it starts (seconds after the pattern does) and how
// it feels.
struct PatternTap {
  float at;
  float intensity;
  float sharpness;
};

struct HapticCall {
  HapticKind kind = HapticKind::Transient;
  float intensity = 0.0f;  // transient taps only, 0..1
  float sharpness = 0.0f;  // transient taps only, 0..1
};

// The game's vibration: short transient taps and the success and failure patterns, each
// turned into timed pulses on a backend (a rumble device, or nothing). While switched off
// every call does nothing at all. Pulses run on real time, so a paused game (time scale 0)
// still finishes a pattern.
class Haptics : public engine::EngineSystem {
 public:
  // Haptics start switched on, until the settings apply the player's choice.
  static constexpr bool kEnabledByDefault = true;
  // How many of the latest calls the record keeps.
  static constexpr std::size_t kRecordLength = 256;

  explicit Haptics(std::unique_ptr<HapticBackend> backend = nullptr);

  void PlayTransient(float intensity, float sharpness);
  void PlaySuccess();
  void PlayFailure();

  // The global switch. Switching off also stops a pattern that is still playing.
  void SetHapticsEnabled(bool enabled);
  bool hapticsEnabled() const { return enabled_; }

  // The latest calls that were played (calls made while switched off are not).
  std::vector<HapticCall> calls() const { return {calls_.begin(), calls_.end()}; }
  std::uint64_t playedCount() const { return played_; }
  void ClearCalls() { calls_.clear(); }

  void Update(engine::Engine& engine, float dt) override;
  // Advances scheduled pulses by `seconds` of real time (Update does this every frame).
  void Advance(float seconds);

 private:
  struct Scheduled {
    float at;  // seconds from now
    HapticPulse pulse;
  };
  void Record(HapticCall call);
  void PlayPattern(HapticKind kind, std::span<const PatternTap> taps);

  std::unique_ptr<HapticBackend> backend_;
  std::vector<Scheduled> pending_;
  std::deque<HapticCall> calls_;
  std::uint64_t played_ = 0;
  bool enabled_ = kEnabledByDefault;
};

// Installs haptics on the engine with the SDL rumble backend (which does nothing when no
// rumble device is present) and returns them.
Haptics& InstallHaptics(engine::Engine& engine);
// The installed haptics, or nullptr (after one logged line per engine) when none were
// installed.
// Nothing installs them on first use: a system joining the engine from inside a frame
// phase (a contact call) would change the list being walked.
Haptics* HapticsOf(engine::Engine& engine);

}  // namespace haptics
