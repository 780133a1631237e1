#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace inkroll {

class UIDailyPanel;

// One slot of the daily sign-in row: the coins it pays and its claimable and claimed looks.
class DailyReward : public engine::Component {
 public:
  engine::Ref<engine::GameObject> getBg;  // the claimable look
  engine::Ref<engine::GameObject> gotBg;  // the claimed look
  int rewardCoin = 0;                     // scene data
  engine::Ref<engine::Text> rewardCoinText;
  bool isToday = false;
  engine::Ref<UIDailyPanel> panel;     // the row's panel
  engine::Ref<engine::Button> button;  // the slot's control

  // -1: the claimed look. 0: today's slot, claimable on a new day, else shown as claimed.
  // Any other value hides both looks.
  void ChangeStatus(int num);
  // The slot's control: pays today's slot once, else shows the panel's tip.
  void GetReward();

 protected:
  void Start() override;
};

}  // namespace inkroll
