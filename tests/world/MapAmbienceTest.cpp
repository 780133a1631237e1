/*
 * Checks the slow background changes of five map environments: drifting sky bodies, dimming and
 * brightening lights, thinning weather and alternating particle sets. Each test wires plain
 * objects into an environment component, sets the static GameManager::isStart and, where it
 * matters, the distance covered, then counts steps. Since changes build up per step, the expected
 * values are the start value plus steps times rate.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/ParticleSystem.h"
#include "world/EnvMap10.h"
#include "world/EnvMap2.h"
#include "world/EnvMap3.h"
#include "world/EnvMap7.h"
#include "world/EnvMap9.h"

namespace {

using world_test::WorldFixture;

class MapAmbience : public WorldFixture {
 protected:
  engine::Transform& Body(engine::Vec3 at) {
    auto& t = e.CreateObject("Sky").transform();
    t.SetLocalPosition(at);
    return t;
  }
};

// The distance is already halfway, so only isStart being unset can hold the moon still, its z of 2
// included.
TEST_F(MapAmbience, NothingMovesBeforeTheRunStarts) {
  auto& moon = Body({3, 4, 2});
  e.CreateObject("Env").AddComponent<inkroll::EnvMap2>().Moon = &moon;
  gm->nowDistance = 50.0f;
  runner.Step(20);
  EXPECT_EQ(moon.localPosition(), (engine::Vec3{3, 4, 2}));
}

TEST_F(MapAmbience, SkyDriftsFasterNearTheFinish) {
  auto& moon = Body({3, 4, 2});
  auto& moonrise = Body({0, -2, 0});
  e.CreateObject("Env").AddComponent<inkroll::EnvMap2>().Moon = &moon;
  e.CreateObject("Env7").AddComponent<inkroll::EnvMap7>().Moon = &moonrise;
  inkroll::GameManager::isStart = true;
  gm->nowDistance = 100.0f;  // at the finish: 1/300 (1/400 for moonrise) a step
  runner.Step(30);
  // Thirty steps of 1/300 move the moon 0.1 to the left, from 3 to 2.9.
  EXPECT_NEAR(moon.localPosition().x, 3.0f - 30.0f / 300.0f, 1e-4f);
  EXPECT_EQ(moon.localPosition().y, 4.0f);
  // The moon began at z = 2; drifting puts it at zero, unlike the waiting case above.
  EXPECT_EQ(moon.localPosition().z, 0.0f);
  EXPECT_NEAR(moonrise.localPosition().x, -30.0f / 400.0f, 1e-4f);
  // The rise goes by time, not by step: 30 steps last 0.6 seconds, and 0.05 a second adds 0.03,
  // giving -1.97.
  EXPECT_NEAR(moonrise.localPosition().y, -2.0f + 0.05f * 0.6f, 1e-4f);
}

TEST_F(MapAmbience, SunsetSinksAndDimsOnlyALightAboveOne) {
  // The sun starts just 0.01 above its lowest point, so one second is enough to reach the clamp.
  auto& sun = Body({0, -2.69f, 0});
  auto& bright = e.CreateObject("Light").AddComponent<engine::Light2D>();
  bright.intensity = 1.5f;
  auto& dim = e.CreateObject("Light").AddComponent<engine::Light2D>();
  // Exactly 1 is the boundary: this light is not above one, so it has to keep its value.
  dim.intensity = 1.0f;
  auto& a = e.CreateObject("Env3").AddComponent<inkroll::EnvMap3>();
  a.sun = &sun;
  a.light2D = &bright;
  e.CreateObject("Env3b").AddComponent<inkroll::EnvMap3>().light2D = &dim;
  inkroll::GameManager::isStart = true;
  runner.Step(50);                                // one second
  EXPECT_FLOAT_EQ(sun.localPosition().y, -2.7f);  // clamped
  // One second takes 0.005 off the light.
  EXPECT_NEAR(bright.intensity, 1.495f, 1e-4f);
  EXPECT_EQ(dim.intensity, 1.0f);
}

TEST_F(MapAmbience, MoonriseLightClimbsToItsMaximum) {
  auto& light = e.CreateObject("Light").AddComponent<engine::Light2D>();
  // A step adds 0.005 * 0.02 = 0.0001, so the missing 0.001 is made up in about ten of the fifty
  // steps. The rest show that the climb stops.
  light.intensity = 0.999f;
  auto& env = e.CreateObject("Env7").AddComponent<inkroll::EnvMap7>();
  env.light2D = &light;
  env.maxLight = 1.0f;
  inkroll::GameManager::isStart = true;
  runner.Step(50);
  EXPECT_GE(light.intensity, 1.0f);
  // The light may pass the maximum by at most one step's increase, with a little room for
  // rounding.
  EXPECT_LT(light.intensity, 1.0f + 0.005f * 0.02f + 1e-6f);
}

TEST_F(MapAmbience, WeatherThinsFromHalfwayThenParachutesAppear) {
  auto& weather = e.CreateObject("Rain").AddComponent<engine::ParticleSystem>();
  // Three particles make the countdown visible, as one is taken away a step: 3, then 1 after two
  // steps, then 0.
  weather.SetMaxParticles(3);
  auto& parachutesObj = e.CreateObject("Parachutes");
  auto& parachutes = parachutesObj.AddComponent<engine::ParticleSystem>();
  parachutesObj.SetActive(false);
  auto& env = e.CreateObject("Env9").AddComponent<inkroll::EnvMap9>();
  env.weatherParticle = &weather;
  env.parachuteParticle = &parachutes;
  inkroll::GameManager::isStart = true;

  // Just short of halfway nothing may thin, however many steps pass.
  gm->nowDistance = 49.9f;
  runner.Step(5);
  EXPECT_EQ(weather.maxParticles(), 3);
  gm->nowDistance = 50.0f;
  runner.Step(2);
  EXPECT_EQ(weather.maxParticles(), 1);
  EXPECT_FALSE(parachutesObj.activeSelf());
  runner.Step();
  EXPECT_EQ(weather.maxParticles(), 0);
  EXPECT_TRUE(env.stopWeather);
  EXPECT_TRUE(parachutesObj.activeSelf());
  // More steps must not take the count below zero.
  runner.Step(5);
  EXPECT_EQ(weather.maxParticles(), 0);
}

TEST_F(MapAmbience, ParticleSetsTakeTurnsEveryTenSecondsOfRunning) {
  std::vector<engine::GameObject*> sets;
  auto& env = e.CreateObject("Env10").AddComponent<inkroll::EnvMap10>();
  for (int i = 0; i < 3; ++i) {
    sets.push_back(&e.CreateObject("Set" + std::to_string(i)));
    env.particleList.emplace_back(*sets.back());
  }
  // This is 12 seconds, longer than a full turn, so a timer that also ran while waiting would have
  // switched.
  runner.Step(600);  // not running: nothing switches
  EXPECT_EQ(env.playIndex, 0);
  inkroll::GameManager::isStart = true;
  // A switch every ten whole seconds counted in steps; half a second of slack per cycle.
  constexpr int kCycle = 525;
  runner.Step(kCycle);
  EXPECT_EQ(env.playIndex, 1);
  EXPECT_FALSE(sets[0]->activeSelf());
  EXPECT_TRUE(sets[1]->activeSelf());
  // The test never turns this set off, so the component has to leave only the current one active.
  EXPECT_FALSE(sets[2]->activeSelf());
  // Three cycles make 31.5 seconds and three switches in all: 0, 1, 2 and back to 0.
  runner.Step(2 * kCycle);
  EXPECT_EQ(env.playIndex, 0);  // wrapped around
  EXPECT_TRUE(sets[0]->activeSelf());
}

TEST_F(MapAmbience, SingleParticleSetIsReactivated) {
  auto& env = e.CreateObject("Env10").AddComponent<inkroll::EnvMap10>();
  auto& only = e.CreateObject("Only");
  env.particleList.emplace_back(only);
  // Turned off beforehand, since an index that wraps from 0 to 0 could not show that the switch
  // took place.
  only.SetActive(false);
  inkroll::GameManager::isStart = true;
  runner.Step(525);
  EXPECT_EQ(env.playIndex, 0);
  EXPECT_TRUE(only.activeSelf());
}

}  // namespace
