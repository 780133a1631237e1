#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/Pool.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/prefs/PrefsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "scenes/GameServices.h"
#include "world/Friend.h"
#include "world/Gift.h"
#include "world/LoopControl.h"
#include "world/Magnetic.h"
#include "world/Obstacle.h"
#include "world/ObstacleManager.h"

namespace world_test {

// A bare map scene ("Map1") for the track: camera, ball, run controller, canvas with a tips
// panel, pool, spawner and track loop, on a 1080 x 1920 screen at 50 frames a second (one
// physics step a frame). The spawner's templates are small test pieces: "Rock" (a 1-unit
// obstacle), "Spin" (the rotating one), "Tip", "Box" (a gift) and "Pal" (a companion).
// The ball floats (no gravity) with its body simulated, so contacts happen where a test
// puts things; the run is not under way until a test sets GameManager::isStart.
class TrackFixture : public ::testing::Test {
 protected:
  static constexpr float kTrack = 100.0f;

  void SetUp() override {
    inkroll::scenes::ResetClassWideState();
    inkroll::GameManager::level = 1;
    e.screen() = {1080, 1920};
    e.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory()));
    engine::InstallPhysics(e);
    engine::AppPaths paths;
    const char* assets = std::getenv("INKROLL_ASSETS");
    paths.assets = assets != nullptr ? assets : "assets";
    paths.saveDir = std::filesystem::temp_directory_path();
    engine::InstallUi(e, paths);
    // Up front, as the app does: first used inside contact calls otherwise.
    tween::InstallTweens(e);
    e.AddSystem(std::make_unique<haptics::Haptics>());
    e.scenes().Register({"Map1", 1, [this](engine::Engine& en) { Build(en); }});
    ASSERT_TRUE(runner.LoadScene("Map1"));
    runner.Step();
    gm->distance = kTrack;
    gm->nowDistance = 0.0f;
  }
  void TearDown() override { inkroll::scenes::ResetClassWideState(); }

  // Spawned objects of one template name under the spawner.
  int Spawned(const std::string& name) const {
    int n = 0;
    for (engine::Transform* child : spawner->transform().children()) n += child->gameObject().name() == name;
    return n;
  }
  std::vector<engine::GameObject*> SpawnedObjects(const std::string& name) const {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : spawner->transform().children()) {
      if (child->gameObject().name() == name) out.push_back(&child->gameObject());
    }
    return out;
  }
  void PlaceBall(engine::Vec3 at) { ball->transform().SetPosition(at); }
  // For tests that carry the ball along the track: obstacles it lands on do not end the run.
  void ProtectBall() {
    ball->isReborn = true;
    ball->rebornTime = 1000.0f;
  }

  engine::Engine e;
  engine::HeadlessRunner runner{e, 0.02f};
  inkroll::GameManager* gm = nullptr;
  inkroll::PlayerControl* ball = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::GameObject* magnet = nullptr;
  inkroll::ObstacleManager* spawner = nullptr;
  inkroll::LoopControl* loop = nullptr;
  inkroll::Pool* pool = nullptr;
  engine::Transform* tipsPanel = nullptr;

 private:
  static engine::TemplateRef Rock(const char* name, bool isGround) {
    return engine::MakeTemplate(name, [isGround](engine::GameObject& obj) {
      obj.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
      obj.AddComponent<inkroll::Obstacle>().isGround = isGround;
    });
  }
  static engine::TemplateRef Trigger(const char* name, float radius,
                                     std::function<void(engine::GameObject&)> add) {
    return engine::MakeTemplate(name, [radius, add](engine::GameObject& obj) {
      obj.SetTag("Props");
      auto& c = obj.AddComponent<engine::CircleCollider2D>();
      c.SetRadius(radius);
      c.SetIsTrigger(true);
      add(obj);
    });
  }

  void Build(engine::Engine& en) {
    auto& cam = en.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>().orthographicSize = 5.0f;

    auto& ballObject = en.CreateObject("Player");
    ballObject.SetTag("Player");
    ballObject.SetLayer(10);
    body = &ballObject.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetSleepingAllowed(false);
    auto& circle = ballObject.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.25f);
    ball = &ballObject.AddComponent<inkroll::PlayerControl>();
    magnet = &en.CreateObject("Magnet", &ballObject.transform());
    magnet->SetLayer(11);
    auto& reach = magnet->AddComponent<engine::CircleCollider2D>();
    reach.SetRadius(0.9f);
    reach.SetIsTrigger(true);
    ball->ballCol = &reach;
    magnet->AddComponent<inkroll::Magnetic>();

    auto& canvas = en.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = en.CreateObject("TipsPanel", &canvas.transform());
    engine::RectTransform::Of(panel).Fill();
    tipsPanel = &panel.transform();

    gm = &en.CreateObject("GameManager").AddComponent<inkroll::GameManager>();
    gm->canvasRect = &engine::RectTransform::Of(canvas);
    gm->distanceText = &en.CreateObject("Distance", &canvas.transform()).AddComponent<engine::Text>();
    gm->End = &en.CreateObject("End").transform();

    pool = &en.CreateObject("Pool").AddComponent<inkroll::Pool>();
    spawner = &en.CreateObject("ObstacleManager").AddComponent<inkroll::ObstacleManager>();
    spawner->tips =
        engine::MakeTemplate("Tip", [](engine::GameObject& obj) { engine::RectTransform::Of(obj); });
    spawner->obstacleList = {Rock("Rock", false)};
    spawner->tipsPanel = tipsPanel;
    spawner->rotateObs = Rock("Spin", true);
    spawner->gift = Trigger("Box", 0.4f, [](engine::GameObject& obj) { obj.AddComponent<inkroll::Gift>(); });
    spawner->props = Trigger("Pal", 0.3f, [](engine::GameObject& obj) {
      auto& sprite = obj.AddComponent<engine::SpriteRenderer>();
      auto& pal = obj.AddComponent<inkroll::Friend>();
      pal.spriteRenderer = &sprite;
      pal.offset = {-1.0f, 1.0f, 0.0f};
    });
    loop = &en.CreateObject("LoopControl").AddComponent<inkroll::LoopControl>();
  }
};

}  // namespace world_test
