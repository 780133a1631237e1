#include "scenes/map/MapScene.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"
#include "scenes/art/MapTheme.h"
#include "scenes/prefabs/AdsPrefab.h"
#include "scenes/prefabs/AmbiencePrefab.h"
#include "scenes/prefabs/BallPrefab.h"
#include "scenes/prefabs/CameraRig.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/CoinFlightPrefab.h"
#include "scenes/prefabs/EffectsPrefab.h"
#include "scenes/prefabs/FinishPrefab.h"
#include "scenes/prefabs/GiftBurstPrefab.h"
#include "scenes/prefabs/GiftRewardPrefab.h"
#include "scenes/prefabs/HudPrefab.h"
#include "scenes/prefabs/LinePrefabs.h"
#include "scenes/prefabs/PickupPrefabs.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "scenes/prefabs/RunEndPrefab.h"
#include "scenes/prefabs/ServicesPrefab.h"
#include "scenes/prefabs/SetUpPrefab.h"
#include "scenes/prefabs/SkyPrefab.h"
#include "scenes/prefabs/TrackPrefab.h"

namespace inkroll::scenes {
namespace {

constexpr float kFingerMarkerSize = 0.45f;
constexpr float kAimMarkSize = 0.3f;

// A soft dot of the particle art on the effects layer, `size` world units across.
engine::GameObject& Dot(engine::Engine& e, art::ArtLibrary& art, const char* name, engine::Transform* parent,
                        float size, engine::Color color, int order = 0) {
  engine::GameObject& obj = e.CreateObject(name, parent);
  obj.transform().SetLocalScale({size / 0.16f, size / 0.16f, 1.0f});
  auto& sprite = obj.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art.Get("particle/dot");
  sprite.color = color;
  sprite.sortingLayerName = "Effects";
  sprite.sortingOrder = order;
  return obj;
}

engine::Transform& BuildFingerMarker(engine::Engine& e, art::ArtLibrary& art) {
  engine::GameObject& marker =
      Dot(e, art, "FingerMarker", nullptr, kFingerMarkerSize, {1.0f, 1.0f, 1.0f, 0.75f});
  marker.SetActive(false);
  return marker.transform();
}

// Where the road is being drawn while the finger is down: a small bright dot with a dark
// rim, so it reads on light and dark skies alike.
engine::Transform& BuildAimMark(engine::Engine& e, art::ArtLibrary& art) {
  engine::GameObject& mark = Dot(e, art, "AimMark", nullptr, kAimMarkSize, {0.1f, 0.08f, 0.25f, 0.85f});
  // Inside the rim's scale: 0.6 of its size.
  Dot(e, art, "Core", &mark.transform(), 0.16f * 0.6f, {1.0f, 0.85f, 0.25f, 1.0f}, 1);
  mark.SetActive(false);
  return mark.transform();
}

}  // namespace

void BuildMapScene(engine::Engine& e, int map) {
  ProjectLayers::Configure(e);
  art::ArtLibrary* library = art::ArtOf(e);
  if (library == nullptr) return;
  art::ArtLibrary& art = *library;
  BuildSceneServices(e);

  const SkyObjects sky = BuildSky(e, art, map);
  const BallObjects ball = BuildBall(e, art, sky.sky.transform());
  const CameraRigObjects rig = BuildCameraRig(e, ball.ball, art::MapTheme::ForMap(map).groundBody);
  End& finish = BuildFinish(e, art);
  const HudObjects hud = BuildHud(e, art);
  const RunEndObjects runEnd = BuildRunEnd(e, art, hud.canvasRect, hud.ui);
  // The level's coins fly from the level-complete panel to the counter while the gift bar's
  // windows open: the flight draws over the run-end screens but under the gift windows, so
  // the coins pass behind the prize window instead of over its title.
  BuildCoinFlight(e, hud.canvasRect, art);
  const GiftRewardObjects gift = BuildGiftReward(e, art, hud.canvasRect, hud.ui);
  hud.ui.setUpPanel = &BuildSetUp(e, hud.canvasRect, art);
  BuildEffects(e, art);
  BuildAmbience(e, art, map, sky, rig.camera);
  BuildTrack(e, TrackTemplates::ForMap(art, map), hud.tipsPanel.transform(), sky.loopRoot);
  AddMagnet(ball.magnet);

  auto& drawer = e.CreateObject("LineDrawer").AddComponent<LineDrawer>();
  drawer.linePointsMinDistance = LineTuning::kPointsMinDistance;
  drawer.lineWidth = LineTuning::kColliderWidth;
  // The road under the ball resting on the grass: its centre the ball's and the line's radii
  // under the ball's lowest centre, pressed a little into it.
  drawer.lowestRoadY = PlayerControl::kMinY - (BallTuning::kRadius + LineTuning::kColliderWidth * 0.5f) +
                       LineTuning::kPressIntoRestingBall;
  drawer.cell = &hud.cell;
  drawer.effectTrail = &BuildFingerMarker(e, art);
  drawer.aimMark = &BuildAimMark(e, art);

  auto& run = e.CreateObject("GameManager").AddComponent<GameManager>();
  run.distanceText = &hud.distanceText;
  run.End = &finish.transform();
  run.canvasRect = &hud.canvasRect;
  run.LineList = BuildLineTemplates(art, map);
  run.LineSpriteList = LineSkinSprites(art);

  // The counter after the panels its tip must cover (and over the coins flying into it).
  BuildCoinCounter(e, hud.canvasRect, art);
  BuildGiftBurst(e, art);
  // The scene's rewarded-ad buttons: revive, doubled level coins, gift progress.
  engine::Button* bonus =
      runEnd.success.bonus ? runEnd.success.bonus->gameObject().GetComponent<engine::Button>() : nullptr;
  BuildAds(e, {&runEnd.adButton, bonus, &gift.adButton});
}

}  // namespace inkroll::scenes
