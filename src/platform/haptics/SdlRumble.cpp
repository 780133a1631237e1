/*
 * Finds one device that can vibrate through SDL and turns pulses into calls on it. Open starts the
 * SDL subsystems that are not yet running, tries the controllers, and looks at haptic devices only
 * when no controller was kept. At most one of the two handles is therefore set, and Play and Stop
 * go by which one is not null.
 */
#include "platform/haptics/SdlRumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"

namespace haptics {
namespace {

Uint16 Strength(float level) {
  return static_cast<Uint16>(std::lround(std::clamp(level, 0.0f, 1.0f) * 0xFFFF));
}

Uint32 Milliseconds(float seconds) {
  return static_cast<Uint32>(std::lround(std::max(seconds, 0.0f) * 1000.0f));
}

}  // namespace

std::unique_ptr<SdlRumble> SdlRumble::Open() {
  std::unique_ptr<SdlRumble> rumble(new SdlRumble());
  for (const Uint32 flag : {SDL_INIT_GAMECONTROLLER, SDL_INIT_HAPTIC}) {
    // Only a subsystem that was down and started here is recorded, so the destructor leaves alone
    // those that other code started. A failed start is not fatal, as the open functions check
    // again.
    if (SDL_WasInit(flag) == 0 && SDL_InitSubSystem(flag) == 0) rumble->subsystems_ |= flag;
  }
  rumble->OpenController();
  if (rumble->controller_ == nullptr) rumble->OpenHaptic();
  if (!rumble->available())
    engine::Log::Info("HAPTICS", "no rumble device found; vibration is off on this machine");
  return rumble;
}

void SdlRumble::OpenController() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) == SDL_FALSE) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (controller == nullptr) continue;
    if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
      controller_ = controller;
      return;
    }
    SDL_GameControllerClose(controller);
  }
}

void SdlRumble::OpenHaptic() {
  if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) return;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic == nullptr) continue;
    // SDL plays simple rumble only on a device prepared by SDL_HapticRumbleInit, so one that fails
    // it is closed and the search goes on.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      haptic_ = haptic;
      return;
    }
    SDL_HapticClose(haptic);
  }
}

SdlRumble::~SdlRumble() {
  Stop();
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (haptic_ != nullptr) SDL_HapticClose(haptic_);
  // Comes last, since the handles belong to these subsystems and must be closed while they still
  // run.
  if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
}

void SdlRumble::Play(const HapticPulse& pulse) {
  const Uint32 ms = Milliseconds(pulse.seconds);
  if (controller_ != nullptr) {
    SDL_GameControllerRumble(controller_, Strength(pulse.low), Strength(pulse.high), ms);
  } else if (haptic_ != nullptr) {
    // This call takes a single strength, so the stronger motor level wins: low 0.3 and high 0.6
    // play at 0.6.
    SDL_HapticRumblePlay(haptic_, std::clamp(std::max(pulse.low, pulse.high), 0.0f, 1.0f), ms);
  }
}

void SdlRumble::Stop() {
  if (controller_ != nullptr) SDL_GameControllerRumble(controller_, 0, 0, 0);
  if (haptic_ != nullptr) SDL_HapticRumbleStop(haptic_);
}

}  // namespace haptics
