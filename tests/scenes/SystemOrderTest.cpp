#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/UiSystem.h"
#include "platform/haptics/Haptics.h"
#include "platform/l10n/Localizer.h"
#include "platform/prefs/PrefsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/vcam/VirtualCameraSystem.h"
#include "scenes/HeadlessGame.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/PanelLayout.h"

namespace {

template <class T>
bool Is(const engine::EngineSystem* s) {
  return dynamic_cast<const T*>(s) != nullptr;
}

// The order the game's systems run in within every phase of a frame. Tweens come before the
// UI (a press meets a button where its tween put it this frame), the virtual camera before
// the UI and the drawing (both see the camera's last move), the ad networks after the UI.
TEST(GameSystems, RunInTheOrderTheFrameReliesOn) {
  inkroll::scenes::HeadlessGameOptions options;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  options.services.render = true;
  inkroll::scenes::HeadlessGame game(options);
  struct Expected {
    const char* name;
    bool (*is)(const engine::EngineSystem*);
  };
  const std::vector<Expected> expected = {{"preferences", Is<prefs::PrefsSystem>},
                                          {"clock", Is<clockservice::ClockSystem>},
                                          {"haptics", Is<haptics::Haptics>},
                                          {"audio", Is<engine::AudioSystem>},
                                          {"physics", Is<engine::PhysicsWorld>},
                                          {"tweens", Is<tween::TweenSystem>},
                                          {"virtual cameras", Is<vcam::VirtualCameraSystem>},
                                          {"render", Is<engine::RenderSystem>},
                                          {"ui", Is<engine::UiSystem>},
                                          {"localisation", Is<l10n::Localizer>},
                                          {"art", Is<inkroll::art::ArtLibrary>},
                                          {"panel layouts", Is<inkroll::scenes::PanelLayouts>},
                                          {"ad networks", Is<adsdk::AdSdkSystem>}};
  const auto systems = game.engine().systems();
  ASSERT_EQ(systems.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(expected[i].is(systems[i]))
        << "system " << i << " should be the " << expected[i].name << " system";
  }
}

}  // namespace
