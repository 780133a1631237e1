/*
 * Drives eight callers of the game's services and checks what each still gets done, then counts
 * the lines it logged. A table pairs a function that builds and runs the caller with the names of
 * the services it will miss. One loop takes each row through the same order: reset the class-wide
 * state, make an engine and a runner, load the empty scene, start the log capture, run the
 * function, count. LineFor turns a service's name into the full line expected, so a change to a
 * log text has to be made there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/CoinManager.h"
#include "economy/UIGiftReward.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "presentation/BackManager.h"
#include "presentation/Localization.h"
#include "run/GameManager.h"
#include "scenes/GameServices.h"
#include "scenes/map/MapScene.h"
#include "screens/UIFailPanel.h"
#include "screens/UILoading.h"
#include "support/LogCapture.h"
#include "world/ObstacleManager.h"

namespace {

using inkroll::CoinManager;

struct Case {
  const char* caller;
  // Builds the caller, calls it and checks what it still did.
  std::function<void(engine::Engine&, engine::HeadlessRunner&)> run;
  std::vector<std::string> missing;  // the services whose lookups must each log one line
};

// The result is compared with whole log lines, so the wording must match to the letter. The five
// systems have texts of their own; any other name is taken for a service that a scene should hold.
std::string LineFor(const std::string& service) {
  if (service == "tweens") return "TWEEN: no tween system was installed; nothing animates";
  if (service == "audio") return "AUDIO: no audio system was installed; nothing is heard";
  if (service == "l10n")
    return "L10N: no localisation library was installed; the interface's texts keep their language";
  if (service == "art") return "ART: no art library was installed; the game's scenes are built empty";
  if (service == "prefs") {
    return "PREFS: no preference store was installed; saved values read as their defaults and nothing is "
           "kept";
  }
  // The scene's name is fixed, so a service that ends up here must be looked up while "Bare" is
  // active. The case that loads "Map1" can list "art" because that line names no scene.
  return "SERVICES: scene \"Bare\" has no active " + service + "; what asks for it does nothing";
}

// Each case runs in a scene ("Bare") of an engine with no system installed and no service
// placed, holding only the caller it exercises: the caller carries on without the services
// it asks for, does the part of its job that needs none of them, and each of those lookups
// logs one line however often it is made.
TEST(MissingServices, CallersCarryOnWithoutThemAndEachLookupLogsOneLine) {
  const Case cases[] = {
      {"the revive panel's ad button",
       [](engine::Engine& en, engine::HeadlessRunner&) {
         auto& panel = en.CreateObject("Fail").AddComponent<inkroll::UIFailPanel>();
         panel.ViewAd();
         // The second call gives both lookups another chance to log; the count must stay at one.
         panel.ViewAd();
       },
       {"BackManager", "AdMiddleware"}},
      {"the wallet's count",
       [](engine::Engine& en, engine::HeadlessRunner& r) {
         en.CreateObject("Wallet").AddComponent<CoinManager>();
         r.Step();  // the wallet starts: the total reads as its default
         // The total starts from 0, so counting 25 must give exactly 25.
         CoinManager::CoinCount(en, 25);
         r.Step(3);
         EXPECT_EQ(CoinManager::totalCoin, 25) << "the coins are counted, only not kept";
       },
       {"tweens", "prefs"}},
      {"the loading screen",
       [](engine::Engine& en, engine::HeadlessRunner& r) {
         engine::GameObject& title = en.CreateObject("Main");
         // Hidden first, so that finding it active afterwards proves the loading screen showed it.
         title.SetActive(false);
         auto& loading = en.CreateObject("Loading").AddComponent<inkroll::UILoading>();
         loading.Main = &title;
         r.Step();
         EXPECT_TRUE(title.activeSelf()) << "the title shows at once";
         EXPECT_TRUE(inkroll::UILoading::isLoaded);
       },
       {"tweens"}},
      {"the track's spawner",
       [](engine::Engine& en, engine::HeadlessRunner&) {
         auto& run = en.CreateObject("GameManager").AddComponent<inkroll::GameManager>();
         run.player = &en.CreateObject("Player");
         auto& spawner = en.CreateObject("ObstacleManager").AddComponent<inkroll::ObstacleManager>();
         // The template adds nothing to its object; its name is what the search under the spawner
         // goes by.
         spawner.rotateObs = engine::MakeTemplate("Rotating", [](engine::GameObject&) {});
         spawner.SpawnObstacle();
         spawner.SpawnObstacle();
         EXPECT_NE(spawner.transform().Find("Rotating"), nullptr) << "made fresh, without a pool";
       },
       {"Pool"}},
      {"the gift panel's ad reward",
       [](engine::Engine& en, engine::HeadlessRunner& r) {
         auto& gift = en.CreateObject("Gift").AddComponent<inkroll::UIGiftReward>();
         gift.win = &en.CreateObject("Win");
         gift.ADToProgress();
         r.Step();
         EXPECT_FALSE(gift.gameObject().activeSelf()) << "without a delay to wait out it closes at once";
       },
       {"tweens", "prefs", "BackManager", "GameManager"}},
      {"the music service",
       [](engine::Engine& en, engine::HeadlessRunner& r) {
         auto& music = en.CreateObject("BackManager").AddComponent<inkroll::BackManager>();
         r.Step();
         // This case has no expectation of its own: getting through both calls and logging the
         // listed lines is the whole check.
         music.ChangeMusic("Map1", 1.0f);
         music.PlaySound("Active", 1.0f);
         r.Step();
       },
       {"audio", "prefs"}},
      {"the language switch",
       [](engine::Engine& en, engine::HeadlessRunner&) {
         auto& language = en.CreateObject("Localization").AddComponent<inkroll::Localization>();
         language.ChangeLanguage("Arabic");
         EXPECT_EQ(inkroll::Localization::currentLanguage, inkroll::LanguageType::Arabic)
             << "the game's texts follow";
       },
       {"l10n", "prefs"}},
      {"a map scene's build",
       [](engine::Engine& en, engine::HeadlessRunner& r) {
         en.scenes().Register({"Map1", 1, [](engine::Engine& x) { inkroll::scenes::BuildMapScene(x, 1); }});
         // A failed assertion here leaves just this function; the loop still goes on to count the
         // lines.
         ASSERT_TRUE(r.LoadScene("Map1"));
         r.Step(2);
         EXPECT_EQ(en.objectCount(), 0u) << "without pictures the scene is left empty";
       },
       {"art"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    // Static values such as the coin total, the loaded flag and the current language outlive an
    // engine, so without this a case would start from what the one before it left.
    inkroll::scenes::ResetClassWideState();
    engine::Engine bare;
    engine::HeadlessRunner steps(bare, 0.02f);
    bare.scenes().Register({"Bare", 0, [](engine::Engine&) {}});
    ASSERT_TRUE(steps.LoadScene("Bare"));
    // Capturing starts after the scene has loaded, so the counts cover the case alone.
    testing_support::LogCapture log;
    c.run(bare, steps);
    // Lines that are not listed go unchecked: an extra lookup that logs something else does not
    // fail the case.
    for (const std::string& service : c.missing) {
      const std::string line = LineFor(service);
      EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), line), 1) << line;
    }
  }
  // Leaves no trace of the last case for other tests in the same process.
  inkroll::scenes::ResetClassWideState();
}

}  // namespace
