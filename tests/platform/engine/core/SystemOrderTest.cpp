#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineSystem.h"

namespace {

using engine::SystemPlace;

// Writes "<name>.<phase>" into a shared log for every phase it is called in.
class Logging : public engine::EngineSystem {
 public:
  Logging(SystemPlace place, std::string name, std::vector<std::string>& log)
      : engine::EngineSystem(place), name_(std::move(name)), log_(log) {}
  void FixedStep(engine::Engine&, float) override { log_.push_back(name_ + ".FixedStep"); }
  void Update(engine::Engine&, float) override { log_.push_back(name_ + ".Update"); }
  void AfterLateUpdate(engine::Engine&) override { log_.push_back(name_ + ".AfterLateUpdate"); }
  void Render(engine::Engine&) override { log_.push_back(name_ + ".Render"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Installed in the reverse of their places, the systems still run by place in every phase.
TEST(SystemOrder, EveryPhaseRunsTheSystemsByTheirPlacesNotByTheirInstallation) {
  std::vector<std::string> log;
  engine::Engine e;
  e.AddSystem(std::make_unique<Logging>(SystemPlace::kUi, "ui", log));
  e.AddSystem(std::make_unique<Logging>(SystemPlace::kVirtualCameras, "camera", log));
  e.AddSystem(std::make_unique<Logging>(SystemPlace::kTweens, "tweens", log));
  e.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "tweens.FixedStep", "camera.FixedStep", "ui.FixedStep", "tweens.Update", "camera.Update",
                     "ui.Update", "tweens.AfterLateUpdate", "camera.AfterLateUpdate", "ui.AfterLateUpdate",
                     "tweens.Render", "camera.Render", "ui.Render"}));
}

// A system installed from inside a phase runs in that phase only when its place comes after
// the system that installed it; the walk neither repeats nor skips anyone.
class InstallsDuringUpdate : public engine::EngineSystem {
 public:
  explicit InstallsDuringUpdate(std::vector<std::string>& log)
      : engine::EngineSystem(SystemPlace::kTweens), log_(log) {}
  void Update(engine::Engine& e, float) override {
    log_.push_back("tweens.Update");
    if (installed_) return;
    installed_ = true;
    e.AddSystem(std::make_unique<Logging>(SystemPlace::kAudio, "audio", log_));
    e.AddSystem(std::make_unique<Logging>(SystemPlace::kAdNetworks, "ads", log_));
  }

 private:
  std::vector<std::string>& log_;
  bool installed_ = false;
};

TEST(SystemOrder, ASystemInstalledDuringAPhaseJoinsItOnlyAfterTheRunningOne) {
  std::vector<std::string> log;
  engine::Engine e;
  e.AddSystem(std::make_unique<Logging>(SystemPlace::kUi, "ui", log));
  e.AddSystem(std::make_unique<InstallsDuringUpdate>(log));
  e.Frame(0.0f);  // no physics step
  EXPECT_EQ(
      log, (std::vector<std::string>{"tweens.Update", "ui.Update", "ads.Update", "audio.AfterLateUpdate",
                                     "ui.AfterLateUpdate", "ads.AfterLateUpdate", "audio.Render", "ui.Render",
                                     "ads.Render"}));
}

}  // namespace
