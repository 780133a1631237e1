#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Handle.h"

namespace inkroll {

// The coin wallet and its counter. The total is class-wide, so it outlives scene loads;
// each scene that shows the counter holds one CoinManager (a scene service).
//
// Every change of the total goes through CoinCount or CoinCountNoAni. The total changes
// and is saved under "TotalCoin" at the moment of the call, so a scene load, a KillAll of
// the tweens or a closed app right after a purchase or a reward loses nothing; the counter
// then catches up with a short presentation (a coin flight for gains, a one-second count).
class CoinManager : public Singleton<CoinManager> {
 public:
  // The gain's flight: from (W x 0.5, H x 0.3) to (W - 200, H - 100) screen pixels, 10 waves.
  static constexpr engine::Vec2 kFlightSourceFraction{0.5f, 0.3f};
  static constexpr engine::Vec2 kFlightTargetInset{200.0f, 100.0f};  // from the top right corner
  static constexpr int kFlightCount = 10;
  static constexpr float kCountDelay = 1.0f;     // CoinCount: seconds before the count starts
  static constexpr float kCountDuration = 1.0f;  // seconds the number takes to count
  static constexpr float kTipRiseY = 150.0f;     // local y the tip rises to
  static constexpr float kTipRiseDuration = 1.0f;
  // CoinPosition: world offset from the counter text to where flying coins head.
  static constexpr engine::Vec3 kCoinPositionOffset{1.5f, 0.3f, 0.0f};

  // The coin total: the value every price check reads. Never wraps: a change that would
  // pass the int range stops at its end.
  static inline int totalCoin = 0;
  // No coins: the state a new process starts with (the saved total is read at start-up).
  static void ResetClassWideState() { totalCoin = 0; }

  engine::Ref<engine::Text> totalCoinText;   // the counter
  engine::Ref<engine::GameObject> coinTips;  // the not-enough-coins tip, inactive while hidden
  tween::Handle tweener;                     // the tip's running rise
  bool isShowTips = false;

  // Adds `coin` to the total (negative spends) and saves it; the scene's wallet then shows
  // a coin flight for a gain and, one second later, counts to the new total. Callers that
  // spend compare the price with totalCoin first.
  static void CoinCount(engine::Engine& engine, int coin);
  // The same change without the flight (the coins were already shown flying): the count
  // starts at once.
  static void CoinCountNoAni(engine::Engine& engine, int coin);

  // Shows the not-enough-coins tip rising for a second; ignored while it is showing.
  void ShowTips();
  // The world point beside the counter that coin effects fly to.
  engine::Vec3 CoinPosition() const;

  // The counter's text while it counts (plain whole digits of floor(value)) and at rest
  // (the compact K/M/B form).
  static std::string CountingText(float value);
  static std::string RestingText(int total);

 protected:
  void Start() override;

 private:
  // Adds with saturation and saves the result; returns the total before the change.
  static int Change(engine::Engine& engine, int coin);
  // Counts the counter from `from` to the total as it is now.
  void StartCount(float from);
  void ShowText(const std::string& text);

  float tipRestY_ = 0.0f;  // the tip's local y before its first rise
};

}  // namespace inkroll
