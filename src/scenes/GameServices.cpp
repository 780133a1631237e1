/*
 * Assembles the platform services on one engine in a fixed sequence, and separately clears what
 * the game's classes hold in static state. The two halves have different lifetimes: services
 * belong to the engine passed in, while class-wide state outlives it and has to be reset by hand
 * between games. Options pick the variant of the save store, audio output and rendering; the
 * remaining services are installed in every mode.
 */
#include "scenes/GameServices.h"

#include "ads/GoogleAdManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/PangolinController.h"
#include "economy/CoinAnimation.h"
#include "economy/CoinManager.h"
#include "foundation/EventManager.h"
#include "foundation/Pool.h"
#include "foundation/PrefKeys.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/clock/ClockSystem.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/haptics/Haptics.h"
#include "platform/l10n/Localizer.h"
#include "platform/prefs/PrefsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/vcam/VirtualCameraSystem.h"
#include "presentation/BackManager.h"
#include "presentation/Localization.h"
#include "presentation/UISetUp.h"
#include "run/GameManager.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/PanelLayout.h"
#include "screens/UILoading.h"
#include "screens/UISaveNotice.h"
#include "screens/starFxController.h"

namespace inkroll::scenes {

void InstallGameServices(engine::Engine& engine, const engine::AppPaths& paths,
                         const ServiceOptions& options) {
  // The scratch branch needs no key catalogue, because it plays on a copy read from the save
  // folder.
  if (options.scratchSave) {
    engine.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::ReadCopy(paths.saveDir)));
  } else {
    // The game's keys and the clock's own: what a damaged save is salvaged by.
    std::vector<prefs::KnownKey> known = SavedKeyCatalogue();
    // The clock's anchor is not part of the game's own catalogue, so it is appended before the
    // store opens; otherwise salvaging a damaged save would not know that key.
    known.push_back({std::string(clockservice::TrustedClock::kAnchorKey), prefs::PrefKind::Text});
    prefs::InstallPrefs(engine, paths.saveDir, known);
  }
  clockservice::InstallClock(engine, options.clock);
  haptics::InstallHaptics(engine);
  // The player's vibration switch holds from the first frame, not from the settings panel.
  UISetUp::ApplySavedShock(engine);
  engine::InstallAudio(engine, paths,
                       options.sound ? engine::AudioOutput::Device : engine::AudioOutput::Silent);
  engine::InstallPhysics(engine);
  tween::InstallTweens(engine);
  vcam::InstallVirtualCameras(engine);
  // A window renderer wins even when render is false. With neither, no render system exists, and
  // only the screen size is recorded so that code reading it still finds the requested dimensions.
  if (options.windowRenderer != nullptr || options.render) {
    engine::InstallRender(engine, options.windowRenderer, options.width, options.height);
  } else {
    engine.screen() = {options.width, options.height};
  }
  engine::InstallUi(engine, paths);
  l10n::InstallLocalization(engine, paths);
  inkroll::art::InstallArt(engine, paths.assets);
  InstallPanelLayouts(engine, paths.assets);
  adsdk::InstallAdNetworks(engine, options.ads);
}

// Each class clears its own statics, so a game class that gains class-wide state needs a line
// here, or its values leak into the next game played in the process.
void ResetClassWideState() {
  GameManager::ResetClassWideState();
  CoinManager::ResetClassWideState();
  CoinAnimation::ResetClassWideState();
  Localization::ResetClassWideState();
  BackManager::ResetClassWideState();
  JudgeServerConnect::ResetClassWideState();
  GoogleAdManager::ResetClassWideState();
  PangolinController::ResetClassWideState();
  Pool::ResetClassWideState();
  Tool::EventManager::ResetClassWideState();
  UILoading::ResetClassWideState();
  UISaveNotice::ResetClassWideState();
  starFxController::ResetClassWideState();
}

}  // namespace inkroll::scenes
