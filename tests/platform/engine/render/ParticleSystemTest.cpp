/*
 * Runs particle systems on a headless engine and checks how many particles live, when playback
 * starts and ends, and where the particles are drawn. A test sets up a system, advances time with
 * the runner, then reads the counts and state or the pixels of a frame. Values assigned after
 * AddSystem still count for the first burst, because emission waits for the first step.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/ParticleSystem.h"

namespace {

using render_test::RenderFixture;

class ParticleSystemTest : public RenderFixture {
 protected:
  // The object is inactive while the component is added, so playOnAwake is already set when
  // activation reads it; added to an active object, the system could start before the flag was
  // cleared. The 10 second lifetime outlasts the tests that keep it, so their counts fall only by
  // Stop or the cap.
  engine::ParticleSystem& AddSystem(bool playOnAwake = true) {
    auto& obj = engine.CreateObject("Particles");
    obj.SetActive(false);
    auto& ps = obj.AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.startLifetime = 10.0f;
    ps.startSpeed = {0.5f, 2.0f};
    ps.startSize = 0.5f;
    obj.SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstsAndSteadyRateEmitTheirCounts) {
  auto& ps = AddSystem();
  ps.rateOverTime = 20.0f;
  ps.duration = 1.0f;
  ps.bursts = {{0.0f, 15}, {0.5f, 5}};
  runner.StepSeconds(1.0f);
  EXPECT_NEAR(ps.particleCount(), 15 + 5 + 20, 1);
  runner.StepSeconds(1.0f);  // looping: a second cycle bursts again
  EXPECT_NEAR(ps.particleCount(), 2 * (15 + 5 + 20), 2);
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsEmittingAndEndsWhenItsParticlesDie) {
  auto& ps = AddSystem();
  ps.looping = false;
  ps.duration = 0.5f;
  ps.rateOverTime = 0.0f;
  ps.bursts = {{0.0f, 12}};
  ps.startLifetime = 1.0f;
  // At 0.7 s emission is over (duration 0.5) but the particles, born at 0 with a lifetime of 1,
  // are alive, so the system is playing without emitting. At 1.2 s they are dead and playing ends
  // too.
  runner.StepSeconds(0.7f);
  EXPECT_EQ(ps.particleCount(), 12);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  runner.StepSeconds(0.5f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();  // plays again from the start
  runner.Step();
  EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleSystemTest, LoweringTheMaximumWhileRunningRemovesTheOldestAtOnce) {
  auto& ps = AddSystem();
  ps.rateOverTime = 0.0f;
  ps.bursts = {{0.0f, 30}};
  runner.Step();
  ASSERT_EQ(ps.particleCount(), 30);
  ps.SetMaxParticles(29);
  EXPECT_EQ(ps.particleCount(), 29);
  ps.SetMaxParticles(0);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Emit(5);
  EXPECT_EQ(ps.particleCount(), 0);  // the cap holds new ones back too
  // A negative maximum is stored as 0, so it doesn't come to mean "no limit".
  ps.SetMaxParticles(-3);
  EXPECT_EQ(ps.maxParticles(), 0);
}

TEST_F(ParticleSystemTest, PlaysOnActivationOnlyWhenAskedAndStopKeepsOrClearsParticles) {
  auto& idle = AddSystem(false);
  idle.bursts = {{0.0f, 4}};
  runner.Step();
  EXPECT_FALSE(idle.isPlaying());
  EXPECT_EQ(idle.particleCount(), 0);

  auto& ps = AddSystem();
  ps.rateOverTime = 10.0f;
  runner.StepSeconds(1.0f);
  ps.Stop();
  const int live = ps.particleCount();
  runner.StepSeconds(1.0f);
  EXPECT_EQ(ps.particleCount(), live);  // no new ones; the old ones live on
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());

  ps.gameObject().SetActive(false);
  ps.gameObject().SetActive(true);  // each activation starts playback afresh
  EXPECT_TRUE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheObjectAndWorldOnesStay) {
  auto& world = AddSystem();
  auto& local = AddSystem();
  for (auto* ps : {&world, &local}) {
    ps->rateOverTime = 0.0f;
    ps->startSpeed = 0.0f;
    ps->bursts = {{0.0f, 1}};
  }
  local.simulationSpace = engine::ParticleSpace::Local;
  // This step emits both particles at the origin before the objects move. With zero speed, only
  // the simulation space can then decide where they are drawn: x = -3 is column 50 - 30 = 20.
  runner.Step();
  world.transform().SetPosition({3, 0, 0});
  local.transform().SetPosition({-3, 0, 0});
  const auto img = Frame();
  EXPECT_GT(At(img, 50, 50).r, 200);  // the world particle stayed at the origin
  EXPECT_GT(At(img, 20, 50).r, 200);  // the local one went along to x = -3
  EXPECT_LT(At(img, 80, 50).r, 50);
}

TEST_F(ParticleSystemTest, ASeededRunPlaysTheSameAndDrawsParticles) {
  // Builds a whole engine of its own, apart from the fixture's, so that two runs share no random
  // state and differ by the seed alone. Comparing with seed 8 shows that the seed really reaches
  // the picture.
  auto run = [](std::uint32_t seed) {
    engine::Engine e;
    e.random().Seed(seed);
    engine::HeadlessRunner r(e);
    auto& system = engine::InstallRender(e, nullptr, 64, 64);
    auto& cam = e.CreateObject("Cam").AddComponent<engine::Camera>();
    cam.backgroundColor = engine::Color::Black();
    auto& ps = e.CreateObject("Particles").AddComponent<engine::ParticleSystem>();
    ps.shape = engine::ParticleShape::Circle;
    ps.startSpeed = {0.5f, 3.0f};
    ps.startSize = {0.2f, 0.6f};
    ps.rateOverTime = 30.0f;
    r.StepSeconds(1.0f);
    return system.ReadFrame().rgba;
  };
  const auto a = run(7);
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
  EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](std::uint8_t v) { return v > 100; }));
}

}  // namespace
