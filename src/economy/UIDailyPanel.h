#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "economy/DailyReward.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Handle.h"

namespace inkroll {

// The daily sign-in of the title screen: a row of seven slots, one claim per calendar day
// of the trusted clock. Claims count up without end ("SignNum"); the row starts again at its
// first slot after every seventh claim, and missed days cost nothing.
class UIDailyPanel : public engine::Component {
 public:
  static constexpr int kSlotCount = 7;
  static constexpr float kWindowSeconds = 0.5f;
  static constexpr float kTipRiseY = 150.0f;
  static constexpr float kTipSeconds = 0.5f;
  // The tip's texts: the day that can be claimed now ("{0}" is its number), or, with today's
  // claim made, come back tomorrow.
  static constexpr std::string_view kClaimDayKey = "ClaimDayNow";
  static constexpr std::string_view kComeBackKey = "ComeBackTomorrow";
  static constexpr std::string_view kComeBackText = "Come back tomorrow";

  std::vector<engine::Ref<DailyReward>> rewardsList;  // the seven slots in day order
  engine::Ref<engine::GameObject> win;                // the window that scales in and out
  engine::Ref<engine::Transform> tips;                // inactive while not shown
  int signDays = 0;

  // The new-day rule, also the title screen's reason to open the panel by itself: the
  // trusted clock's date is later than the saved "LastTime". A clock set back gives no new
  // day; an unreadable "LastTime" reads as its default date (and logs one line).
  static bool IsNewDay(engine::Engine& engine);
  // The saved "LastTime" as a date.
  static std::chrono::year_month_day LastClaimDate(engine::Engine& engine);

  void Active();
  void UnActive();
  void InitDailyPanel();
  void AddSignDays();
  // The tip for a press that claims nothing: it names the day that can be claimed now, or
  // says to come back tomorrow.
  void ShowTips();
  // The slot (1 to 7) that can be claimed now, or 0 when today's claim is made.
  int ClaimableDay();

 protected:
  void Start() override { InitDailyPanel(); }

 private:
  void SayTip(engine::Text& say);

  tween::Handle windowTween_;  // the running open or close
  tween::Handle tipTween_;
  bool closing_ = false;  // the close runs; further presses of the close wait for it
};

}  // namespace inkroll
