#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "RunEndFixture.h"
#include "economy/CoinAnimation.h"
#include "foundation/LastTimeFormat.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "presentation/Localization.h"
#include "scenes/ScreenBox.h"
#include "scenes/ScreenInk.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UISuccessPanel.h"
#include "support/Screenshot.h"

namespace {

using scenes_test::Box;
using scenes_test::PixelBox;

// The run-end screens drawn headless at 1080 x 1920, with rewarded ads that take long to
// load, so that every reward button shows its waiting spinner.
class RunEndOverlaps : public screens_test::RunEndFixture {
 protected:
  RunEndOverlaps() {
    render = true;
    ads.latency = 60.0f;
  }
  static Box BoxOf(const PixelBox& ink) { return {ink.left, ink.bottom, ink.right, ink.top}; }
  static PixelBox Around(const Box& b) { return {b.left, b.top, b.right, b.bottom}; }
};

class BonusButtonCaption : public RunEndOverlaps, public ::testing::WithParamInterface<const char*> {};

// "Double Coins" in every language stays between the ad mark and the spinner that turns
// while no ad is ready.
TEST_P(BonusButtonCaption, ClearsTheAdMarkAndTheSpinner) {
  OpenMap(0);
  inkroll::Localization::Instance(*engine)->ChangeLanguage(GetParam());
  Run().collectProps = 1;
  Hud().OpenSettle(true);
  runner->StepSeconds(3.5f);  // the stars, then the buttons grown in
  const std::string bonus = "SettlePanel/SuccessPanel/Win/Bonus";
  engine::GameObject& spinner = Element(bonus + "/FailWait");
  ASSERT_TRUE(spinner.activeInHierarchy()) << "the ad is still loading";
  const Box button = scenes_test::ScreenBox(Element(bonus));
  // The spinner turns from frame to frame: it is hidden while the caption's ink is found.
  spinner.SetActive(false);
  const PixelBox ink = scenes_test::InkOf(*engine, *runner, Element(bonus + "/Text"), Around(button));
  spinner.SetActive(true);
  if (std::getenv("INKROLL_SCREENSHOT_DIR") != nullptr) {  // the picture, when asked for
    engine::RenderSystem& output = *engine->GetSystem<engine::RenderSystem>();
    output.Render(*engine);
    std::string language = GetParam();
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(
        testing_support::SaveScreenshot(output.ReadFrame(), "bonus-ad-waiting-" + language + ".png", "."));
  }
  ASSERT_LT(ink.left, ink.right) << "the caption draws nothing";
  EXPECT_FALSE(scenes_test::Overlap(BoxOf(ink), scenes_test::ScreenBox(spinner)))
      << GetParam() << ": the caption (" << ink.left << " to " << ink.right << ") reaches the spinner (from "
      << scenes_test::ScreenBox(spinner).left << ")";
  EXPECT_FALSE(scenes_test::Overlap(BoxOf(ink), scenes_test::ScreenBox(Element(bonus + "/AdIcon"))))
      << GetParam() << ": the caption reaches the ad mark";
}

// The title's "Get Lives" in every language stays between its camera mark and the spinner
// that turns while no ad is ready (in Arabic the mark is at the button's right end).
TEST_P(BonusButtonCaption, TheLivesOfferClearsItsAdMarkAndSpinner) {
  // Claimed today, so that the daily sign-in does not open over the title.
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                 inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  ASSERT_TRUE(runner->LoadScene("Main"));
  inkroll::Localization::Instance(*engine)->ChangeLanguage(GetParam());
  runner->StepSeconds(inkroll::UILoading::kLoadingSeconds + inkroll::UIBegin::kStartAt +
                      inkroll::UIBegin::kStartSeconds + 0.1f);
  const std::string offer = "Canvas/Main/LivesUpgrade";
  for (const char* part : {"", "/FailWait", "/Text", "/AdIcon"})
    ASSERT_NE(engine->Find(offer + part), nullptr) << offer << part;
  auto find = [&](const std::string& path) -> engine::GameObject& { return *engine->Find(offer + path); };
  engine::GameObject& spinner = find("/FailWait");
  ASSERT_TRUE(spinner.activeInHierarchy()) << "the ad is still loading";
  const Box button = scenes_test::ScreenBox(find(""));
  spinner.SetActive(false);
  const PixelBox ink = scenes_test::InkOf(*engine, *runner, find("/Text"), Around(button));
  spinner.SetActive(true);
  ASSERT_LT(ink.left, ink.right) << "the caption draws nothing";
  EXPECT_FALSE(scenes_test::Overlap(BoxOf(ink), scenes_test::ScreenBox(spinner)))
      << GetParam() << ": the caption (" << ink.left << " to " << ink.right << ") reaches the spinner";
  EXPECT_FALSE(scenes_test::Overlap(BoxOf(ink), scenes_test::ScreenBox(find("/AdIcon"))))
      << GetParam() << ": the caption (" << ink.left << " to " << ink.right << ") reaches the camera mark ("
      << scenes_test::ScreenBox(find("/AdIcon")).left << " to "
      << scenes_test::ScreenBox(find("/AdIcon")).right << ")";
}

INSTANTIATE_TEST_SUITE_P(Languages, BonusButtonCaption, ::testing::Values("English", "Chinese", "Arabic"));

// The level's coins fly to the counter while the gift bar's prize window opens over them:
// they pass behind the window, never over its title "New line unlocked!".
TEST_F(RunEndOverlaps, TheRewardsCoinFlightNeverCoversThePrizeWindowsTitle) {
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Level, 12);
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::GiftProgress, 0.9f);
  OpenMap(0, "Map3");
  Run().collectProps = 2;
  Hud().OpenSettle(true);
  runner->StepSeconds(3.5f);  // the stars, then the buttons grown in
  Tap(Element("SettlePanel/SuccessPanel/Win/No"));
  const float pressed = engine->time().unscaledTime();
  engine::GameObject& prize = Element("GiftPanel/RewardWin");
  engine::GameObject& title = Element("GiftPanel/RewardWin/Ribbon/Title");
  const auto flights = engine->FindObjectsOfType<inkroll::CoinAnimation>();
  ASSERT_EQ(flights.size(), 1u);
  engine::GameObject& flight = flights.front()->gameObject();
  int seen = 0;
  // The flight lasts about two seconds; the prize window opens 0.8 s after the press.
  for (int i = 0; i < 50; ++i) {
    runner->StepSeconds(0.05f);
    if (!prize.activeInHierarchy() || flight.transform().childCount() == 0) continue;
    // Both pictures of each pair show the same moment, the window scaling in and the coins
    // flying: what the coins change within the box of the title's letters.
    const PixelBox letters = scenes_test::InkOf(*engine, *runner, title, {-1e9f, 1e9f, 1e9f, -1e9f}, false);
    ASSERT_LT(letters.left, letters.right) << "the title draws nothing";
    const PixelBox ink = scenes_test::InkOf(*engine, *runner, flight, letters, false);
    EXPECT_GT(ink.left, ink.right) << "coins over the prize window's title, "
                                   << engine->time().unscaledTime() - pressed << " s after the press";
    ++seen;
  }
  EXPECT_GT(seen, 0) << "the prize window opened while the coins were flying";
}

}  // namespace
