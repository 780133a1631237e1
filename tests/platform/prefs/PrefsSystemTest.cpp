#include "platform/prefs/PrefsSystem.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(&StoreOf(engine), &installed);
}

TEST(PrefsSystem, WithoutInstallAMemoryStoreIsInstalledOnceWithOneLine) {
  testing_support::LogCapture log;
  engine::Engine engine;
  PreferenceStore& first = StoreOf(engine);
  first.SetInt("Level", 5);
  EXPECT_EQ(StoreOf(engine).GetInt("Level"), 5);
  EXPECT_FALSE(first.persistent());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace prefs
