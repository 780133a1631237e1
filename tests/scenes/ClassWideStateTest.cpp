#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ads/GoogleAdManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/PangolinController.h"
#include "economy/CoinAnimation.h"
#include "economy/CoinManager.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/Pool.h"
#include "platform/engine/core/Engine.h"
#include "presentation/BackManager.h"
#include "presentation/Localization.h"
#include "run/GameManager.h"
#include "scenes/GameServices.h"
#include "screens/UILoading.h"
#include "screens/UISaveNotice.h"
#include "screens/starFxController.h"

namespace {

using namespace inkroll;

class Listener : public Tool::IEventListener<Tool::ClickVoiceDownEvent> {
 public:
  void OnEvent(Tool::ClickVoiceDownEvent /*e*/) override {}
};

// Every value of the game that lives for the process: how a play leaves it, and whether it
// reads as a new process has it.
struct ClassWide {
  std::string name;  // "<header>:<member>", as the member is declared in src/
  std::function<void(engine::Engine&)> dirty;
  std::function<bool()> fresh;
};

std::vector<ClassWide> Values(Listener& listener) {
  return {
      {"GameManager.h:isStart", [](auto&) { GameManager::isStart = true; },
       [] { return !GameManager::isStart; }},
      {"GameManager.h:level", [](auto&) { GameManager::level = 7; }, [] { return GameManager::level == 0; }},
      {"GameManager.h:AdCount", [](auto&) { GameManager::AdCount = 3; },
       [] { return GameManager::AdCount == 0; }},
      {"CoinManager.h:totalCoin", [](auto&) { CoinManager::totalCoin = 500; },
       [] { return CoinManager::totalCoin == 0; }},
      {"Localization.h:currentLanguage", [](auto&) { Localization::currentLanguage = LanguageType::Arabic; },
       [] { return Localization::currentLanguage == LanguageType::English; }},
      {"BackManager.h:isAlready", [](auto&) { BackManager::isAlready = true; },
       [] { return !BackManager::isAlready; }},
      {"CoinAnimation.h:Instance",
       [](engine::Engine& e) {
         CoinAnimation::Instance = &e.CreateObject("coins").AddComponent<CoinAnimation>();
       },
       [] { return CoinAnimation::Instance.Get() == nullptr; }},
      {"starFxController.h:myStarFxController",
       [](engine::Engine& e) {
         starFxController::myStarFxController = &e.CreateObject("stars").AddComponent<starFxController>();
       },
       [] { return starFxController::myStarFxController.Get() == nullptr; }},
      {"Pool.h:registry_", [](auto&) { Pool::pool()["Coin"]; }, [] { return Pool::pool().empty(); }},
      {"EventManager.h:_subscribersList",
       [&listener](auto&) { Tool::EventManager::AddListener<Tool::ClickVoiceDownEvent>(&listener); },
       [] { return Tool::EventManager::SubscribedTypeCount() == 0; }},
      {"UILoading.h:isLoaded", [](auto&) { UILoading::isLoaded = true; },
       [] { return !UILoading::isLoaded; }},
      {"UISaveNotice.h:told", [](auto&) { UISaveNotice::told = 2; }, [] { return UISaveNotice::told == 0; }},
      {"JudgeServerConnect.h:isAlready", [](auto&) { JudgeServerConnect::isAlready = true; },
       [] { return !JudgeServerConnect::isAlready; }},
      {"GoogleAdManager.h:isAlready", [](auto&) { GoogleAdManager::isAlready = true; },
       [] { return !GoogleAdManager::isAlready; }},
      {"PangolinController.h:isAlready", [](auto&) { PangolinController::isAlready = true; },
       [] { return !PangolinController::isAlready; }},
  };
}

// Class-wide members that need no reset: each service's cached reference is checked
// against the asking engine on every lookup, and its lock holds nothing between calls.
const std::set<std::string> kNoResetNeeded = {"Singleton.h:_instance", "Singleton.h:_lock"};

// Every value changed as a play changes it, then reset: each reads as in a new process.
TEST(ClassWideState, TheResetPutsEveryValueBackAsANewProcessHasIt) {
  Listener listener;
  engine::Engine e;
  const auto values = Values(listener);
  for (const auto& v : values) v.dirty(e);
  scenes::ResetClassWideState();
  for (const auto& v : values)
    EXPECT_TRUE(v.fresh()) << v.name << " is not reset by scenes::ResetClassWideState()";
}

// The members of the game's code that live for the process ("static inline" data members of
// src/, the platform aside) are exactly those above, so a new one cannot miss its reset.
TEST(ClassWideState, EveryClassWideMemberOfTheGameIsKnownToTheResetTest) {
  Listener listener;
  std::set<std::string> known = kNoResetNeeded;
  for (const auto& v : Values(listener)) known.insert(v.name);
  const char* source = std::getenv("INKROLL_SOURCE_DIR");  // set by the tests' main
  ASSERT_NE(source, nullptr);
  const std::filesystem::path src = std::filesystem::path(source) / "src";
  const std::regex member(
      R"(^\s*(?:inline\s+)?static\s+(?:inline\s+)?([^=;(]*?)\s+\**([A-Za-z_]\w*)\s*(?:=[^;]*|\{[^}]*\})?;)");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto relative = entry.path().lexically_relative(src).generic_string();
    if (entry.path().extension() != ".h" || relative.rfind("platform/", 0) == 0) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, m, member)) continue;
      const std::string type = m[1];
      if (type.find("constexpr") != std::string::npos || type.find("const ") != std::string::npos) continue;
      found.insert(entry.path().filename().string() + ":" + m[2].str());
    }
  }
  for (const auto& name : found) {
    EXPECT_TRUE(known.count(name)) << name << " lives for the process: give it a reset in "
                                   << "scenes::ResetClassWideState() and a row in this test";
  }
  for (const auto& name : known) EXPECT_TRUE(found.count(name)) << name << " is no longer declared in src/";
}

}  // namespace
