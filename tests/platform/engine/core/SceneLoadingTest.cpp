/*
 * Drives scene switches on a headless engine and checks which scene is active and which objects
 * exist before and after a frame ends. Every test starts from eleven registered scenes whose
 * callbacks create named objects, so looking up a name shows whose objects are alive. A request
 * made on the engine waits for the next runner step, while a load through the runner is finished
 * when the call returns, which suits it to setting up a starting scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "support/LogCapture.h"

namespace {

class Marker : public engine::Component {};

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    e.scenes().Register(
        {"Main", 0, [](engine::Engine& en) { en.CreateObject("Title").AddComponent<Marker>(); }});
    for (int i = 1; i <= 10; ++i) {
      const std::string name = "Map" + std::to_string(i);
      // The name is captured by value because the callback runs when the scene loads, after this
      // loop's string is gone. For i = 3 it creates Map3Root.
      e.scenes().Register({name, i, [name](engine::Engine& en) { en.CreateObject(name + "Root"); }});
    }
  }
  engine::Engine e;
  engine::HeadlessRunner runner{e};
};

TEST_F(SceneLoading, ReportsNameAndBuildIndex) {
  ASSERT_TRUE(runner.LoadScene("Map3"));
  EXPECT_EQ(e.activeSceneName(), "Map3");
  EXPECT_EQ(e.activeSceneBuildIndex(), 3);
  e.LoadScene(0);
  runner.Step();
  EXPECT_EQ(e.activeSceneName(), "Main");
  EXPECT_NE(e.Find("Title"), nullptr);
}

TEST_F(SceneLoading, LoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
  runner.LoadScene("Main");
  e.LoadScene("Map1");
  // The caller's remaining statements still see the old scene.
  EXPECT_EQ(e.activeSceneName(), "Main");
  EXPECT_NE(e.Find("Title"), nullptr);
  runner.Step();
  EXPECT_EQ(e.activeSceneName(), "Map1");
  EXPECT_EQ(e.Find("Title"), nullptr);
  EXPECT_NE(e.Find("Map1Root"), nullptr);
}

TEST_F(SceneLoading, LastRequestOfAFrameWins) {
  runner.LoadScene("Main");
  e.LoadScene("Map1");
  e.LoadScene("Map2");
  runner.Step();
  EXPECT_EQ(e.activeSceneName(), "Map2");
  EXPECT_EQ(e.Find("Map1Root"), nullptr);
}

TEST_F(SceneLoading, RetainedObjectsSurviveWithTheirChildren) {
  runner.LoadScene("Main");
  auto& music = e.CreateObject("Music");
  auto& child = e.CreateObject("Source", &music.transform());
  e.DontDestroyOnLoad(child);  // retaining a child retains its whole hierarchy
  engine::Ref<engine::GameObject> musicRef(music);
  runner.LoadScene("Map1");
  runner.LoadScene("Map2");
  ASSERT_TRUE(musicRef);
  EXPECT_NE(musicRef->FindChild("Source"), nullptr);
  // Main's Title held the only Marker, so zero shows that retaining Music did not keep the rest of
  // Main.
  EXPECT_EQ(e.FindObjectsOfType<Marker>().size(), 0u);
}

TEST_F(SceneLoading, UnknownSceneLogsOneErrorAndKeepsTheCurrentOne) {
  runner.LoadScene("Map1");
  testing_support::LogCapture logs;
  e.LoadScene("Map11");
  e.LoadScene(42);
  runner.Step();
  EXPECT_EQ(e.activeSceneName(), "Map1");
  EXPECT_NE(e.Find("Map1Root"), nullptr);
  // One error for each refused request, by name and by index.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(logs.Contains("Map11"));
}

}  // namespace
