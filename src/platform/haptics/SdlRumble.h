#pragma once

#include <memory>

#include "platform/haptics/HapticBackend.h"

// SDL's own names for its types, declared here to keep SDL's headers out of ours.
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)
struct _SDL_Haptic;          // NOLINT(bugprone-reserved-identifier)

namespace haptics {

// Vibration on a desktop: the rumble motors of the first game controller that has them,
// else the first force-feedback device SDL knows. Without either it stays silent.
// Devices plugged in later are not picked up.
class SdlRumble : public HapticBackend {
 public:
  static std::unique_ptr<SdlRumble> Open();
  ~SdlRumble() override;
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  bool available() const override { return controller_ != nullptr || haptic_ != nullptr; }
  void Play(const HapticPulse& pulse) override;
  void Stop() override;

 private:
  SdlRumble() = default;
  void OpenController();
  void OpenHaptic();

  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
  unsigned subsystems_ = 0;  // the SDL subsystems this object started and must stop
};

}  // namespace haptics
