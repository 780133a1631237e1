// Changes that belong together reach the save together: a game killed between the writes of
// a purchase, a level reward, a daily claim or a gift prize reopens with all of the change or
// none of it, never with the price paid and no ball, or the reward paid and the same level.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/StoreShopper.h"
#include "economy/DailyReward.h"
#include "economy/UIStorePanel.h"
#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "foundation/SkinInventory.h"
#include "platform/clock/ClockSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/HeadlessGame.h"
#include "screens/UIBegin.h"
#include "screens/UIMain.h"
#include "screens/UISuccessPanel.h"
#include "support/TempDir.h"

namespace {

using prefs::PreferenceStore;

// One row of the table. The child process runs saved on an empty save, loads scene and calls act;
// the parent later judges what is left on disk with whole. The parts before the colon in name must
// differ between rows, because they become the test names.
struct Case {
  const char* name;
  const char* scene;
  bool signedInToday;                           // the daily sign-in stays closed
  std::function<void(PreferenceStore&)> saved;  // the save before the change
  // It has to be a key that act changes after the scene is up, or the child runs on to exit code 4
  // and the test fails.
  std::string dieAt;                            // the key whose change the game is killed right after
  std::function<void(inkroll::scenes::HeadlessGame&)> act;
  // Whether the save holds the whole change or none of it.
  std::function<bool(const PreferenceStore&)> whole;
};

// The skin owned from the start is counted too, so a fresh save gives 1 and one purchase or prize
// gives 2.
int OwnedCount(const inkroll::SkinInventory& skins) {
  return static_cast<int>(inkroll::autoplay::StoreShopper::Owned(skins).size());
}

// The title's screen, once the loading screen has given way to it.
inkroll::UIBegin& Title(inkroll::scenes::HeadlessGame& game) {
  // Looks before it steps, so a title that is already up costs no frame, and gives up after 600
  // frames.
  for (int frame = 0; frame < 60 * 10; ++frame) {
    std::vector<inkroll::UIBegin*> titles = game.engine().FindObjectsOfType<inkroll::UIBegin>();
    if (!titles.empty()) return *titles.front();
    game.runner().Step();
  }
  // This runs in the forked child, where returning or failing an assertion would carry on inside a
  // second copy of the test program. Exit code 3 means the setup was not reached, and the parent
  // reports it.
  _exit(3);
}

const Case kCases[] = {
    {"a purchase: the price and the ball", "Main", true,
     [](PreferenceStore& s) { s.SetInt("TotalCoin", 1000); }, "TotalCoin",
     [](inkroll::scenes::HeadlessGame& game) {
       inkroll::UIStorePanel* store = Title(game).storePanel.Get();
       if (store == nullptr) _exit(3);
       store->Active();
       game.runner().StepSeconds(0.6f);
       // With 1000 coins the shopper could go on to several balls, but the first change of
       // TotalCoin ends the process, so at most one purchase can be on disk.
       inkroll::autoplay::StoreShopper::BuyAffordable(game.runner(), *store);
     },
     [](const PreferenceStore& s) {
       const int coins = s.GetInt("TotalCoin");
       const int balls = OwnedCount(inkroll::SkinInventory::LoadBalls(&s));
       // The cheapest locked ball costs 200, so one finished purchase leaves 1000 - 200 = 800
       // coins and two balls. 800 coins with one ball, or 1000 with two, is a half change and
       // fails.
       return (coins == 1000 && balls == 1) || (coins == 800 && balls == 2);
     }},
    {"a daily claim: the coins, the day count and the date", "Main", false, [](PreferenceStore&) {},
     "TotalCoin",
     [](inkroll::scenes::HeadlessGame& game) {
       Title(game);
       game.runner().StepSeconds(2.0f);  // the sign-in opens by itself on a new day
       for (inkroll::DailyReward* slot : game.engine().FindObjectsOfType<inkroll::DailyReward>()) {
         if (slot->isToday) slot->GetReward();
       }
     },
     [](const PreferenceStore& s) {
       // This row leaves signedInToday false, so no LastTime was seeded and its mere presence
       // shows that the claim wrote the date.
       const bool none = s.GetInt("TotalCoin") == 0 && s.GetInt("SignNum") == 0 && !s.HasKey("LastTime");
       const bool all = s.GetInt("TotalCoin") > 0 && s.GetInt("SignNum") == 1 && s.HasKey("LastTime");
       return none || all;
     }},
    {"a gift prize: the line and the emptied bar", "Map1", true,
     [](PreferenceStore& s) { s.SetFloat("GiftProgress", 0.9f); }, "LineArray",
     [](inkroll::scenes::HeadlessGame& game) {
       inkroll::UIMain* hud = inkroll::UIMain::Instance(game.engine());
       if (hud == nullptr) _exit(3);
       hud->OpenGiftReward();
       game.runner().StepSeconds(2.0f);
     },
     [](const PreferenceStore& s) {
       const int lines = OwnedCount(inkroll::SkinInventory::LoadLines(&s));
       // A finished prize removes the GiftProgress key rather than storing a zero. The row seeds
       // 0.9 so that the key surely exists before the prize and its absence means something.
       return (lines == 1 && s.HasKey("GiftProgress")) || (lines == 2 && !s.HasKey("GiftProgress"));
     }},
    {"a level reward: the coins and the next level", "Map1", true, [](PreferenceStore&) {}, "TotalCoin",
     [](inkroll::scenes::HeadlessGame& game) {
       inkroll::UIMain* hud = inkroll::UIMain::Instance(game.engine());
       if (hud == nullptr) _exit(3);
       hud->OpenSettle(true);
       game.runner().StepSeconds(0.5f);
       inkroll::UISuccessPanel* panel = inkroll::UISuccessPanel::Instance(game.engine());
       if (panel == nullptr) _exit(3);
       panel->GetReward(false);
       game.runner().StepSeconds(1.0f);
     },
     [](const PreferenceStore& s) {
       const int coins = s.GetInt("TotalCoin");
       // A fresh save has no Level key, so the default of 1 stands for the first level. The coins
       // of a win vary, which is why the check asks only for more than none.
       const int level = s.GetInt("Level", 1);
       return (coins == 0 && level == 1) || (coins > 0 && level == 2);
     }},
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class SavedTogether : public ::testing::TestWithParam<Case> {};

TEST_P(SavedTogether, AKillBetweenTheWritesLeavesAllOfTheChangeOrNone) {
  const Case& c = GetParam();
  testing_support::TempDir dir;
  // The game lives and dies in a process of its own. Ending that with _exit skips destructors and
  // exit handlers, so nothing gets a late chance to flush the save, and the child's copy of dir
  // does not delete the directory the parent still has to read.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    inkroll::scenes::HeadlessGameOptions options;
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    options.saveDir = dir.path();
    inkroll::scenes::HeadlessGame game(options);
    PreferenceStore& store = *inkroll::Prefs(game.engine());
    // Written before the scene loads, since the sign-in opens by itself on a new day and a claim
    // would touch TotalCoin as well.
    if (c.signedInToday) {
      store.SetInt("SignNum", 1);
      store.SetString("LastTime", inkroll::FormatLastTime(clockservice::ClockOf(game.engine())->Today()));
    }
    c.saved(store);
    if (!game.runner().LoadScene(c.scene)) _exit(3);
    game.runner().Step(2);
    PreferenceStore::Observer observer;
    observer.changed = [&c](std::string_view key) {
      // The process ends inside the callback, so no game code after it runs and the save holds
      // just what had reached the disk by then. Changes of other keys pass through.
      if (key == c.dieAt) _exit(0);  // killed right after the change's first write
    };
    // Installed only after the seeding and the scene's first two frames. Earlier, the purchase
    // row's own SetInt of TotalCoin would end the child before anything was bought.
    store.SetObserver(observer);
    c.act(game);
    // Reached when act returns without dieAt having changed. The code differs from 3 so that a
    // change that never happened can be told from a scene or panel that was not there.
    _exit(4);  // the change never came
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Only the observer exits with 0, so this also rejects a child that crashed. The number printed
  // is the raw wait status: on Linux exit code 3 shows as 3 * 256 = 768 and 4 as 1024.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;

  // Opened only once the child has been waited for, so the two processes never use the save at the
  // same time.
  auto reopened = PreferenceStore::Open(dir.path());
  std::string saved;
  for (const auto& [key, value] : reopened->values()) saved += " " + key;
  EXPECT_TRUE(c.whole(*reopened)) << "a half change on disk; keys:" << saved
                                  << " TotalCoin=" << reopened->GetInt("TotalCoin")
                                  << " Level=" << reopened->GetInt("Level", 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, SavedTogether, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // Test names may hold only letters, digits and underscores, so the part
                           // before the colon is kept without its spaces: "a purchase: the price
                           // and the ball" becomes "apurchase". The cast matters because isalnum
                           // is undefined for negative char values.
                           std::string name;
                           for (const char* p = param.param.name; *p != '\0' && *p != ':'; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
