/*
 * Assembles the player's ball as one root object with a body, a collider, a sprite and the
 * controller, and child objects for the streaks, the shield and the magnet circle. BuildBall
 * creates the controller early and hands it each part as that part is made, so the controller ends
 * up knowing the whole tree. The streaks and the shield start inactive, while the magnet circle is
 * left active.
 */
#include "scenes/prefabs/BallPrefab.h"

#include <array>
#include <string>

#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "scenes/art/BallArt.h"
#include "scenes/prefabs/ProjectLayers.h"

namespace inkroll::scenes {
namespace {

using engine::Color;

// Whole-number division, so the skin count should be a multiple of the group size or the last
// skins have no trail. The colour table is sized by this value, and a row too many does not
// compile.
constexpr int kTrailCount = art::BallArt::kSkinCount / PlayerControl::kSkinsPerTrail;
constexpr float kTrailSeconds = 0.3f;

// One streak colour per group of five skins, head to tail.
constexpr std::array<std::array<Color, 2>, kTrailCount> kTrailColors{{
    {Color::FromBytes(255, 255, 255, 200), Color::FromBytes(140, 200, 255, 0)},
    {Color::FromBytes(255, 226, 110, 210), Color::FromBytes(255, 140, 40, 0)},
    {Color::FromBytes(255, 150, 210, 210), Color::FromBytes(190, 90, 255, 0)},
    {Color::FromBytes(150, 255, 170, 210), Color::FromBytes(40, 200, 170, 0)},
    {Color::FromBytes(120, 230, 255, 220), Color::FromBytes(255, 120, 230, 0)},
}};

// Trail i is appended at index i, so trailList keeps the order of kTrailColors. Each trail is
// switched off here as well as its parent in BuildBall.
void AddTrails(engine::Engine& e, engine::GameObject& streaks, PlayerControl& control) {
  for (int i = 0; i < kTrailCount; ++i) {
    engine::GameObject& obj = e.CreateObject("Trail" + std::to_string(i), &streaks.transform());
    auto& trail = obj.AddComponent<engine::TrailRenderer>();
    trail.time = kTrailSeconds;
    trail.minVertexDistance = 0.05f;
    // 0.32 × 1.6 = 0.512 units, a little under the ball's 0.64 diameter, so the streak's head
    // stays within the ball's outline.
    trail.startWidth = BallTuning::kRadius * 1.6f;
    trail.endWidth = 0.02f;
    const auto& c = kTrailColors[static_cast<std::size_t>(i)];
    trail.colorGradient = engine::Gradient::Between(c[0], c[1]);
    trail.sortingLayerName = "Ball";
    trail.sortingOrder = -1;
    obj.SetActive(false);
    control.trailList.emplace_back(obj);
  }
}

}  // namespace

BallObjects BuildBall(engine::Engine& engine, art::ArtLibrary& art, engine::Transform& background) {
  engine::GameObject& ball = engine.CreateObject("Player");
  ball.SetTag("Player");
  ball.SetLayer(ProjectLayers::kBall);
  ball.transform().SetPosition(BallTuning::kStart);

  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  body.Define(BallTuning::kBody);
  auto& circle = ball.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(BallTuning::kRadius);

  auto& skin = ball.AddComponent<engine::SpriteRenderer>();
  skin.sortingLayerName = "Ball";
  auto& control = ball.AddComponent<PlayerControl>();
  // The controller is wired to parts of the same object and to the sky, so the sky must exist
  // before the ball is built.
  control.rb = &body;
  control.bg = &background;
  control.ballSprite = &skin;
  for (int i = 0; i < art::BallArt::kSkinCount; ++i)
    control.spriteList.push_back(art.Get(art::BallArt::SkinName(i)));
  // Needs at least one skin in the list; the ball starts with skin 0.
  skin.sprite = control.spriteList.front();

  // Shown only while the ball moves: its streaks.
  engine::GameObject& streaks = engine.CreateObject("Ball", &ball.transform());
  AddTrails(engine, streaks, control);
  streaks.SetActive(false);

  engine::GameObject& shield = engine.CreateObject("Protect", &ball.transform());
  auto& shieldSprite = shield.AddComponent<engine::SpriteRenderer>();
  shieldSprite.sprite = art.Get("ball/shield");
  shieldSprite.sortingLayerName = "Ball";
  shieldSprite.sortingOrder = 1;
  shield.SetActive(false);
  control.protect = &shield;

  // The pickup circle has its own object and layer, apart from the solid collider. As a trigger it
  // detects without pushing, and at radius 0.9 it reaches 0.58 units past the ball's edge.
  engine::GameObject& magnet = engine.CreateObject("Magnet", &ball.transform());
  magnet.SetLayer(ProjectLayers::kMagnet);
  auto& reach = magnet.AddComponent<engine::CircleCollider2D>();
  reach.SetRadius(BallTuning::kMagnetRadius);
  reach.SetIsTrigger(true);
  control.ballCol = &reach;
  return {ball, control, magnet};
}

}  // namespace inkroll::scenes
