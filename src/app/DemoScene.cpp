/*
 * Builds and registers a demo scene in which a ball rolls without end along a wavy line while a
 * virtual camera follows it. TrackHeight is the one source of the track's shape: the ball, the
 * line and the coins each compute their height from it, so they agree without passing data. The
 * ball moves in Update, and the line and the tiled strips are placed in LateUpdate from where the
 * ball and the camera then are. Pointer strokes are independent of the rest.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <deque>

#include "app/DemoArt.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/vcam/FramingTransposer.h"
#include "platform/vcam/VirtualCamera.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kBallRadius = 0.45f;
constexpr float kLineWidth = 0.3f;
constexpr int kLinePoints = 50;

// Depends on x alone and stays within 1.55 of zero, the sum of the two amplitudes.
float TrackHeight(float x) {
  return 1.1f * std::sin(x * 0.33f) + 0.45f * std::sin(x * 0.87f + 0.6f);
}

engine::Gradient InkGradient() {
  return engine::Gradient({{0.0f, Color::FromBytes(64, 120, 255)},
                           {0.5f, Color::FromBytes(170, 80, 255)},
                           {1.0f, Color::FromBytes(255, 90, 160)}});
}

// Rolls along the track at a steady speed, turning as a rolling ball does.
class RollingBall : public engine::Component {
 public:
  float speed = 2.6f;

 protected:
  void Update() override {
    const Vec3 p = transform().position();
    const float x = p.x + speed * engine().time().deltaTime();
    // The centre rides a radius plus half the line's width above the line's middle, 0.45 + 0.15 =
    // 0.6 units, so the ball rests on the upper edge of the stroke.
    transform().SetPosition({x, TrackHeight(x) + kBallRadius + kLineWidth * 0.5f, p.z});
    // Distance over radius is the angle in radians, turned into degrees; rolling 0.45 units to the
    // right gives about -57.3. Taking it from x rather than adding up steps leaves no drift.
    transform().SetRotation(-x / kBallRadius * 57.29578f);
  }
};

// Keeps the line under the ball: 50 points from behind it to ahead of it.
class TrackLine : public engine::Component {
 public:
  engine::Ref<engine::Transform> ball;

 protected:
  void LateUpdate() override {
    auto* line = gameObject().GetComponent<engine::LineRenderer>();
    if (line == nullptr || !ball) return;
    const float from = ball->position().x - 5.0f;
    std::vector<Vec3> points;
    for (int i = 0; i < kLinePoints; ++i) {
      // Dividing by one less than the count puts the last point exactly 10 units from the first,
      // so the line reaches 5 units to either side of the ball.
      const float x = from + 10.0f * static_cast<float>(i) / (kLinePoints - 1);
      points.push_back({x, TrackHeight(x), 0.0f});
    }
    line->SetPositions(points);
  }
};

// Keeps a tiled strip under the camera, stepping by whole tiles so the seams never move.
class TileFollower : public engine::Component {
 public:
  float tileWidth = 5.12f;
  float parallax = 0.0f;  // 0 moves with the world, 1 stays with the camera

 protected:
  void LateUpdate() override {
    const engine::Camera* camera = engine::Camera::main(engine());
    if (camera == nullptr) return;
    const float cx = camera->transform().position().x;
    const float shifted = cx * (1.0f - parallax);
    // The strip's start stays at least viewSize().x behind the camera and jumps by whole tiles.
    // Without parallax, a view of 7 and tiles of 5.12, a camera at 12 gives 5 / 5.12, floored to
    // 0; at 13 it gives 6 / 5.12, floored to 1, and the start moves to 5.12. floor also steps
    // correctly left of zero, where a cast would round the other way.
    const float snapped = std::floor((shifted - camera->viewSize().x) / tileWidth) * tileWidth;
    const Vec3 p = transform().position();
    // The parallax share of the camera's movement is added back after snapping. At 0.6, a camera
    // that moves 10 units takes the strip 6 along, so the hills seem to pass at 0.4 of its speed.
    transform().SetPosition({snapped + cx * parallax, p.y, p.z});
  }
};

// Fakes a turning coin by scaling its width with a cosine; negative values show it mirrored. A
// turn takes about 2.1 seconds, and adding x to the phase makes a row of coins turn one after the
// other.
class Spinner : public engine::Component {
 protected:
  void Update() override {
    const float t = engine().time().time() * 3.0f + transform().position().x;
    transform().SetLocalScale({std::cos(t), 1.0f, 1.0f});
  }
};

// Dragging the pointer leaves a stroke; the last few stay and fade.
class StrokeDrawer : public engine::Component {
 protected:
  void Update() override {
    auto& input = engine().input();
    const engine::Camera* camera = engine::Camera::main(engine());
    if (camera == nullptr) return;
    // The camera is built at z -10, so a depth of 10 gives a point in the plane z 0, where the
    // strokes lie.
    const Vec3 at = camera->ScreenToWorldPoint({input.mousePosition().x, input.mousePosition().y, 10.0f});
    if (input.GetMouseButtonDown()) {
      GameObject& obj = engine().CreateObject("Stroke");
      // The object is placed before it gets its trail, so that the stroke starts at the pointer
      // and not at the origin.
      obj.transform().SetPosition({at.x, at.y, 0.0f});
      auto& trail = obj.AddComponent<engine::TrailRenderer>();
      trail.time = 4.0f;
      trail.startWidth = trail.endWidth = kLineWidth;
      trail.colorGradient = engine::Gradient({{0.0f, Color::FromBytes(40, 40, 60)},
                                              {0.8f, Color::FromBytes(40, 40, 60)},
                                              {1.0f, Color::FromBytes(40, 40, 60, 0)}});
      trail.sortingOrder = 5;
      current_ = &obj;
    }
    if (GameObject* obj = current_.Get(); obj != nullptr && input.GetMouseButton())
      obj->transform().SetPosition({at.x, at.y, 0.0f});
    if (input.GetMouseButtonUp()) {
      // The stroke stops growing but its object stays, so the part already drawn can fade over the
      // trail's 4 seconds.
      if (GameObject* obj = current_.Get()) obj->GetComponent<engine::TrailRenderer>()->emitting = false;
      current_.Reset();
    }
  }

 private:
  // The stroke being dragged, empty between strokes; a new press replaces it.
  engine::Ref<GameObject> current_;
};

engine::SpriteRenderer& AddSprite(GameObject& obj, engine::SpriteRef sprite, const char* layer, int order) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

// The sky and the sun are children of the camera and so never scroll, the clouds stay fixed in the
// world, and the hills follow in part. Sorting orders run from back to front, from -100 for the
// sky to -70 for the hills.
void BuildSky(engine::Engine& e, GameObject& camera) {
  auto& sky = e.CreateObject("Sky", &camera.transform());
  sky.transform().SetLocalPosition({0, 0, 50});
  sky.transform().SetLocalScale({8.0f, 0.28f, 1});  // 4 x 256 px at 4 px/unit: 8 x 18 units
  AddSprite(sky, DemoArt::Sky(), "Background", -100);
  auto& sun = e.CreateObject("Sun", &camera.transform());
  sun.transform().SetLocalPosition({1.7f, 3.6f, 40});
  AddSprite(sun, DemoArt::Sun(), "Background", -90);
  for (int i = 0; i < 4; ++i) {
    auto& cloud = e.CreateObject("Cloud");
    // The clouds stand at x -3, 1.3, 5.6 and 9.9, every second one higher and smaller.
    cloud.transform().SetPosition({-3.0f + i * 4.3f, 4.6f + (i % 2) * 1.3f, 30});
    cloud.transform().SetLocalScale(Vec3{0.9f, 0.9f, 1} * (i % 2 == 0 ? 1.0f : 0.7f));
    AddSprite(cloud, DemoArt::Cloud(), "Background", -80).color = Color::White().WithAlpha(0.95f);
  }
  auto& far = e.CreateObject("FarHills");
  far.transform().SetPosition({0, -0.6f, 20});
  auto& farTiles = AddSprite(far, DemoArt::FarHills(), "Background", -70);
  farTiles.drawMode = engine::SpriteDrawMode::Tiled;
  farTiles.size = {6.4f * 5, 3.2f};
  // Must equal the width of the hill picture, 512 px at 80 px per unit, or the hills would jump at
  // each step.
  far.AddComponent<TileFollower>().tileWidth = 6.4f;
  far.GetComponent<TileFollower>()->parallax = 0.6f;
}

void BuildGround(engine::Engine& e) {
  auto& ground = e.CreateObject("Ground");
  ground.transform().SetPosition({0, -2.2f, 5});
  auto& tiles = AddSprite(ground, DemoArt::Ground(), "Default", -10);
  tiles.drawMode = engine::SpriteDrawMode::Tiled;
  tiles.size = {5.12f * 6, 2.56f};
  // The follower's default tile width of 5.12 already fits the ground picture.
  ground.AddComponent<TileFollower>();
  auto& below = e.CreateObject("Earth");
  // The square is scaled to 19 units high around y -14.2, so its top is at -4.7. The ground hangs
  // from -2.2 down to -4.76, and the small overlap leaves no gap. The colour is the one the ground
  // picture ends in.
  below.transform().SetPosition({0, -14.2f, 5});
  auto& earth = AddSprite(below, DemoArt::Blank(), "Default", -11);
  earth.color = Color::FromBytes(96, 60, 40);
  below.transform().SetLocalScale({40.0f, 19.0f, 1});
  // A plain fill has no seams to hide, so the step need not match a picture.
  below.AddComponent<TileFollower>().tileWidth = 1.0f;
}

engine::ParticleSystem& AddParticles(GameObject& obj) {
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.sortingLayerName = "Effects";
  return ps;
}

void BuildEffects(engine::Engine& e, GameObject& ball, GameObject& camera) {
  auto& sparkle = e.CreateObject("Sparkles", &ball.transform());
  auto& s = AddParticles(sparkle);
  s.sprite = DemoArt::Star();
  s.shape = engine::ParticleShape::Circle;
  s.shapeRadius = 0.4f;
  s.rateOverTime = 14.0f;
  s.startLifetime = {0.5f, 0.9f};
  s.startSpeed = {0.4f, 1.2f};
  s.startSize = {0.2f, 0.4f};
  s.angularVelocity = {-180.0f, 180.0f};
  s.endSize = 0.2f;
  s.colorOverLifetime = engine::Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));

  auto& confetti = e.CreateObject("Confetti", &camera.transform());
  confetti.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  auto& c = AddParticles(confetti);
  c.duration = 3.0f;
  // With no steady rate, the confetti comes from the burst alone: 40 pieces at 0.2 seconds.
  c.rateOverTime = 0.0f;
  c.bursts = {{0.2f, 40}};
  c.shape = engine::ParticleShape::Cone;
  c.shapeAngle = 35.0f;
  c.startSpeed = {5.0f, 8.0f};
  c.startLifetime = {1.6f, 2.4f};
  c.startSize = {0.12f, 0.22f};
  c.gravityModifier = 0.5f;
  c.drag = 0.6f;
  c.startColor = Color::FromBytes(255, 90, 140);
  c.startColorAlt = Color::FromBytes(255, 210, 60);
  c.colorOverLifetime = engine::Gradient(
      {{0.0f, Color::White()}, {0.8f, Color::White()}, {1.0f, Color::White().WithAlpha(0.0f)}});

  auto& dust = e.CreateObject("Pollen", &camera.transform());
  // 6 units above the camera is the top edge of the view, given the lens size of 6 set in
  // BuildScene. At 0.5 to 1 unit per second for 10 to 12 seconds, a grain drifts 5 to 12 units.
  dust.transform().SetLocalPosition({0.0f, 6.0f, 0.0f});
  auto& d = AddParticles(dust);
  d.shape = engine::ParticleShape::Box;
  d.shapeSize = {9.0f, 0.5f};
  d.direction = {0.3f, -1.0f};
  d.rateOverTime = 6.0f;
  d.startSpeed = {0.5f, 1.0f};
  d.startLifetime = {10.0f, 12.0f};
  d.startSize = {0.06f, 0.12f};
  d.startColor = Color::White().WithAlpha(0.8f);
  d.startColorAlt = Color::FromBytes(255, 240, 160, 200);
  d.sortingLayerName = "Background";
  d.sortingOrder = -60;
}

// The order matters where objects refer to each other: the camera comes before the sky and the
// effects that hang from it, and the ball before its wake, the line and the virtual camera that
// follow it.
void BuildScene(engine::Engine& e) {
  auto& camera = e.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().backgroundColor = Color::FromBytes(150, 210, 255);
  auto& sun = e.CreateObject("Global Light");
  auto& light = sun.AddComponent<engine::Light2D>();
  light.color = Color::FromBytes(255, 250, 240);
  light.intensity = 1.04f;

  BuildSky(e, camera);
  BuildGround(e);

  auto& ball = e.CreateObject("Ball");
  ball.SetTag("Player");
  // The same height as in RollingBall, so the ball does not jump on its first update.
  ball.transform().SetPosition({0, TrackHeight(0) + kBallRadius + kLineWidth * 0.5f, 0});
  // The ball picture is one unit across, 128 px at 128 px per unit, so the scale is the diameter.
  ball.transform().SetLocalScale({2 * kBallRadius, 2 * kBallRadius, 1});
  AddSprite(ball, DemoArt::Ball(), "Default", 10);
  ball.AddComponent<RollingBall>();
  auto& wake = e.CreateObject("Wake", &ball.transform());
  auto& trail = wake.AddComponent<engine::TrailRenderer>();
  trail.time = 0.5f;
  trail.startWidth = 0.5f;
  trail.endWidth = 0.1f;
  trail.colorGradient =
      engine::Gradient::Between(Color::White().WithAlpha(0.7f), Color::White().WithAlpha(0.0f));
  // Just under the ball at 10 and over the coins at 8.
  trail.sortingOrder = 9;

  auto& line = e.CreateObject("Line");
  line.SetTag("Line");
  auto& stroke = line.AddComponent<engine::LineRenderer>();
  stroke.startWidth = stroke.endWidth = kLineWidth;
  stroke.colorGradient = InkGradient();
  line.AddComponent<TrackLine>().ball = &ball.transform();

  for (int i = 0; i < 12; ++i) {
    auto& coin = e.CreateObject("Coin");
    const float x = 3.0f + i * 1.2f;
    // Coins hang 1.6 above the track and the ball's centre rides at 0.6. That leaves 1 unit
    // between centres, more than the two radii of 0.45 and 0.25, so the ball passes beneath.
    coin.transform().SetPosition({x, TrackHeight(x) + 1.6f, 0});
    AddSprite(coin, DemoArt::Coin(), "Default", 8);
    coin.AddComponent<Spinner>();
  }
  BuildEffects(e, ball, camera);

  auto& rig = e.CreateObject("Virtual Camera");
  auto& vcam = rig.AddComponent<vcam::VirtualCamera>();
  vcam.lens.orthographicSize = 6.0f;
  vcam.SetFollow(&ball);
  auto& framing = rig.AddComponent<vcam::FramingTransposer>();
  // Holds the ball left of the middle, which leaves more of the view for the track ahead.
  framing.screenX = 0.35f;
  framing.screenY = 0.55f;
  framing.xDamping = 0.3f;
  // Slower than the horizontal damping, so the camera smooths out the hills instead of copying
  // them.
  framing.yDamping = 0.8f;

  e.CreateObject("Drawer").AddComponent<StrokeDrawer>();
}

}  // namespace

// Only hands the builder over under the demo's name; the objects come into being when BuildScene
// is called.
void RegisterDemoScene(engine::Engine& engine) {
  engine.scenes().Register({std::string(kDemoSceneName), 0, BuildScene});
}

}  // namespace app
