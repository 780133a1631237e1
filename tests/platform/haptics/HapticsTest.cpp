/*
 * Drives Haptics with a fake motor and checks two outputs: the record of calls, and the pulses
 * that reach the device. A call plays its first tap at once, and Advance or an engine frame
 * releases the later taps of a pattern as time passes. The last two tests use an engine of their
 * own, one with haptics installed on the machine's device and one without.
 */
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/haptics/SdlRumble.h"
#include "support/LogCapture.h"

namespace haptics {
namespace {

// A rumble device that remembers what it was asked to do.
struct FakeDevice : HapticBackend {
  // Kept in playing order, so tests can index it by call. The pattern test clears it between
  // patterns.
  std::vector<HapticPulse> pulses;
  int stops = 0;
  bool available() const override { return true; }
  void Play(const HapticPulse& pulse) override { pulses.push_back(pulse); }
  void Stop() override { ++stops; }
};

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() {
    auto device = std::make_unique<FakeDevice>();
    // Taken before the move, because afterwards the local unique_ptr is null.
    device_ = device.get();
    haptics_ = std::make_unique<Haptics>(std::move(device));
  }
  // Not owned: it points into the device that Haptics holds, so it stays valid as long as that
  // Haptics lives, also after haptics_ has been handed to an engine.
  FakeDevice* device_;
  std::unique_ptr<Haptics> haptics_;
};

// The order counts: the pattern test picks success as entry 1 and failure as entry 2.
const std::vector<std::function<void(Haptics&)>> kEveryCall = {
    [](Haptics& h) { h.PlayTransient(0.1f, 0.1f); },
    [](Haptics& h) { h.PlaySuccess(); },
    [](Haptics& h) { h.PlayFailure(); },
};

TEST_F(HapticsTest, StartsSwitchedOnAndRecordsEachCall) {
  EXPECT_TRUE(haptics_->hapticsEnabled());
  haptics_->PlayTransient(0.1f, 0.1f);
  haptics_->PlayFailure();
  haptics_->PlaySuccess();
  const auto calls = haptics_->calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, HapticKind::Transient);
  EXPECT_FLOAT_EQ(calls[0].intensity, 0.1f);
  EXPECT_FLOAT_EQ(calls[0].sharpness, 0.1f);
  EXPECT_EQ(calls[1].kind, HapticKind::Failure);
  EXPECT_EQ(calls[2].kind, HapticKind::Success);
}

TEST_F(HapticsTest, SwitchedOffEveryCallDoesNothing) {
  haptics_->SetHapticsEnabled(false);
  for (const auto& call : kEveryCall) call(*haptics_);
  // A full second would bring out taps left waiting by a call made while switched off.
  haptics_->Advance(1.0f);
  EXPECT_TRUE(haptics_->calls().empty());
  EXPECT_TRUE(device_->pulses.empty());
  haptics_->SetHapticsEnabled(true);
  haptics_->PlayTransient(0.5f, 0.5f);
  // Exactly one pulse, so the calls made while switched off are dropped, not saved for later.
  EXPECT_EQ(device_->pulses.size(), 1u);
}

TEST_F(HapticsTest, IntensitySetsTheStrengthAndSharpnessTheMotorAndLength) {
  haptics_->PlayTransient(0.1f, 0.1f);
  haptics_->PlayTransient(1.0f, 1.0f);
  // NaN needs care of its own, because comparisons with it are false and a plain clamp lets it
  // through. Here it counts as sharpness 0: the pulse checked below puts full strength, 5 cut to
  // 1, on the low motor.
  haptics_->PlayTransient(5.0f, std::numeric_limits<float>::quiet_NaN());  // out of range: clamped
  ASSERT_EQ(device_->pulses.size(), 3u);
  const HapticPulse light = device_->pulses[0];
  const HapticPulse crisp = device_->pulses[1];
  // Intensity is shared between the motors: the two parts add up to 0.1, and a low sharpness gives
  // the low motor the larger part. At sharpness 1 the high motor takes it all.
  EXPECT_NEAR(light.low + light.high, 0.1f, 1e-6);
  EXPECT_GT(light.low, light.high);
  EXPECT_EQ(crisp.low, 0.0f);
  EXPECT_EQ(crisp.high, 1.0f);
  EXPECT_LT(crisp.seconds, light.seconds);
  EXPECT_EQ(device_->pulses[2].low, 1.0f);
  EXPECT_EQ(haptics_->calls()[2].intensity, 1.0f);
}

// The patterns are their own sequences of taps, never one plain vibration.
TEST_F(HapticsTest, SuccessAndFailureAreDistinctTimedPatterns) {
  std::vector<std::vector<HapticPulse>> played;
  for (const auto& play : {kEveryCall[1], kEveryCall[2]}) {
    device_->pulses.clear();
    play(*haptics_);
    EXPECT_EQ(device_->pulses.size(), 1u) << "only the first tap plays at once";
    // 30 frames of 1/60 s make half a second, within which at least a second tap must follow.
    for (int frame = 0; frame < 30; ++frame) haptics_->Advance(1.0f / 60.0f);
    EXPECT_GE(device_->pulses.size(), 2u);
    played.push_back(device_->pulses);
  }
  // Turns pulses into tuples, which compare field by field. The pauses between taps are not part
  // of the comparison.
  const auto shape = [](const std::vector<HapticPulse>& pulses) {
    std::vector<std::tuple<float, float, float>> out;
    for (const HapticPulse& p : pulses) out.emplace_back(p.low, p.high, p.seconds);
    return out;
  };
  EXPECT_NE(shape(played[0]), shape(played[1]));
}

TEST_F(HapticsTest, SwitchingOffStopsAPatternMidway) {
  haptics_->PlayFailure();
  haptics_->SetHapticsEnabled(false);
  haptics_->Advance(1.0f);
  // The one pulse is the tap PlayFailure gave at once. The second that passed after the switch
  // adds no more.
  EXPECT_EQ(device_->pulses.size(), 1u);
  EXPECT_EQ(device_->stops, 1);
}

TEST_F(HapticsTest, PatternsRunOnRealTimeWhileTheGameIsPaused) {
  engine::Engine engine;
  // haptics_ is empty after this move, so the test goes on through the returned reference.
  Haptics& installed = engine.AddSystem(std::move(haptics_));
  engine.time().SetTimeScale(0.0f);
  installed.PlaySuccess();
  // 20 frames make a third of a second of real time, while game time stands still at scale 0.
  for (int frame = 0; frame < 20; ++frame) engine.Frame(1.0f / 60.0f);
  EXPECT_GE(device_->pulses.size(), 2u);
}

TEST_F(HapticsTest, TheRecordKeepsTheLatestCallsOnly) {
  for (std::size_t i = 0; i < Haptics::kRecordLength + 10; ++i) haptics_->PlayTransient(0.1f, 0.1f);
  EXPECT_EQ(haptics_->calls().size(), Haptics::kRecordLength);
  // The count goes on past the record's length, so it also includes the 10 calls that no longer
  // fit.
  EXPECT_EQ(haptics_->playedCount(), Haptics::kRecordLength + 10);
}

TEST(HapticsDevice, OnTheMachinesOwnDeviceCallsAreRecordedAndNothingFails) {
  engine::Engine engine;
  Haptics& haptics = InstallHaptics(engine);
  EXPECT_EQ(HapticsOf(engine), &haptics);
  for (const auto& call : kEveryCall) call(haptics);
  // No pulses are checked, since whether this machine can rumble is not known. The record must
  // fill either way.
  engine.Frame(0.5f);
  EXPECT_EQ(haptics.calls().size(), kEveryCall.size());
}

TEST(HapticsDevice, WithoutInstalledHapticsTheLookupSaysSoAndGivesNothing) {
  engine::Engine engine;
  testing_support::LogCapture log;
  EXPECT_EQ(HapticsOf(engine), nullptr);
  EXPECT_EQ(HapticsOf(engine), nullptr);            // asked every frame, it still says so once
  EXPECT_EQ(engine.GetSystem<Haptics>(), nullptr);  // nothing was installed behind the caller's back
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("HAPTICS: no haptics were installed"));
}

}  // namespace
}  // namespace haptics
