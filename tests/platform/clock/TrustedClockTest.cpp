/*
 * Checks a clock that takes the device time once, as an anchor, and then advances with the time
 * since boot, so that changing the wall clock does not move it. FakeMachine supplies the wall
 * clock, boot clock and boot id, and each test moves them separately. A launch builds a new clock
 * over the same store and machine, which stands for restarting the game. The later tests cover the
 * lookup through the engine, a clock without a store and the machine's real clocks.
 */
#include "platform/clock/TrustedClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/ClockSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsSystem.h"
#include "support/LogCapture.h"

namespace clockservice {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A machine whose wall clock the player can set, with a boot clock that only runs.
struct FakeMachine {
  // The wall clock starts at 09:00 on 10 March 2025 with the machine five minutes into its boot;
  // the expected values below are counted from these two.
  system_clock::time_point wall = sys_days{year{2025} / March / 10} + 9h;
  nanoseconds sinceBoot = 5min;
  std::string bootId = "boot-1";

  // Real time passing: both clocks move together. A player's change to the device clock is written
  // as a change to wall alone.
  void Pass(nanoseconds d) {
    // The cast is needed where the system clock ticks more coarsely than nanoseconds, since that
    // conversion is not implicit.
    wall += duration_cast<system_clock::duration>(d);
    sinceBoot += d;
  }
  // Restarts the boot clock at 20 s and leaves the wall clock alone, so a test adds the time spent
  // switched off itself.
  void Reboot(std::string id) {
    bootId = std::move(id);
    sinceBoot = 20s;
  }
  // The sources read this object on each call, so it must stay in place while a clock uses them.
  ClockSources Sources() {
    return {[this] { return wall; }, [this] { return sinceBoot; }, [this] { return bootId; }};
  }
};

class TrustedClockTest : public ::testing::Test {
 protected:
  // The store outlives the returned clock, so whatever one launch saved is there for the next.
  std::unique_ptr<TrustedClock> Launch() {
    return std::make_unique<TrustedClock>(store_.get(), machine_.Sources());
  }
  FakeMachine machine_;
  std::unique_ptr<prefs::PreferenceStore> store_ = prefs::PreferenceStore::InMemory();
};

TEST_F(TrustedClockTest, FollowsTheDeviceClockUntilItIsChanged) {
  auto clock = Launch();
  const auto start = machine_.wall;
  EXPECT_EQ(clock->Now(), start);
  EXPECT_TRUE(store_->HasKey(TrustedClock::kAnchorKey));
  machine_.Pass(90s);
  EXPECT_EQ(clock->Now(), start + 90s);
}

TEST_F(TrustedClockTest, IgnoresTheDeviceClockMovingForwardOrBackWhileRunning) {
  auto clock = Launch();
  const auto start = clock->Now();
  for (const minutes jump :
       {minutes(days(1)), minutes(days(-1)), minutes(days(365)), minutes(-hours(24 * 400)), 5min}) {
    machine_.wall += jump;
    machine_.Pass(1min);
    // The boot clock began at 5 min, so the difference is the time really passed: 1 min after the
    // first jump, 5 min after the fifth, although the jumps add up.
    EXPECT_EQ(clock->Now() - start, machine_.sinceBoot - 5min)
        << "after a jump of " << jump.count() << " min";
  }
}

TEST_F(TrustedClockTest, KeepsItsAnchorAcrossRestartsWithinOneBoot) {
  const auto start = Launch()->Now();
  machine_.wall += days(3);  // set forward while the game was closed
  machine_.Pass(10min);
  EXPECT_EQ(Launch()->Now(), start + 10min);
  machine_.wall -= days(30);  // and back
  machine_.Pass(1h);
  // 10 min and then 1 h have passed since the anchor, hence 70 min; the shifts of 3 and 30 days
  // leave no trace.
  EXPECT_EQ(Launch()->Now(), start + 70min);
}

TEST_F(TrustedClockTest, ReanchorsOnTheDeviceClockAfterAReboot) {
  Launch()->Now();
  machine_.Pass(2h);
  machine_.Reboot("boot-2");
  machine_.wall += days(1);  // the machine was off for a day
  auto clock = Launch();
  // 09:00 plus 2 h plus a day gives 11:00 on 11 March, later than the time saved before, so the
  // device time is accepted.
  EXPECT_EQ(clock->Now(), machine_.wall);
  machine_.wall += days(5);
  machine_.Pass(1min);
  // The new anchor holds like the first: only the minute counts, not the five days.
  EXPECT_EQ(clock->Now(), machine_.wall - days(5));
}

TEST_F(TrustedClockTest, NeverGoesBackBeforeTheLastTimeSavedWhenTheClockIsSetBackAcrossAReboot) {
  auto first = Launch();
  first->Now();
  machine_.Pass(3h);
  const auto seen = first->Now();
  first.reset();
  machine_.Reboot("boot-2");
  machine_.wall -= days(10);
  auto clock = Launch();
  // The last reading was 12:00 on 10 March and the device now says 28 February. The saved time
  // wins, but it may trail that reading by up to one save interval.
  EXPECT_GE(clock->Now(), seen - TrustedClock::kProgressSaveInterval);
  EXPECT_LE(clock->Now(), seen);
}

TEST_F(TrustedClockTest, ATimeSavedDecadesAheadByFakedClocksIsForgottenAtTheNextStart) {
  const auto real = machine_.wall;
  // One launch with every clock of the machine faked forward, the boot clock included.
  machine_.Pass(hours(24 * 365 * 58));
  // Within this launch the faked time is believed, which is how a time some 58 years ahead gets
  // into the store.
  EXPECT_GT(Launch()->Now(), real + hours(24 * 365 * 57));
  machine_.wall = real;
  machine_.Reboot("boot-2");
  testing_support::LogCapture log;
  EXPECT_EQ(Launch()->Now(), real) << "the clock starts again from the device time";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TrustedClockTest, WithoutABootIdABootClockThatWentBackMeansAReboot) {
  machine_.bootId = "";
  Launch()->Now();
  machine_.Pass(1h);
  // The boot clock drops from 65 min to 20 s, and that drop is the only sign of the reboot here.
  machine_.Reboot("");
  machine_.wall += days(2);
  EXPECT_EQ(Launch()->Now(), machine_.wall);
}

TEST_F(TrustedClockTest, ADamagedAnchorStartsAgainFromTheDeviceClockWithOneLine) {
  for (const char* text :
       {"", "garbage", "anchor1 boot-1 12 x 4", "anchor1 boot-1 1 2 3 extra", "anchor1 boot-1 -5 1 2"}) {
    store_->SetString(TrustedClock::kAnchorKey, text);
    // A new capture each round, so the one error line is counted for each damaged text separately.
    testing_support::LogCapture log;
    EXPECT_EQ(Launch()->Now(), machine_.wall) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
  }
}

TEST_F(TrustedClockTest, TodayIsTheLocalCalendarDate) {
  const char* previous = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer is
  // only compared with null, to tell an unset variable from an empty one.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("TZ", "UTC", 1);
  tzset();
  machine_.wall = sys_days{year{2024} / December / 31} + 23h + 59min;
  auto clock = Launch();
  EXPECT_EQ(clock->Today(), year{2024} / December / 31);
  machine_.Pass(2min);
  // 23:59 plus 2 min is 00:01, so the date crosses into the new year.
  EXPECT_EQ(clock->Today(), year{2025} / January / 1);
  if (previous != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(ClockSystem, TheInstalledClockKeepsItsAnchorInTheEnginesStore) {
  engine::Engine engine;
  prefs::PreferenceStore& store =
      engine.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory())).store();
  FakeMachine machine;
  TrustedClock& clock = InstallClock(engine, machine.Sources());
  EXPECT_EQ(ClockOf(engine), &clock);
  EXPECT_EQ(clock.Now(), machine.wall);
  EXPECT_TRUE(store.HasKey(TrustedClock::kAnchorKey));
}

TEST(ClockSystem, WithoutAnInstalledClockTheLookupGivesNothingAndSaysSoOnce) {
  engine::Engine engine;
  testing_support::LogCapture log;
  EXPECT_EQ(ClockOf(engine), nullptr);
  EXPECT_EQ(ClockOf(engine), nullptr);
  // The failed lookups have not installed a clock as a side effect.
  EXPECT_EQ(engine.GetSystem<ClockSystem>(), nullptr);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"CLOCK: no trusted clock was installed; no day counts as a new one"});
}

TEST(ClockSystem, AClockWithoutAStoreKeepsItsAnchorForTheRun) {
  FakeMachine machine;
  TrustedClock clock(nullptr, machine.Sources());
  const TrustedClock::TimePoint first = clock.Now();
  EXPECT_EQ(first, machine.wall);
  machine.wall -= std::chrono::hours{48};  // the device clock set back
  machine.sinceBoot += std::chrono::minutes{1};
  // With no store the anchor lives in the clock object: two days back on the wall clock are
  // ignored and the one minute since boot counts.
  EXPECT_EQ(clock.Now(), first + std::chrono::minutes{1});
}

TEST(ClockSources, TheMachinesClocksRun) {
  const ClockSources sources = ClockSources::System();
  const auto a = sources.sinceBoot();
  EXPECT_GT(a.count(), 0);
  EXPECT_GE(sources.sinceBoot(), a);
  EXPECT_FALSE(sources.bootId().empty());
}

}  // namespace
}  // namespace clockservice
