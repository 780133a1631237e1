#pragma once

#include <SDL.h>

#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/clock/ClockSources.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"

namespace inkroll::scenes {

// How the game runs: in a window (renderer given), or headless with or without a picture.
struct ServiceOptions {
  SDL_Renderer* windowRenderer = nullptr;  // the window's renderer; nullptr when headless
  bool render = true;                      // headless: draw frames on a software surface
  bool sound = true;                       // open the audio device (headless runs are silent)
  int width = 1080;
  int height = 1920;
  // Where the trusted clock reads the time (tests play days passing and clocks moved).
  clockservice::ClockSources clock = clockservice::ClockSources::System();
  adsdk::AdNetworkSettings ads;  // how the simulated ad networks fill, wait and fail
  // The save in the save folder is read but never written: the session plays on a copy in
  // memory (the bot on one level, which must not change the player's level or coins).
  bool scratchSave = false;
};

// Installs every platform service the game uses, in the order their frame phases need:
// saved data, clock and haptics first (the scenes read them while they are built), then
// audio, physics, tweens, the virtual cameras, rendering, the UI, localisation, the art and
// the ad networks.
void InstallGameServices(engine::Engine& engine, const engine::AppPaths& paths,
                         const ServiceOptions& options);

// Puts the class-wide state of every game class back as a new process has it: the run's
// flags and counters, the coin total, the language, the music service's guard, the coin
// flight, the pool's registry, the event bus's subscribers and the loading screen's once. Whatever plays more
// than one game in a process (tests, benchmarks, the bot) calls it before each.
void ResetClassWideState();

}  // namespace inkroll::scenes
