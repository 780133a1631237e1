/*
 * Runs the title screen from the saved preferences: the opening animation, the values on show, the
 * magnet purchase and the start of a run. Start builds the opening as one timed sequence, then
 * DataInit loads the level, coins and magnet price into fields. GameStart and Upgrade work from
 * those fields, so DataInit has to run before them. Lives are kept in no field: they are read from
 * the store at each decision, because an ad's reward can change them while the screen is open.
 */
#include "screens/UIBegin.h"

#include <cmath>
#include <limits>
#include <string>

#include "ads/AdMiddleware.h"
#include "economy/CoinManager.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/UiTweens.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/BackManager.h"
#include "run/Common.h"
#include "run/GameManager.h"

namespace inkroll {
namespace {

constexpr float kUpgradeHapticIntensity = 0.1f;
constexpr float kUpgradeHapticSharpness = 0.1f;
constexpr float kUpgradeVolume = 0.5f;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void UIBegin::Start() {
  UIInit();
  DataInit();
  IsShowDaily();
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowBannerAd();
}

void UIBegin::UIInit() {
  if (BackManager* music = BackManager::Instance(engine())) music->ChangeMusic("Main", 1.0f);
  // The start button's tween begins only at 2 s; without this reset the button would stand at its
  // scene scale until then.
  if (engine::Transform* t = logo.Get()) t->SetLocalScale(engine::Vec3{});
  if (engine::Transform* t = gameStart.Get()) t->SetLocalScale(engine::Vec3{});

  // Without a tween system every element takes its end pose at once (the tween helpers do
  // that) and the hearts show straight away.
  tween::TweenSystem* tweens = tween::Tweens(engine());
  opening_ = tweens != nullptr ? tweens->NewSequence(*this) : tween::Sequence{};
  // The offer is decided before it slides in: with lives saved it never shows.
  const bool offerLives = SavedLives() <= 0;
  if (!offerLives) {
    if (engine::GameObject* offer = livesUpgrade.Get()) offer->SetActive(false);
  }
  if (engine::Transform* t = logo.Get()) opening_.Insert(0.0f, tween::DOScale(*t, 1.0f, kLogoSeconds));
  // All slides are inserted at the same time, so they run side by side from 1 s to 2 s, after the
  // logo has grown.
  for (const auto* rect : {&store, &daily}) {
    if (engine::RectTransform* r = rect->Get())
      opening_.Insert(kSlideAt, engine::DOAnchorPosX(*r, kLeftButtonsX, kSlideSeconds));
  }
  if (engine::GameObject* offer = livesUpgrade.Get(); offer != nullptr && offerLives)
    opening_.Insert(kSlideAt,
                    engine::DOAnchorPosX(engine::RectTransform::Of(*offer), kRightButtonsX, kSlideSeconds));
  if (engine::Button* button = magneto.Get())
    opening_.Insert(kSlideAt, engine::DOAnchorPosX(engine::RectTransform::Of(button->gameObject()),
                                                   kRightButtonsX, kSlideSeconds));
  if (engine::Transform* t = gameStart.Get()) {
    // The callback fires about a second after the button starts to grow, so it holds a Ref and
    // checks it again. The endless pulse starts only on completion, so that two tweens never scale
    // the button at once.
    const engine::Ref<engine::Transform> start = t;
    opening_.Insert(kStartAt, tween::DOScale(*t, 1.0f, kStartSeconds).OnComplete([start] {
      if (engine::Transform* s = start.Get())
        tween::DOScale(*s, kPulseScale, kPulseSeconds).SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
    }));
  }
  if (tweens != nullptr) {
    opening_.InsertCallback(kStartAt, [this] { ShowLivesOrOffer(); });
  } else {
    ShowLivesOrOffer();
  }
}

int UIBegin::SavedLives() {
  return Read(Prefs(engine()), PrefKeys::Lives);
}

// Reads the lives again instead of reusing the opening's answer, since this runs 2 s later and
// also from ViewAd. Hearts already showing are left alone when no life is saved.
void UIBegin::ShowLivesOrOffer() {
  const int lives = SavedLives();
  engine::GameObject* offer = livesUpgrade.Get();
  if (lives > 0) {
    ShowHeart(lives);
    if (offer != nullptr) offer->SetActive(false);
  } else if (offer != nullptr) {
    offer->SetActive(true);
  }
}

void UIBegin::DataInit() {
  prefs::PreferenceStore* prefs = Prefs(engine());
  mapLevel = Read(prefs, PrefKeys::Level);
  // Only the field is corrected; the bad value stays in the store, so the error is logged again on
  // the next visit.
  if (mapLevel < 1) {
    engine::Log::Error("TITLE", "saved Level " + std::to_string(mapLevel) + " is below 1; starting level 1");
    mapLevel = 1;
  }
  totalCoin = Read(prefs, PrefKeys::TotalCoin);
  SetText(totalCoinText, Common::GetStrByIntger(totalCoin));
  upgradeLevel = Read(prefs, PrefKeys::MagnetoLevel);
  if (engine::Text* text = upgradelevelText.Get()) text->translationKey.clear();
  SetText(upgradelevelText, std::to_string(upgradeLevel));
  upgradeCoin = UpgradePrice(upgradeLevel);
  SetText(upgradeCoinText, Common::GetStrByIntger(upgradeCoin));
  // Has to follow the texts above, or the plain number would overwrite "Max". Level 50 can still
  // be upgraded; 51 is the end.
  if (upgradeLevel > kMaxMagnetLevel) ShowMagnetMax();
}

void UIBegin::ShowMagnetMax() {
  if (engine::Button* button = magneto.Get()) button->SetInteractable(false);
  SetText(upgradelevelText, "Max");
  if (engine::Text* text = upgradelevelText.Get()) text->translationKey = "Max";
}

void UIBegin::IsShowDaily() {
  // The daily sign-in's own rule: a later calendar day of the trusted clock than the last
  // claim, an unreadable "LastTime" read as its default date.
  if (UIDailyPanel::IsNewDay(engine())) OpenDaily();
}

void UIBegin::GameStart() {
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->HideBannerAd();
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  // Stops every tween, not just opening_: the start button's pulse loops forever and would not end
  // by itself before the scene changes.
  if (tween::TweenSystem* tweens = tween::Tweens(engine())) tweens->KillAll();
  engine().LoadScene(GameManager::MapSceneFor(engine(), mapLevel));
}

void UIBegin::OpenDaily() {
  if (UIDailyPanel* panel = dailyPanel.Get()) panel->Active();
}

void UIBegin::OpenSetUp() {
  if (UISetUp* panel = setUpPanel.Get()) panel->Active();
}

void UIBegin::OpenStore() {
  if (UIStorePanel* panel = storePanel.Get()) panel->Active();
}

void UIBegin::ViewAd() {
  // Lives that came in since the offer showed make its ad useless: the hearts replace it.
  if (SavedLives() > 0) {
    ShowLivesOrOffer();
    return;
  }
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  // Only asks for the ad. No life is granted here; RewardLives does that.
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowRewardAd(AdType::AddLives);
}

void UIBegin::RewardLives() {
  if (engine::GameObject* offer = livesUpgrade.Get()) offer->SetActive(false);
  Write(Prefs(engine()), PrefKeys::Lives, kMaxLives);
  ShowHeart(kMaxLives);
}

void UIBegin::ShowHeart(int num) {
  // Bounded by both counts: 5 lives with 2 hearts in the list light 2, and a count of 0 or less
  // lights none.
  for (int i = 0; i < num && i < static_cast<int>(heartList.size()); ++i) {
    if (engine::GameObject* heart = heartList[static_cast<std::size_t>(i)].Get()) heart->SetActive(true);
  }
}

void UIBegin::Upgrade() {
  // The maximum holds within a visit too: the level past kMaxMagnetLevel is the last one.
  if (upgradeLevel > kMaxMagnetLevel) {
    ShowMagnetMax();
    return;
  }
  // Compares with the wallet's own total, not the totalCoin field, which holds what DataInit read
  // when the screen opened.
  if (CoinManager::totalCoin < upgradeCoin) {
    if (CoinManager* wallet = CoinManager::Instance(engine())) wallet->ShowTips();
    return;
  }
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine())) {
    vibration->PlayTransient(kUpgradeHapticIntensity, kUpgradeHapticSharpness);
  }
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("upgrade", kUpgradeVolume);
  // Kept before upgradeCoin moves on to the next level's price. Buying at level 3 charges 100,
  // although the label then shows 200 for level 4.
  const int price = upgradeCoin;
  if (upgradeLevel < std::numeric_limits<int>::max()) upgradeLevel += 1;
  upgradeCoin = UpgradePrice(upgradeLevel);
  SetText(upgradeCoinText, Common::GetStrByIntger(upgradeCoin));
  SetText(upgradelevelText, std::to_string(upgradeLevel));
  if (upgradeLevel > kMaxMagnetLevel) ShowMagnetMax();
  // The new level and its charge belong to one purchase, so both calls stay within the lifetime of
  // this object.
  SaveTogether together(Prefs(engine()));
  Write(Prefs(engine()), PrefKeys::MagnetoLevel, upgradeLevel);
  CoinManager::CoinCount(engine(), -price);
}

int UIBegin::UpgradePrice(int level) {
  constexpr float kBase = 1.2f;
  constexpr int kStep = 100;
  const float power = std::pow(kBase, static_cast<float>(level < 0 ? 0 : level));
  // Truncation makes the price climb in whole hundreds: levels 0 to 3 cost 100 (1.2^3 = 1.728),
  // level 4 costs 200 (2.07) and level 10 costs 600 (6.19).
  const float steps = std::trunc(power);
  // The largest whole number of steps an int holds.
  // NOLINTNEXTLINE(bugprone-integer-division)
  if (!(steps < static_cast<float>(std::numeric_limits<int>::max() / kStep)))
    return std::numeric_limits<int>::max();
  // The check above must come first, because converting a float outside the int range is
  // undefined. From level 93 on, the power exceeds the 21474836 steps that fit, and the largest
  // int is returned instead.
  return static_cast<int>(steps) * kStep;
}

}  // namespace inkroll
