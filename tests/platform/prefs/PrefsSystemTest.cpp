/*
 * Checks that installing preferences on an engine makes later lookups on it return that same
 * store, and that a lookup without an install yields null and one log line.
 */
#include "platform/prefs/PrefsSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace prefs {
namespace {

TEST(PrefsSystem, InstalledStoreIsTheOneEveryoneReaches) {
  testing_support::TempDir dir;
  engine::Engine engine;
  PreferenceStore& installed = InstallPrefs(engine, dir.path());
  EXPECT_TRUE(installed.persistent());
  EXPECT_EQ(StoreOf(engine), &installed);
}

TEST(PrefsSystem, WithoutInstallTheLookupGivesNothingAndSaysSoOnce) {
  testing_support::LogCapture log;
  engine::Engine engine;
  EXPECT_EQ(StoreOf(engine), nullptr);
  // Looked up twice because the captured log must still hold a single line, however often the
  // store is missed.
  EXPECT_EQ(StoreOf(engine), nullptr);
  EXPECT_EQ(engine.GetSystem<PrefsSystem>(), nullptr);  // nothing was installed behind the caller's back
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"PREFS: no preference store was installed; saved values read "
                                     "as their defaults and nothing is kept"});
}

}  // namespace
}  // namespace prefs
