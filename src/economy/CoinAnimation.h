#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/Coin.h"
#include "economy/FloatCurve.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Vec3.h"

namespace inkroll {

// The wallet's coin flight: a swelling and ebbing stream of spinning coins that leaves a
// source point in waves and flies to the coin counter, each coin ticking a collect sound
// as it lands. It lives on a screen-space canvas, so sources and targets are screen
// pixels. Any number of flights may run at once; each ends by itself once its last coin
// has landed.
//
// A flight advances once per frame, after every Update, the first time in the call that
// starts it.
class CoinAnimation : public engine::Component {
 public:
  static constexpr int kMinCount = 1;
  static constexpr int kMaxCount = 20;
  static constexpr float kMinProgressRate = 0.1f;  // floor of the speed curve
  static constexpr float kCoinVolume = 0.1f;       // "CollectCoin", type 0
  static constexpr float kMoneyVolume = 0.8f;      // "CollectMoney", every other type
  // BtnPlay's sample flight: from the screen centre to (W - 200, H - 150).
  static constexpr float kSampleTargetInsetX = 200.0f;
  static constexpr float kSampleTargetInsetY = 150.0f;
  static constexpr int kSampleCount = 10;

  std::vector<engine::TemplateRef> coinTemplates;           // one per type; type 0 is the coin
  float mRate = 0.03f;                                      // seconds between two waves
  float mMoveSpeed = 10.0f;                                 // divides the distance into the flight factor
  FloatCurve mMoveSpeedCurve = FloatCurve::Constant(1.0f);  // speed factor over a coin's progress
  float mRotateSpeed = 3.0f;                                // multiplier of each coin's random spin
  float startRangeOffect = 1.0f;                            // half-width of the scatter around the source

  // The flight of the current scene: set when it starts, cleared when it is destroyed.
  static inline engine::Ref<CoinAnimation> Instance;
  // No flight: the state a new process starts with.
  static void ResetClassWideState() { Instance = nullptr; }

  // Starts a flight on the current scene's flight and returns its flight factor; does
  // nothing and returns 0 when there is none.
  static float Play(int type, engine::Vec3 source, engine::Vec3 target, int count);
  // Starts one flight of `count` waves (clamped to 1..20) and returns its flight factor,
  // |target - source| / mMoveSpeed. A type without a template logs one line and flies nothing.
  float BeginAnimation(int type, engine::Vec3 source, engine::Vec3 target, int count);
  // A sample flight from the screen centre, for a button.
  void BtnPlay();

  // Coins in wave `wave` (from 0) of a flight of `count` waves: one more each wave up to
  // the middle, then one fewer. 10 waves give 1 2 3 4 5 6 5 4 3 2.
  static int WaveSize(int wave, int count);
  std::size_t runningFlights() const { return flights_.size(); }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static constexpr std::uint64_t kNotStepped = ~std::uint64_t{0};

  struct Flight {
    float flyTime = 0.0f;
    int type = 0;
    engine::Vec3 source;
    engine::Vec3 target;
    int count = 1;
    std::vector<Coin> coins;
    float waveTimer = 0.0f;
    int wavesMade = 0;
    std::uint64_t steppedFrame = kNotStepped;
  };

  // One frame of a flight; true once it has ended.
  bool Step(Flight& flight);
  void MakeCoin(Flight& flight);
  void Land(const Flight& flight, Coin& coin);
  void Forget(const Flight& flight);

  std::vector<std::unique_ptr<Flight>> flights_;
};

}  // namespace inkroll
