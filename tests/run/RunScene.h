#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "ads/AdMiddleware.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/prefs/PrefsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/BackManager.h"
#include "run/End.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/LineTemplate.h"
#include "run/PlayerControl.h"
#include "run/TrailLine.h"
#include "scenes/GameServices.h"
#include "screens/ReadyPanel.h"
#include "screens/UIMain.h"
#include "screens/UIReborn.h"
#include "screens/UISettlePanel.h"

namespace run_test {

inline engine::AppPaths TestPaths() {
  engine::AppPaths paths;
  const char* assets = std::getenv("INKROLL_ASSETS");
  paths.assets = assets != nullptr ? assets : "assets";
  paths.saveDir = std::filesystem::temp_directory_path();
  return paths;
}

// A small map scene ("Map1", build index 1) on a 1080 x 1920 screen at 50 frames a second,
// so that every frame runs one physics step. The camera sits at the origin with an
// orthographic size of 5: 192 pixels to the unit, the screen centre on (0, 0). The drawing
// area covers the lower three quarters of the screen.
class RunScene : public ::testing::Test {
 protected:
  static constexpr float kPixelsPerUnit = 192.0f;
  static constexpr float kCellTop = 1440.0f;  // pixels
  static constexpr float kBallStartY = 2.0f;

  void SetUp() override {
    inkroll::scenes::ResetClassWideState();
    e.screen() = {1080, 1920};
    e.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory()));
    engine::InstallPhysics(e);
    engine::InstallUi(e, TestPaths());
    // Installed up front as the app does: a service installed on first use from inside a
    // contact call would join the engine's systems while they are being walked.
    tween::InstallTweens(e);
    e.AddSystem(std::make_unique<haptics::Haptics>());
    engine::InstallAudio(e, TestPaths(), engine::AudioOutput::Silent);
    lineLayer = 8;
    e.layers().SetName(lineLayer, "Line");
    e.layers().SetName(9, "CantDrawOver");
    for (int map = 1; map <= 10; ++map) {
      e.scenes().Register({"Map" + std::to_string(map), map, [this](engine::Engine& en) { Build(en); }});
    }
  }
  void TearDown() override { inkroll::scenes::ResetClassWideState(); }

  prefs::PreferenceStore& store() { return *inkroll::Prefs(e); }
  // Loads the map and runs its first frame (every Start).
  void Load(const std::string& scene = "Map1") {
    body = nullptr;
    ASSERT_TRUE(runner.LoadScene(scene));
    // A body without shapes (enabled before its collider, or scaled to zero) is given a
    // centre of mass with no value, and the shape that joins next moves that centre into
    // the body's velocity: now and then NaN or huge. Until the physics library sets the
    // centre, the ball starts from rest here.
    if (body != nullptr) body->SetVelocity({});
    runner.Step();
  }

  static engine::Vec2 Pixel(engine::Vec2 world) {
    return {540.0f + world.x * kPixelsPerUnit, 960.0f + world.y * kPixelsPerUnit};
  }
  // A touch on the start prompt (outside the drawing area), then its release.
  void StartRun() { runner.Tap({540.0f, 1800.0f}); }

  engine::Engine e;
  engine::HeadlessRunner runner{e, 0.02f};
  int lineLayer = 8;
  std::vector<engine::TemplateRef> lineTemplates;  // empty: one plain template

  // What Build made.
  inkroll::GameManager* gm = nullptr;
  inkroll::PlayerControl* ball = nullptr;
  inkroll::LineDrawer* drawer = nullptr;
  inkroll::UIMain* hud = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::CircleCollider2D* ballCol = nullptr;
  engine::GameObject* ballChild = nullptr;
  engine::GameObject* shield = nullptr;
  engine::Transform* background = nullptr;
  engine::Transform* flag = nullptr;
  engine::GameObject* marker = nullptr;
  engine::GameObject* prompt = nullptr;
  engine::Slider* slider = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* distanceText = nullptr;
  inkroll::UIReborn* reborn = nullptr;
  inkroll::UISettlePanel* settle = nullptr;
  engine::GameObject* hearts[2] = {nullptr, nullptr};

  // Runs at the end of the scene's build, before anything has started: scene data a test
  // adds (skins, panels).
  virtual void Decorate(engine::Engine& /*en*/) {}

 private:
  void Build(engine::Engine& en) {
    auto& camObject = en.CreateObject("Main Camera");
    camObject.SetTag("MainCamera");
    camObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;

    auto& bg = en.CreateObject("Background");
    bg.transform().SetPosition({0.0f, 1.0f, 5.0f});
    background = &bg.transform();

    auto& ballObject = en.CreateObject("Player");
    ballObject.SetTag("Player");
    ballObject.transform().SetPosition({0.0f, kBallStartY, 0.0f});
    body = &ballObject.AddComponent<engine::Rigidbody2D>();
    body->SetSimulated(false);
    body->SetGravityScale(0.0f);
    ballCol = &ballObject.AddComponent<engine::CircleCollider2D>();
    ballCol->SetRadius(0.25f);
    ball = &ballObject.AddComponent<inkroll::PlayerControl>();
    ball->ballCol = ballCol;
    ball->bg = background;
    ballChild = &en.CreateObject("Ball", &ballObject.transform());
    ballChild->SetActive(false);
    shield = &en.CreateObject("Protect", &ballObject.transform());
    shield->SetActive(false);
    ball->protect = shield;

    auto& endObject = en.CreateObject("End");
    endObject.SetTag("End");
    endObject.transform().SetPosition({0.0f, 0.0f, 3.0f});
    auto& trigger = endObject.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({1.0f, 40.0f});
    trigger.SetIsTrigger(true);
    auto& flagObject = en.CreateObject("Flag", &endObject.transform());
    flag = &flagObject.transform();
    endObject.AddComponent<inkroll::End>().flag = flag;

    auto& canvas = en.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& hudRoot = en.CreateObject("HUD", &canvas.transform());
    engine::RectTransform::Of(hudRoot).Fill();
    en.CreateObject("Setup", &hudRoot.transform());
    auto& distanceObject = en.CreateObject("Distance", &hudRoot.transform());
    distanceText = &distanceObject.AddComponent<engine::Text>();
    auto& levelObject = en.CreateObject("Level", &hudRoot.transform());
    levelText = &levelObject.AddComponent<engine::Text>();
    auto& sliderObject = en.CreateObject("Progress", &hudRoot.transform());
    slider = &sliderObject.AddComponent<engine::Slider>();
    for (int i = 0; i < 2; ++i) hearts[i] = &en.CreateObject("Heart", &hudRoot.transform());
    auto& rebornObject = en.CreateObject("Reborn", &canvas.transform());
    reborn = &rebornObject.AddComponent<inkroll::UIReborn>();
    rebornObject.SetActive(false);
    auto& settleObject = en.CreateObject("Settle", &canvas.transform());
    settle = &settleObject.AddComponent<inkroll::UISettlePanel>();
    settleObject.SetActive(false);

    auto& cellObject = en.CreateObject("Cell", &canvas.transform());
    auto& cell = engine::RectTransform::Of(cellObject);
    cell.SetAnchors({0.0f, 0.0f}, {1.0f, 0.75f});
    cell.SetSizeDelta({});

    auto& drawerObject = en.CreateObject("LineDrawer");
    drawer = &drawerObject.AddComponent<inkroll::LineDrawer>();
    drawer->cell = &cell;
    drawer->linePointsMinDistance = 0.1f;
    drawer->lineWidth = 0.3f;
    marker = &en.CreateObject("FingerMarker");
    marker->SetActive(false);
    drawer->effectTrail = &marker->transform();

    auto& gmObject = en.CreateObject("GameManager");
    gm = &gmObject.AddComponent<inkroll::GameManager>();
    gm->distanceText = distanceText;
    gm->End = &endObject.transform();
    gm->canvasRect = &engine::RectTransform::Of(canvas);
    gm->LineList = lineTemplates.empty() ? std::vector<engine::TemplateRef>{inkroll::LineTemplate::Make({})}
                                         : lineTemplates;

    hud = &hudRoot.AddComponent<inkroll::UIMain>();
    hud->slider = slider;
    hud->levelText = levelText;
    hud->heartList = {hearts[0], hearts[1]};
    hud->rebornPanel = reborn;
    hud->settlePanel = settle;
    prompt = &en.CreateObject("Ready", &canvas.transform());
    prompt->AddComponent<inkroll::ReadyPanel>();
    hud->readyPanel = prompt;
    // The services the run's callers reach: the music and the ad facade.
    en.CreateObject("BackManager").AddComponent<inkroll::BackManager>();
    en.CreateObject("Ads").AddComponent<inkroll::AdMiddleware>();
    Decorate(en);
  }
};

}  // namespace run_test
