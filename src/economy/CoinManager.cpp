/*
 * Keeps the class-wide coin total and shows it on the scene's counter. CoinCount and
 * CoinCountNoAni both let Change alter and save the total first, then pass the old total to
 * StartCount, which runs the number up or down to the current one. The presentation is optional:
 * without a wallet in the scene the change still stands. ShowTips and CoinPosition work apart from
 * this path and only need the scene's objects.
 */
#include "economy/CoinManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "economy/CoinAnimation.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "run/Common.h"

namespace inkroll {
namespace {

constexpr const char* kLog = "COINS";

// Sums in a wider type, so the addition cannot overflow before it is compared: 2147483000 + 1000
// is 2147484000, which comes back as 2147483647.
int SaturatingAdd(int total, int coin) {
  const long long sum = static_cast<long long>(total) + coin;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

void CoinManager::Start() {
  totalCoin = Read(Prefs(engine()), PrefKeys::TotalCoin);
  ShowText(RestingText(totalCoin));
  isShowTips = false;
  if (engine::GameObject* tip = coinTips.Get()) {
    // Recorded before any showing moves the tip; ShowTips puts it back to this height each time.
    tipRestY_ = tip->transform().localPosition().y;
    tip->SetActive(false);
  }
}

int CoinManager::Change(engine::Engine& engine, int coin) {
  const int old = totalCoin;
  totalCoin = SaturatingAdd(totalCoin, coin);
  // The right side is the uncapped sum, again in the wider type, so the two differ exactly when
  // the total was capped.
  if (totalCoin != old + static_cast<long long>(coin)) {
    engine::Log::Error(kLog, "the coin total reached the end of its range; the change was capped at " +
                                 std::to_string(totalCoin));
  }
  // Saved now rather than when the count starts: a scene load or a KillAll within that
  // second would otherwise drop the change, and a wallet starting meanwhile would reload
  // the old total.
  Write(Prefs(engine), PrefKeys::TotalCoin, totalCoin);
  return old;
}

void CoinManager::CoinCount(engine::Engine& engine, int coin) {
  const int old = Change(engine, coin);
  CoinManager* wallet = Instance(engine);
  if (wallet == nullptr) return;
  tween::TweenSystem* tweens = tween::Tweens(engine);
  if (tweens == nullptr) {
    wallet->StartCount(static_cast<float>(old));  // no flight: the counter shows the total
    return;
  }
  // The sequence is bound to the wallet, so its callbacks never outlive it.
  tween::Sequence sequence = tweens->NewSequence(*wallet);
  // Spending gets no flight but still waits out the delay before the counter moves.
  if (coin > 0) {
    sequence.InsertCallback(0.0f, [&engine] {
      const engine::Screen& screen = engine.screen();
      const auto w = static_cast<float>(screen.width);
      const auto h = static_cast<float>(screen.height);
      // On a 1080 x 1920 screen the coins fly from (540, 576) to (880, 1820).
      CoinAnimation::Play(0, {w * kFlightSourceFraction.x, h * kFlightSourceFraction.y, 0.0f},
                          {w - kFlightTargetInset.x, h - kFlightTargetInset.y, 0.0f}, kFlightCount);
    });
  }
  sequence.AppendInterval(kCountDelay);
  // The old total is fixed now, but StartCount reads the new one when it runs. After 100 + 10 and
  // another + 5 half a second later, the first count already goes from 100 to 115.
  sequence.AppendCallback([wallet, old] { wallet->StartCount(static_cast<float>(old)); });
}

void CoinManager::CoinCountNoAni(engine::Engine& engine, int coin) {
  const int old = Change(engine, coin);
  if (CoinManager* wallet = Instance(engine)) wallet->StartCount(static_cast<float>(old));
}

void CoinManager::StartCount(float from) {
  tween::TweenSystem* tweens = tween::Tweens(engine());
  if (tweens == nullptr) {
    ShowText(RestingText(totalCoin));
    return;
  }
  // The end value is fixed when the count starts. The closing text reads the total again, so it
  // shows changes made meanwhile and is free of float rounding, which sets in above 16,777,216.
  tweens
      ->Float(*this, from, static_cast<float>(totalCoin), kCountDuration,
              [this](float value) { ShowText(CountingText(value)); })
      .OnComplete([this] { ShowText(RestingText(totalCoin)); });
}

std::string CoinManager::CountingText(float value) {
  // The cast goes to long long because the largest int, held as a float, rounds up to 2147483648
  // and would not fit an int. Floor turns 99.7 into 99.
  return std::to_string(static_cast<long long>(std::floor(value)));
}

std::string CoinManager::RestingText(int total) {
  return Common::GetStrByIntger(total);
}

void CoinManager::ShowText(const std::string& text) {
  if (engine::Text* counter = totalCoinText.Get()) counter->SetText(text);
}

void CoinManager::ShowTips() {
  // A rise that ended without completing (its tip was destroyed) no longer blocks the tip.
  if (isShowTips && tweener.IsActive()) return;
  engine::GameObject* tip = coinTips.Get();
  if (tip == nullptr) {
    engine::Log::Error(kLog, "the wallet has no not-enough-coins tip to show");
    return;
  }
  isShowTips = true;
  tweener.Kill(false);
  tip->SetActive(true);
  // Every showing rises from the tip's resting place, so the player sees it move each time.
  engine::Transform& t = tip->transform();
  const engine::Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x, tipRestY_, p.z});
  // The rise runs on the tip's transform, not on the wallet, so it may complete after the wallet
  // is gone. The Ref lets the callback notice that and do nothing.
  engine::Ref<CoinManager> self = this;
  tweener = tween::DOLocalMoveY(t, kTipRiseY, kTipRiseDuration).OnComplete([self] {
    if (CoinManager* wallet = self.Get()) {
      if (engine::GameObject* shown = wallet->coinTips.Get()) shown->SetActive(false);
      wallet->isShowTips = false;
    }
  });
}

engine::Vec3 CoinManager::CoinPosition() const {
  engine::Vec3 screenPoint;
  if (const engine::Text* counter = totalCoinText.Get()) {
    if (auto* rect = counter->gameObject().GetComponent<engine::RectTransform>()) rect->Refresh();
    screenPoint = counter->transform().position();
  } else {
    // The counter's place by design: where the wallet's own flights land.
    engine::Log::Error(kLog, "the wallet has no counter text; coins head for the top right corner");
    const engine::Screen& screen = engine().screen();
    screenPoint = {static_cast<float>(screen.width) - kFlightTargetInset.x,
                   static_cast<float>(screen.height) - kFlightTargetInset.y, 0.0f};
  }
  const engine::Camera* camera = engine::Camera::main(engine());
  if (camera == nullptr) {
    engine::Log::Error(kLog, "no camera to place the coin counter in the world");
    // With no camera there is no world point to add to, so the result is the bare offset (1.5,
    // 0.3, 0).
    return kCoinPositionOffset;
  }
  const engine::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
  // Only x and y are taken from the camera's answer and z is set to 0: a counter seen at (2, 4)
  // gives (3.5, 4.3, 0).
  return {world.x + kCoinPositionOffset.x, world.y + kCoinPositionOffset.y, 0.0f};
}

}  // namespace inkroll
