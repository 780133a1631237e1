/*
 * Checks how AppPaths::Resolve picks the assets folder and the save folder from the executable's
 * path, two optional overrides and the environment. The assets tests use scratch folders or plain
 * paths; the save test runs a table of XDG_DATA_HOME and HOME values. Environment variables are
 * process-wide, so each test first clears the one that could override what it checks.
 */
#include "platform/engine/core/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Unsets an environment variable for one test and puts it back afterwards.
class WithoutEnv {
 public:
  explicit WithoutEnv(const char* name) : name_(name) {
    // Copied into a string before the unsetenv below, because the pointer getenv returns need not
    // stay valid once the environment changes.
    if (const char* v = std::getenv(name)) saved_ = v;
    unsetenv(name);
  }
  ~WithoutEnv() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }

 private:
  // Kept as a pointer, not a copy, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> saved_;
};

struct Layout {
  const char* name;
  const char* assetsFolder;  // made below the scratch folder; nullptr for none
  const char* expected;      // the assets found for <scratch>/prefix/bin/inkroll
};

TEST(AppPaths, AssetsAreFoundBesideABuildOrInAnInstalledShareFolder) {
  WithoutEnv assets("INKROLL_ASSETS");
  const Layout layouts[] = {
      {"a build", "prefix/bin/assets", "prefix/bin/assets"},
      {"an installed game", "prefix/share/inkroll/assets", "prefix/share/inkroll/assets"},
      {"neither: the build's place, for its error lines", nullptr, "prefix/bin/assets"},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    testing_support::TempDir dir;
    fs::create_directories(dir.path() / "prefix/bin");
    // The last row makes no folder, so Resolve finds nothing and must still name
    // prefix/bin/assets.
    if (layout.assetsFolder != nullptr) fs::create_directories(dir.path() / layout.assetsFolder);
    const auto paths = AppPaths::Resolve(dir.path() / "prefix/bin/inkroll", std::nullopt, std::string("/s"));
    EXPECT_EQ(paths.assets, dir.path() / layout.expected);
  }
}

TEST(AppPaths, AnOptionOrTheEnvironmentWinsOverTheExecutablesPlace) {
  WithoutEnv assets("INKROLL_ASSETS");
  EXPECT_EQ(AppPaths::Resolve("/opt/x/bin/inkroll", std::string("/a"), std::string("/s")).assets, "/a");
  setenv("INKROLL_ASSETS", "/from/env", 1);
  EXPECT_EQ(AppPaths::Resolve("/opt/x/bin/inkroll", std::nullopt, std::string("/s")).assets, "/from/env");
  unsetenv("INKROLL_ASSETS");
}

// Sets an environment variable (nullptr: unsets it) for one test and puts it back afterwards.
class WithEnv : public WithoutEnv {
 public:
  WithEnv(const char* name, const char* value) : WithoutEnv(name) {
    if (value != nullptr) setenv(name, value, 1);
  }
};

TEST(AppPaths, TheSaveGoesWhereTheBaseDirectoryRulesSayOrNowhere) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // "": no folder, and a reason
  };
  // An empty XDG_DATA_HOME counts as unset, and a relative HOME is refused just as a relative
  // XDG_DATA_HOME is.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/inkroll"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/inkroll"},  // a relative one is ignored
      {nullptr, "/home/ann", "/home/ann/.local/share/inkroll"},
      {"", "/home/ann", "/home/ann/.local/share/inkroll"},
      {nullptr, nullptr, ""},
      {"relative", "also-relative", ""},
  };
  WithoutEnv saveDir("INKROLL_SAVE_DIR");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " +
                 (c.home ? c.home : "(unset)"));
    WithEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    WithEnv home("HOME", c.home);
    const AppPaths paths = AppPaths::Resolve("/opt/x/bin/inkroll", std::nullopt, std::nullopt);
    EXPECT_EQ(paths.saveDir, c.expected);
    // A reason is due exactly when there is no folder: "/data/inkroll" starts with '/', so
    // saveProblem must be empty, while "" starts with its terminator, so saveProblem must hold
    // text.
    EXPECT_EQ(paths.saveProblem.empty(), *c.expected != '\0') << paths.saveProblem;
  }
}

}  // namespace
}  // namespace engine
