#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec3.h"

namespace inkroll {

// The gift burst of a map scene: a handful of coins bursts out of a taken gift, hangs
// still for a moment, then flies to the coin counter's world position, where the wallet
// is credited with them (CoinCountNoAni, which counts without a second flight). The
// number of coins follows the map: sceneNo to sceneNo + 4 on "Map<sceneNo>".
//
// Every gift pays its coins: a gift taken while another's coins still fly starts a burst of
// its own beside it. Each burst advances once per frame, after every Update, the first time
// in the call that starts it.
class BlastCoinCollect : public Singleton<BlastCoinCollect> {
 public:
  static constexpr int kExtraCoins = 4;  // a burst pays sceneNo .. sceneNo + kExtraCoins
  // The map number when the scene's name holds no digits (a scene outside the maps).
  static constexpr int kFallbackSceneNo = 1;

  // Scene values.
  float range = 1.0f;          // radius of the burst, world units
  float timeToBoom = 0.3f;     // seconds of the burst
  float timeToStop = 0.3f;     // seconds the coins hang still
  float timeToCollect = 0.6f;  // seconds of the flight to the counter
  engine::TemplateRef coin;    // one burst coin

  int coinCount = 0;                                // coins of the latest burst
  int sceneNo = 0;                                  // the map number, from the scene's name
  engine::Ref<engine::Transform> parentOfCurrency;  // holder of the latest burst's coins
  engine::Vec3 startPos;                            // where the latest burst started

  bool isPlaying() const { return !ani.empty(); }

  // Starts a burst from world position `from` to world position `to`. `count` is not
  // used: the map number decides.
  void BoombToCollectCurrency(int count, engine::Vec3 from, engine::Vec3 to);
  // Cuts every running burst short: their coins vanish at once and nothing is paid.
  void StopAni();
  // A new empty holder named "parentOfCurrency" under the effect, at startPos.
  void CreateParent();
  // One coin, active, under the holder at its position; nullptr without a coin template.
  engine::GameObject* CreateCurrencyObj();

 protected:
  void Start() override;
  void LateUpdate() override;
  // The burst's targets are world positions.
  void OnWorldShift(engine::Vec3 delta) override;

 private:
  enum class Stage { Boom, Pause, Collect };
  struct BurstCoin {
    engine::Ref<engine::Transform> transform;
    engine::Vec3 goal;  // the burst target, then the flight's start
  };
  struct Burst {
    Stage stage = Stage::Boom;
    float timer = 0.0f;
    engine::Vec3 to;
    int coinCount = 0;
    engine::Ref<engine::Transform> holder;
    std::vector<BurstCoin> coins;
    std::uint64_t steppedFrame = 0;
  };

  void ReadSceneNo();
  // One frame of a burst; true once it is over (paid, or its holder gone).
  bool StepBurst(Burst& b);
  void EndBurst(Burst& b);

  std::vector<Burst> ani;  // the running bursts, oldest first; empty when idle
  bool sceneNoRead_ = false;
  bool reportedNoTemplate_ = false;
};

}  // namespace inkroll
