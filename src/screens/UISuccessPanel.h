#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace inkroll {

// The level-complete panel: the win burst, the level's coins worked out from the level and
// the props collected, up to three stars one after another, the map's level points lit, then
// a bonus control (a rewarded ad that doubles the coins) and a skip control. Either pays the
// coins once, with the full coin presentation, and opens the gift progress panel 0.8 s later.
class UISuccessPanel : public Singleton<UISuccessPanel> {
 public:
  // The reward's random part is drawn from this (inclusive) to the level (exclusive).
  static constexpr int kRewardBase = 30;
  static constexpr int kCoinsPerProp = 30;
  // Levels up to this one always show three stars.
  static constexpr int kAllStarsUpToLevel = 9;
  static constexpr int kStarsShownAtMost = 3;
  static constexpr float kStarsAfter = 1.0f;
  static constexpr float kPointSeconds = 0.3f;
  static constexpr float kBonusSeconds = 0.5f;
  static constexpr float kSkipAt = 2.0f;
  static constexpr float kSkipSeconds = 1.0f;
  static constexpr float kGiftAfter = 0.8f;

  std::vector<engine::Ref<engine::GameObject>> pointList;  // the map's five level points
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Transform> bonus;
  engine::Ref<engine::Transform> no;
  int coins = 0;
  tween::Sequence sq;

  // Shows the panel; its first showing in the scene runs the opening.
  void Active();
  void ShowInfo();
  void StarAndReward();
  void StarNum();
  void LightPoint();
  void ShowBtn();
  // The bonus control: asks for a rewarded ad that doubles the coins.
  void ViewAd();
  // Pays the coins (twice as many with the bonus) and moves on to the gift progress. Only
  // the first call pays; the panel is hidden by then, so a second press or a late ad
  // reward finds nothing to take.
  void GetReward(bool isBonus);

  // The number of level points lit for a level: its place in its map, 1 to 5.
  static int PointsFor(int level);

 protected:
  void Start() override { ShowInfo(); }

 private:
  bool rewarded_ = false;
};

}  // namespace inkroll
