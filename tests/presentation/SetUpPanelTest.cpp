/*
 * Drives the settings panel by taps and direct calls, then compares what it shows with what it
 * changed: the music and haptics services, the stored preferences, the time scale and the event
 * bus. Most tests go through OpenSettings, and those that need a stored value or a device language
 * set it before that call, because the panel takes it up while opening. The test in a run loads a
 * map instead and uses the panel that the HUD refers to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/DeviceLanguage.h"
#include "platform/haptics/Haptics.h"
#include "platform/l10n/Localizer.h"
#include "run/GameManager.h"
#include "scenes/PanelsFixture.h"
#include "screens/UIMain.h"

namespace {

using namespace inkroll;  // NOLINT: the game's names read as the game writes them

// The settings panel as the player meets it: on the title screen and in a run.
class SetUpPanel : public scenes_test::PanelsFixture {
 protected:
  void OpenSettings() {
    Visit();
    Open(*setUp);
  }
  // A switch shows its state by whether its isChecked child is active, so "Voice" looks up
  // "Win/Voice/isChecked".
  bool Checked(const char* button) {
    return Element(*setUp, std::string("Win/") + button + "/isChecked").activeSelf();
  }
  bool ListShown() { return setUp->languageList->activeSelf(); }
  // The icon is told apart by its sprite's name, which the tests expect to equal the language's
  // name, such as "Arabic".
  std::string IconShown() { return setUp->lanIcon->sprite->name; }
  BackManager& Music() { return *BackManager::Instance(*engine); }
};

TEST_F(SetUpPanel, OnTheTitleScreenItNeitherPausesNorTouchesAHud) {
  OpenSettings();
  EXPECT_TRUE(setUp->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
  Tap(*setUp, "Win/Close");
  EXPECT_FALSE(setUp->gameObject().activeSelf());
  EXPECT_GE(Played("UnActive"), 1);
}

TEST_F(SetUpPanel, InARunTheHudButtonOpensItHiddenAndPausedAndClosingRestoresBoth) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(2);
  UIMain& hud = *UIMain::Instance(*engine);
  // Held by reference, so the same object can be checked once hidden and again after it comes
  // back.
  engine::GameObject& button = *hud.setUp.Get();
  Tap(button);
  UISetUp& panel = *hud.setUpPanel.Get();
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_FALSE(button.activeSelf());
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.0f);
  EXPECT_FALSE(GameManager::isStart);  // the press was the button's, not the run's start
  // Frames run here at time scale 0, so the close button has to answer while scaled time stands
  // still.
  runner->Step(3);
  Tap(Element(panel, "Win/Close"));
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_TRUE(button.activeSelf());
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
}

TEST_F(SetUpPanel, TheStoredSwitchesShowAndApplyWhenItFirstStarts) {
  struct Case {
    int voice;
    int shock;
    bool soundOn;
    bool vibrationOn;
  };
  // A stored value other than 0 and 1 counts as off and is rewritten as 0.
  // Sound and vibration apart, so that a switch read from the other's key shows.
  for (const Case c : {Case{1, 1, true, true}, Case{1, 0, true, false}, Case{0, 1, false, true},
                       Case{0, 0, false, false}, Case{5, -2, false, false}}) {
    Write(prefs(), PrefKeys::Voice, c.voice);
    Write(prefs(), PrefKeys::Shock, c.shock);
    // Opened anew for each case, after both keys are written, so the panel starts from these
    // values and not from the case before.
    OpenSettings();
    EXPECT_EQ(Checked("Voice"), c.soundOn) << c.voice;
    EXPECT_EQ(Music().isPlay, c.soundOn) << c.voice;
    EXPECT_EQ(Read(prefs(), PrefKeys::Voice), c.soundOn ? 1 : 0);
    EXPECT_EQ(Checked("Shock"), c.vibrationOn) << c.shock;
    EXPECT_EQ(haptics::HapticsOf(*engine)->hapticsEnabled(), c.vibrationOn) << c.shock;
    EXPECT_EQ(Read(prefs(), PrefKeys::Shock), c.vibrationOn ? 1 : 0);
  }
}

TEST_F(SetUpPanel, TheSwitchesToggleSoundAndVibrationThroughTheBus) {
  OpenSettings();
  Tap(*setUp, "Win/Voice");
  EXPECT_FALSE(Checked("Voice"));
  EXPECT_FALSE(Music().isPlay);
  EXPECT_EQ(Read(prefs(), PrefKeys::Voice), 0);
  // Earlier taps may have played the same sound, so only the difference from this count matters.
  const int before = Played("Active");
  Music().PlaySound("Active", 1.0f);  // effects are silenced with the music
  EXPECT_EQ(Played("Active"), before);
  Tap(*setUp, "Win/Voice");
  EXPECT_TRUE(Music().isPlay);
  EXPECT_EQ(Read(prefs(), PrefKeys::Voice), 1);

  Tap(*setUp, "Win/Shock");
  EXPECT_FALSE(Checked("Shock"));
  EXPECT_FALSE(haptics::HapticsOf(*engine)->hapticsEnabled());
  EXPECT_EQ(Read(prefs(), PrefKeys::Shock), 0);

  // Closed, the panel no longer listens: the switches' events reach nobody.
  Tap(*setUp, "Win/Close");
  // Sent straight to the bus, as the closed panel has no button to tap. A handler still subscribed
  // would flip the stored 0 back to 1.
  Tool::EventManager::TriggerEvent(Tool::ClickShockDownEvent{});
  EXPECT_EQ(Read(prefs(), PrefKeys::Shock), 0);
  // Counts every event type, so a subscription left behind by the sound switch shows up too.
  EXPECT_EQ(Tool::EventManager::SubscribedTypeCount(), 0u);
}

TEST_F(SetUpPanel, TheSavedVibrationSwitchHoldsFromTheStartOfTheGame) {
  // The sound switch the other way each time: only the vibration key counts.
  Write(prefs(), PrefKeys::Voice, 1);
  Write(prefs(), PrefKeys::Shock, 0);
  // No panel is opened in this test: the call needs only the engine and the stored key.
  UISetUp::ApplySavedShock(*engine);  // what the game does when it installs its services
  EXPECT_FALSE(haptics::HapticsOf(*engine)->hapticsEnabled());
  // With vibration off a request is dropped and not counted, so the count stays 0.
  haptics::HapticsOf(*engine)->PlayTransient(0.5f, 0.5f);
  EXPECT_EQ(haptics::HapticsOf(*engine)->playedCount(), 0u);
  Write(prefs(), PrefKeys::Voice, 0);
  Write(prefs(), PrefKeys::Shock, 1);
  UISetUp::ApplySavedShock(*engine);
  EXPECT_TRUE(haptics::HapticsOf(*engine)->hapticsEnabled());
}

TEST_F(SetUpPanel, TheLanguageIconShowsTheLanguageTheInterfaceShows) {
  device::SetLanguageOverride(std::string("Chinese"));  // the device's choice, nothing stored
  OpenSettings();
  // The override takes no engine and would outlast this test, so it is cleared as soon as the
  // panel has read it; the icon must keep the language it chose.
  device::SetLanguageOverride(std::nullopt);
  EXPECT_EQ(IconShown(), "Chinese");
}

TEST_F(SetUpPanel, TheListOpensOnTheFirstPressAndAChoiceClosesIt) {
  OpenSettings();
  EXPECT_FALSE(ListShown());
  Tap(*setUp, "Win/LanIcon");
  EXPECT_TRUE(ListShown());
  Tap(*setUp, "Win/LanIcon");
  EXPECT_FALSE(ListShown());
  // The third press opens the list again, so that the choice below has an open list to close.
  Tap(*setUp, "Win/LanIcon");
  Tap(*setUp, "Win/LanguageList/Arabic");
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(IconShown(), "Arabic");
  EXPECT_EQ(Localization::currentLanguage, LanguageType::Arabic);
  EXPECT_EQ(Read(prefs(), PrefKeys::LanguageType), "Arabic");
  // Had the choice hidden the list without the toggle taking note, this press would hide it once
  // more and a second would be needed.
  Tap(*setUp, "Win/LanIcon");  // one press shows the list again
  EXPECT_TRUE(ListShown());
}

TEST_F(SetUpPanel, ALanguageIndexOutsideTheListChangesNothing) {
  OpenSettings();
  // The valid indices are 0 to 2, so these are one below, one past the end and one far outside.
  for (int index : {-1, 3, 100}) {
    setUp->ChangeLanguage(index);
    EXPECT_EQ(IconShown(), "English") << index;
    // The key must stay absent; storing the current language again would also count as a change.
    EXPECT_FALSE(Has(prefs(), PrefKeys::LanguageType)) << index;
  }
}

TEST_F(SetUpPanel, ALanguageChangeRelaysEveryOpenPanel) {
  Visit();
  store->Active();
  daily->Active();
  setUp->Active();
  runner->StepSeconds(0.6f);
  auto shown = [this](engine::Component& panel, const char* path) {
    // The path has to lead to an element with a Text component, as the result is used unchecked.
    return Element(panel, path).GetComponent<engine::Text>()->text();
  };
  struct Case {
    int index;
    const char* store;
    const char* daily;
    const char* settings;
  };
  // English comes last because the panels start in it: as the first case it would pass even if
  // nothing were laid out again.
  for (const Case c :
       {Case{1, "商店", "每日奖励", "设置"}, Case{2, "المتجر", "المكافأة اليومية", "الإعدادات"},
        Case{0, "Store", "Daily Reward", "Settings"}}) {
    setUp->ChangeLanguage(c.index);
    runner->Step();
    EXPECT_EQ(shown(*store, "Win/Ribbon/Title"), c.store);
    EXPECT_EQ(shown(*daily, "Win/Ribbon/Title"), c.daily);
    EXPECT_EQ(shown(*setUp, "Win/Ribbon/Title"), c.settings);
  }
}

}  // namespace
