#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"

namespace render_test {
namespace {

using engine::Vec3;

// A long track shifts the world back toward the origin by 4,096 units (a power of two) as
// the ball passes that far: the frame just after the shift must be the frame just before.
TEST_F(RenderFixture, AShiftOfTheWorldLeavesThePictureAsItWas) {
  camera->transform().SetPosition({4099.3f, 0.7f, -10.0f});
  auto& sprite = engine.CreateObject("Sprite");
  sprite.transform().SetPosition({4100.13f, 0.29f, 0.0f});
  sprite.transform().SetRotation(17.0f);
  auto& look = sprite.AddComponent<engine::SpriteRenderer>();
  look.sprite = SolidSprite(engine::Color{1.0f, 0.5f, 0.0f, 0.6f}, 30, 20);

  auto& trailObject = engine.CreateObject("Trail");
  auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
  trail.emitting = false;
  trail.time = 1e9f;
  trail.startWidth = trail.endWidth = 0.4f;
  trail.AddPositions({{4096.4f, -2.1f, 0.0f}, {4098.7f, -1.3f, 0.0f}, {4101.9f, -2.6f, 0.0f}});

  auto& lineObject = engine.CreateObject("Line");
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  line.SetWidth(0.3f, 0.3f);
  line.SetPositions({{4095.2f, 3.3f, 0.0f}, {4103.6f, 2.2f, 0.0f}});

  runner.Step();  // the copies are kept from the second frame on
  const engine::Image before = Frame();
  engine.ShiftWorld({-4096.0f, 0.0f, 0.0f});
  const engine::Image after = Frame();

  ASSERT_EQ(before.width, after.width);
  EXPECT_TRUE(before.rgba == after.rgba);
  // And the picture is not empty: the sprite's orange shows over the blue background.
  const Rgba centre = At(after, 58, 54);
  EXPECT_GT(centre.r, 100);
}

}  // namespace
}  // namespace render_test
