#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ads/AdBtnManager.h"
#include "ads/AdMiddleware.h"
#include "ads/GoogleAdManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/PangolinController.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/ui/Button.h"
#include "platform/prefs/PrefsSystem.h"
#include "presentation/BackManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace ads_test {

// Which network a test runs on, by the device language that selects it.
struct Network {
  const char* name;
  const char* language;
};
// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name
// instead of as raw bytes.
inline void PrintTo(const Network& n, std::ostream* os) {
  *os << n.name;
}
inline const Network kNetworkA{"NetworkA", "English"};
inline const Network kNetworkB{"NetworkB", "Chinese"};

// The ads of the game on a small stage: scenes "Main", "Loading" and "Other", each with the
// music service, the chooser with both adapters and one reward button with its spinner. The
// receivers of the dispatch count what they were paid.
class AdsFixture : public ::testing::Test {
 protected:
  void Start(const Network& network, adsdk::AdNetworkSettings settings = {}) {
    // Set before the scene loads, because the language decides which network's adapter the chooser
    // activates.
    device::SetLanguageOverride(std::string(network.language));
    prefs::InstallPrefs(e, save.path());
    engine::InstallAudio(e, {}, engine::AudioOutput::Silent);
    sdk = &adsdk::InstallAdNetworks(e, settings);
    for (const char* scene : {"Main", "Loading", "Other"}) {
      e.scenes().Register({scene, sceneIndex++, [this](engine::Engine& engine) { Build(engine); }});
    }
    // A failed assertion here leaves only Start; the test body that called it carries on.
    ASSERT_TRUE(runner.LoadScene("Main"));
    runner.Step(2);  // the chooser starts, then the adapter it activated
  }
  // The language override and the isAlready flags outlive the fixture, so they are put back here
  // to keep one test from affecting the next.
  void TearDown() override {
    device::SetLanguageOverride(std::nullopt);
    Reset();
  }
  static void Reset() {
    inkroll::JudgeServerConnect::isAlready = false;
    inkroll::GoogleAdManager::isAlready = false;
    inkroll::PangolinController::isAlready = false;
    inkroll::BackManager::isAlready = false;
  }
  // Clears the flags before the test too, in case code outside this fixture left one set.
  AdsFixture() { Reset(); }

  void Build(engine::Engine& engine) {
    engine.CreateObject("BackManager").AddComponent<inkroll::BackManager>();
    engine::GameObject& chooserObject = engine.CreateObject("JudgeServerConnect");
    auto& chooser = chooserObject.AddComponent<inkroll::JudgeServerConnect>();
    engine::GameObject& google = engine.CreateObject("Google", &chooserObject.transform());
    // Both adapters are made inactive before their component is added, so neither runs until the
    // chooser activates it.
    google.SetActive(false);
    google.AddComponent<inkroll::GoogleAdManager>().rewards = Rewards();
    engine::GameObject& pangle = engine.CreateObject("Pangle", &chooserObject.transform());
    pangle.SetActive(false);
    pangle.AddComponent<inkroll::PangolinController>().rewards = Rewards();
    chooser.google = &google;
    chooser.pangle = &pangle;
    engine::GameObject& ads = engine.CreateObject("Ads");
    ads.AddComponent<inkroll::AdMiddleware>();
    engine::GameObject& button = engine.CreateObject("RewardButton");
    auto& b = button.AddComponent<engine::Button>();
    // Starts disabled, so a test that finds it enabled knows that other code turned it on.
    b.SetInteractable(false);
    // The name and parent must match the path that SpinnerShown looks up.
    engine.CreateObject("FailWait", &button.transform());
    ads.AddComponent<inkroll::AdBtnManager>().BtnList.emplace_back(&b);
  }
  // Each adapter gets its own table, but the callbacks all add to the same map, so a test reads
  // its counts the same way on either network. The captured status pointer stays valid because it
  // points to a string literal.
  inkroll::AdRewardTable Rewards() {
    inkroll::AdRewardTable table;
    for (const char* status : {"AddCoin", "AddLives", "AddProgress", "Reborn", "Bonus"}) {
      table.rows.push_back({status, status, [this, status](engine::Engine&) {
                              ++paid[status];
                              return true;
                            }});
    }
    return table;
  }

  // These accessors search again on each call, since a scene load rebuilds the objects. They
  // dereference the result, so a scene must be loaded first.
  inkroll::AdMiddleware& Ads() { return *e.FindObjectOfType<inkroll::AdMiddleware>(); }
  inkroll::BackManager& Music() { return *e.FindObjectOfType<inkroll::BackManager>(); }
  engine::Button& Button() { return *e.Find("RewardButton")->GetComponent<engine::Button>(); }
  bool SpinnerShown() { return e.Find("RewardButton/FailWait") != nullptr; }
  adsdk::AdStage& Stage() { return sdk->stage(); }
  // Adds up all statuses: two AddCoin and one Reborn give 3, which also exposes a payment made
  // under the wrong status.
  int PaidTotal() const {
    int n = 0;
    for (const auto& [status, count] : paid) n += count;
    return n;
  }

  static engine::Vec2 Middle(engine::ScreenArea a) { return {a.x + a.width * 0.5f, a.y + a.height * 0.5f}; }
  // The extra 0.1 seconds carries the clock past the latency instead of stopping right on it.
  void WaitForLoad() { runner.StepSeconds(sdk->settings().latency + 0.1f); }
  void TapClose() {
    runner.Tap(Middle(adsdk::AdStage::CloseButtonArea(e.screen())));
    runner.Step(2);  // the close's events reach the adapter on the next frame
  }
  // Asks for a rewarded ad, watches it to the end and closes it.
  void Watch(inkroll::AdType purpose) {
    Ads().ShowRewardAd(purpose);
    // Steps past the ad's full length before the tap, so that the close counts as a finished view
    // and not an early exit.
    runner.StepSeconds(sdk->settings().adLength + 0.1f);
    TapClose();
  }

  // What the rewarded ad's loads come to, in order, until `count` are seen: "loaded" for an
  // ad loaded (watched at once, so that another load follows) and, for a failure, the retry
  // wait the adapter logs ("2 s"). Gives up after `seconds` of frames between the ads.
  std::vector<std::string> RewardedLoads(std::size_t count, float seconds) {
    testing_support::LogCapture log;
    std::vector<std::string> seen;
    std::size_t read = 0;
    const std::string retry = "; trying again in ";
    const int frames = static_cast<int>(seconds / runner.frameTime());
    for (int frame = 0; frame < frames && seen.size() < count; ++frame) {
      runner.Step();
      for (; read < log.lines().size() && seen.size() < count; ++read) {
        const std::size_t at = log.lines()[read].find(retry);
        if (at != std::string::npos) seen.push_back(log.lines()[read].substr(at + retry.size()));
      }
      if (seen.size() < count && Ads().AdIsLoaded()) {
        seen.emplace_back("loaded");
        Watch(inkroll::AdType::AddCoin);
      }
    }
    return seen;
  }

  // Declared before the engine, so it is destroyed after it and the save directory exists for the
  // engine's whole life.
  testing_support::TempDir save;
  engine::Engine e;
  engine::HeadlessRunner runner{e};
  adsdk::AdSdkSystem* sdk = nullptr;
  std::map<std::string, int> paid;
  int sceneIndex = 0;
};

// The same cases on both networks.
class BothNetworks : public AdsFixture, public ::testing::WithParamInterface<Network> {
 protected:
  // Hides the base overload and supplies the network from the test parameter; the base call must
  // be qualified because of that hiding.
  void Start(adsdk::AdNetworkSettings settings = {}) { AdsFixture::Start(GetParam(), settings); }
};

}  // namespace ads_test
