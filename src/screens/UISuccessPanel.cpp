#include "screens/UISuccessPanel.h"

#include <limits>
#include <string>

#include "ads/AdMiddleware.h"
#include "economy/CoinManager.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/BackManager.h"
#include "run/GameManager.h"
#include "screens/UIMain.h"
#include "screens/starFxController.h"
#include "world/EffectsManager.h"

namespace inkroll {

void UISuccessPanel::Active() {
  gameObject().SetActive(true);
}

void UISuccessPanel::ShowInfo() {
  // A panel built without its texts shows nothing.
  if (!coinText) return;
  if (EffectsManager* effects = EffectsManager::Instance(engine())) effects->ShowBoom();
  StarAndReward();
  // Past the last tuned level no points light up, and the haptic pulse inside LightPoint is
  // skipped with them.
  if (GameManager::level <= GameManager::kLastTunedLevel) LightPoint();
  ShowBtn();
}

void UISuccessPanel::StarAndReward() {
  GameManager* run = GameManager::Instance(engine());
  const int level = GameManager::level;
  // The engine's integer range: reversed bounds (a level below 30) mirror into level + 1 to 30.
  const int drawn = engine().random().Range(kRewardBase, level);
  // Summed in 64 bits and capped, so a large prop count cannot overflow int. Level 40 with 2 props
  // draws 30 to 39 and adds 60: 90 to 99 coins.
  const long long total = static_cast<long long>(drawn) +
                          static_cast<long long>(kCoinsPerProp) * (run != nullptr ? run->collectProps : 0);
  coins = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
  // Appended rather than "+" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
  if (engine::Text* text = coinText.Get()) text->SetText(std::string("+").append(std::to_string(coins)));
  // The first levels always show three stars; the coins above kept the real count.
  if (level <= kAllStarsUpToLevel && run != nullptr) run->collectProps = kStarsShownAtMost;
  // StarNum reads collectProps again when it runs, so the value written above decides the display:
  // level 4 with one prop is paid for one but shows three stars.
  if (tween::TweenSystem* tweens = tween::Tweens(engine())) {
    tweens->DelayedCall(*this, kStarsAfter, [this] { StarNum(); });
  } else {
    StarNum();
  }
}

void UISuccessPanel::StarNum() {
  const GameManager* run = GameManager::Instance(engine());
  const int props = run != nullptr ? run->collectProps : 0;
  const int n = props <= kStarsShownAtMost - 1 ? props : kStarsShownAtMost;
  if (starFxController* stars = starFxController::myStarFxController.Get()) {
    stars->Reset(n);
  } else {
    engine::Log::Error("SCREENS", "the level-complete panel has no star display");
  }
}

int UISuccessPanel::PointsFor(int level) {
  // A multiple of the map's level count leaves 0 and stands for the last place: with five levels
  // per map, level 7 gives 2 and level 10 gives 5.
  const int place = level % GameManager::kLevelsPerMap;
  return place <= 0 ? GameManager::kLevelsPerMap : place;
}

void UISuccessPanel::LightPoint() {
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine())) vibration->PlaySuccess();
  const int count = PointsFor(GameManager::level);
  tween::TweenSystem* tweens = tween::Tweens(engine());
  tween::Sequence points = tweens != nullptr ? tweens->NewSequence(*this) : tween::Sequence{};
  // A scene with fewer points than the level's place lights the ones it has; without a
  // tween system they all light at once.
  for (int i = 0; i < count && i < static_cast<int>(pointList.size()); ++i) {
    const engine::Ref<engine::GameObject> point = pointList[static_cast<std::size_t>(i)];
    auto light = [point] {
      if (engine::GameObject* p = point.Get()) p->SetActive(true);
    };
    if (tweens == nullptr) {
      light();
      continue;
    }
    // The callback goes in before its interval, so the first point lights at once and the third
    // 0.6 s later.
    points.AppendCallback(light);
    points.AppendInterval(kPointSeconds);
  }
}

void UISuccessPanel::ShowBtn() {
  tween::TweenSystem* tweens = tween::Tweens(engine());
  sq = tweens != nullptr ? tweens->NewSequence(*this) : tween::Sequence{};
  // Insert takes times from the start of the sequence: the bonus control grows from 0 to 0.5 s,
  // the skip control from 2 to 3 s.
  if (engine::Transform* b = bonus.Get())
    sq.Insert(0.0f, tween::DOScale(*b, 1.0f, kBonusSeconds).SetEase(tween::Ease::OutBounce));
  if (engine::Transform* n = no.Get()) sq.Insert(kSkipAt, tween::DOScale(*n, 1.0f, kSkipSeconds));
}

void UISuccessPanel::ViewAd() {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowRewardAd(AdType::Bonus);
}

void UISuccessPanel::GetReward(bool isBonus) {
  // Paid once; a panel built without its texts has no reward to pay.
  if (rewarded_ || !coinText) return;
  rewarded_ = true;
  gameObject().SetActive(false);
  const int paid =
      isBonus ? (coins > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : coins * 2)
              : coins;
  engine::Engine& e = engine();
  // The reward and the level it advances are saved together: a game closed on the gift
  // panel that follows opens on the next level with the reward paid, never with one alone.
  auto pay = [&e, paid] {
    SaveTogether together(Prefs(e));
    CoinManager::CoinCount(e, paid);
    Write(Prefs(e), PrefKeys::Level, GameManager::NextLevel());
  };
  auto openGift = [&e] {
    if (UIMain* hud = UIMain::Instance(e)) hud->OpenGiftReward();
  };
  tween::TweenSystem* tweens = tween::Tweens(e);
  if (tweens == nullptr) {
    pay();
    openGift();
    return;
  }
  sq = tweens->NewSequence(*this);
  sq.AppendCallback(pay);
  sq.AppendInterval(kGiftAfter);
  sq.AppendCallback(openGift);
}

}  // namespace inkroll
