/*
 * Checks that the effects manager moves a particle system to the requested place and starts it,
 * and that the boom appears at the main camera instead. One step runs before the calls so the
 * components are set up, and one after them before the results are read.
 */
#include "world/EffectsManager.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/engine/render/Camera.h"

namespace {

TEST(EffectsManager, PlaysEachBurstWhereItIsAsked) {
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  auto& cam = e.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  cam.transform().SetPosition({12, 3, -10});
  auto make = [&](const char* name) -> engine::ParticleSystem& {
    auto& ps = e.CreateObject(name).AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.looping = false;
    ps.bursts = {{0.0f, 10}};
    return ps;
  };
  auto& fx = e.CreateObject("Effects").AddComponent<inkroll::EffectsManager>();
  fx.getGift = &make("Gift");
  fx.death = &make("Death");
  auto& boom = make("Boom");
  // Unlike the other two, the boom would play by itself, so its inactive object is what keeps it
  // quiet until ShowBoom.
  boom.playOnAwake = true;
  boom.gameObject().SetActive(false);
  fx.boom = &boom;
  runner.Step();

  inkroll::EffectsManager::Instance(e)->GetGift({4, 5, 0});
  inkroll::EffectsManager::Instance(e)->Death({7, 1, 0});
  inkroll::EffectsManager::Instance(e)->ShowBoom();
  runner.Step();
  EXPECT_EQ(fx.getGift->transform().position(), (engine::Vec3{4, 5, 0}));
  EXPECT_TRUE(fx.getGift->isPlaying());
  EXPECT_EQ(fx.death->transform().position(), (engine::Vec3{7, 1, 0}));
  EXPECT_TRUE(fx.death->isPlaying());
  EXPECT_TRUE(boom.gameObject().activeSelf());
  // ShowBoom takes no position; the expected one is the camera's, z included.
  EXPECT_EQ(boom.transform().position(), (engine::Vec3{12, 3, -10}));
  EXPECT_TRUE(boom.isPlaying());
}

}  // namespace
