#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "ads/AdBtnManager.h"
#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/GameFixture.h"
#include "scenes/art/ContactSheet.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "support/AdNetworkParam.h"
#include "support/TempDir.h"

namespace {

using inkroll::UIBegin;

using ads_test::AdNetwork;

// The title scene's ads on the network the device language selects: the banner along the
// bottom and the lives offer, pressed and watched as a player does.
class TitleAds : public scenes_test::GameFixture, public ::testing::WithParamInterface<AdNetwork> {
 protected:
  ads_test::AdNetworkLanguage language{GetParam()};

  UIBegin& OpenTitle() {
    // Claimed today, so that the daily sign-in does not open over the buttons.
    inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                   inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
    EXPECT_TRUE(runner->LoadScene("Main"));
    runner->StepSeconds(inkroll::UILoading::kLoadingSeconds + UIBegin::kStartAt + UIBegin::kStartSeconds +
                        0.1f);
    return *UIBegin::Instance(*engine);
  }
  adsdk::AdStage& Stage() { return adsdk::AdSdkSystem::Find(*engine)->stage(); }
  void Tap(engine::GameObject& element) {
    const auto corners = engine::RectTransform::Of(element).ScreenCorners();
    runner->Tap((corners[0] + corners[2]) * 0.5f);
    runner->Step();
  }
  void TapArea(engine::ScreenArea a) {
    runner->Tap({a.x + a.width * 0.5f, a.y + a.height * 0.5f});
    runner->Step(2);
  }
};

TEST_P(TitleAds, TheBannerShowsOnTheTitleAndGoesWithTheStart) {
  UIBegin& title = OpenTitle();
  EXPECT_EQ(Stage().visibleBanners(), 1);
  Tap(title.gameStart->gameObject());
  EXPECT_EQ(engine->activeSceneName(), "Map1");
  runner->StepSeconds(2.0f);
  EXPECT_EQ(Stage().visibleBanners(), 0);
}

// The store's window reaches the bottom of the screen: the banner would cover its Buy
// button, so it goes while the store is open and comes back when the store closes.
TEST_P(TitleAds, TheBannerMakesWayForTheStoreAndReturnsWhenItCloses) {
  UIBegin& title = OpenTitle();
  ASSERT_EQ(Stage().visibleBanners(), 1);
  Tap(title.store->gameObject());
  runner->StepSeconds(1.0f);
  ASSERT_TRUE(title.storePanel->gameObject().activeSelf());
  EXPECT_EQ(Stage().visibleBanners(), 0);
  engine::Transform* close = title.storePanel->transform().Find("Win/Close");
  ASSERT_NE(close, nullptr);
  Tap(close->gameObject());
  runner->StepSeconds(2.0f);
  EXPECT_FALSE(title.storePanel->gameObject().activeSelf());
  EXPECT_EQ(Stage().visibleBanners(), 1);
}

TEST_P(TitleAds, ALoadCompletedUnderTheLoadingScreenRefreshesTheButtonsOnlyWhenItGoes) {
  ASSERT_TRUE(runner->LoadScene("Main"));
  runner->Step(2);
  // The lives offer, first of the title's reward buttons, under the hidden interface.
  engine::Button& offer = *engine->FindObjectOfType<inkroll::AdBtnManager>()->BtnList.front();
  ASSERT_EQ(offer.gameObject().name(), "LivesUpgrade");
  engine::GameObject& spinner = offer.transform().Find("FailWait")->gameObject();
  offer.SetInteractable(false);
  spinner.SetActive(true);
  // The first load completes a second in, while the loading screen still shows.
  runner->StepSeconds(1.5f);
  ASSERT_TRUE(engine->Find("Canvas/Loading") != nullptr);
  EXPECT_FALSE(offer.interactable());
  EXPECT_TRUE(spinner.activeSelf());
  runner->StepSeconds(inkroll::UILoading::kLoadingSeconds - 1.5f + 0.1f);
  ASSERT_TRUE(engine->Find("Canvas/Loading") == nullptr);
  EXPECT_TRUE(offer.interactable());
  EXPECT_FALSE(spinner.activeSelf());
}

TEST_P(TitleAds, TheLivesOfferPaysTwoLivesWhenItsAdIsWatched) {
  UIBegin& title = OpenTitle();
  engine::GameObject& offer = *title.livesUpgrade;
  ASSERT_TRUE(offer.GetComponent<engine::Button>()->interactable());
  Tap(offer);
  ASSERT_TRUE(Stage().rewardedShowing());
  runner->StepSeconds(adsdk::AdSdkSystem::Find(*engine)->settings().adLength + 0.1f);
  TapArea(adsdk::AdStage::CloseButtonArea(engine->screen()));
  EXPECT_EQ(inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives), 2);
  EXPECT_FALSE(offer.activeSelf());
  int hearts = 0;
  for (const auto& heart : title.heartList) hearts += heart->activeSelf() ? 1 : 0;
  EXPECT_EQ(hearts, 2);
}

// Lives saved make the offer useless: it never slides in (not even for the second before
// the hearts appear), and a press that reaches it anyway asks for no ad.
TEST_P(TitleAds, WithLivesSavedTheOfferNeverShowsNorAsksForAnAd) {
  for (int lives : {1, 2}) {
    SCOPED_TRACE(lives);
    inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives, lives);
    inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                   inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
    ASSERT_TRUE(runner->LoadScene("Main"));
    const float opening = inkroll::UILoading::kLoadingSeconds + UIBegin::kStartAt + UIBegin::kStartSeconds;
    bool offerSeen = false;
    for (float t = 0.0f; t < opening; t += runner->frameTime()) {
      runner->Step();
      const UIBegin* title = UIBegin::Instance(*engine);
      if (title == nullptr || !title->livesUpgrade->activeInHierarchy()) continue;
      // Waiting off the right edge it is not seen; on screen it is.
      const auto corners = engine::RectTransform::Of(*title->livesUpgrade).ScreenCorners();
      offerSeen = offerSeen || corners[0].x < static_cast<float>(engine->screen().width);
    }
    EXPECT_FALSE(offerSeen);
    UIBegin& title = *UIBegin::Instance(*engine);
    title.ViewAd();
    runner->Step();
    EXPECT_FALSE(Stage().rewardedShowing());
    EXPECT_FALSE(title.livesUpgrade->activeSelf());
  }
}

// Lives that arrive while the offer shows (a save changed meanwhile): its press shows the
// hearts instead of an ad.
TEST_P(TitleAds, APressOfTheOfferAfterLivesArrivedShowsTheHeartsInstead) {
  UIBegin& title = OpenTitle();
  ASSERT_TRUE(title.livesUpgrade->activeSelf());
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives, 2);
  Tap(*title.livesUpgrade);
  EXPECT_FALSE(Stage().rewardedShowing());
  EXPECT_FALSE(title.livesUpgrade->activeSelf());
  int hearts = 0;
  for (const auto& heart : title.heartList) hearts += heart->activeSelf() ? 1 : 0;
  EXPECT_EQ(hearts, 2);
}

INSTANTIATE_TEST_SUITE_P(Networks, TitleAds, ads_test::BothAdNetworks(), ads_test::AdNetworkName);

// The title with its banner, drawn headless at 1080 x 1920 into INKROLL_SCREENSHOT_DIR when set
// (docs/images when refreshing the docs), otherwise into a temporary folder.
class TitleBannerPicture : public TitleAds {};

TEST_P(TitleBannerPicture, TheStripSitsAlongTheBottomUnderTheButtons) {
  OpenTitle();
  engine::RenderSystem& output = engine::InstallRender(*engine, nullptr, 1080, 1920);
  output.drawEveryFrame = false;
  engine::InstallUi(*engine, paths);
  runner->Step();
  output.DrawFrame(*engine);
  const engine::Image frame = output.ReadFrame();
  testing_support::TempDir temp;
  const char* target = std::getenv("INKROLL_SCREENSHOT_DIR");
  const std::filesystem::path dir = target != nullptr ? std::filesystem::path(target) : temp.path();
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(inkroll::art::ContactSheet::SavePng(frame, (dir / "title-banner.png").string()));
  // The strip of the first sponsor ends in deep teal at the right.
  auto teal = [&](int row) {
    const std::size_t i = (static_cast<std::size_t>(row) * frame.width + frame.width - 20) * 4;
    return frame.rgba[i] < 140 && frame.rgba[i + 1] > 100 && frame.rgba[i + 2] > 100;
  };
  const int strip = static_cast<int>(1080.0f * adsdk::AdStage::kBannerHeightPerWidth);
  EXPECT_TRUE(teal(1920 - strip / 4));
}

INSTANTIATE_TEST_SUITE_P(Networks, TitleBannerPicture, ::testing::Values(AdNetwork{"NetworkA", "English"}),
                         ads_test::AdNetworkName);

}  // namespace
