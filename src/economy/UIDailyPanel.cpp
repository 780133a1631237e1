#include "economy/UIDailyPanel.h"

#include <string>

#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/clock/ClockSystem.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/BackManager.h"

namespace inkroll {
namespace {

void PlaySound(engine::Engine& engine, const char* name) {
  if (BackManager* music = BackManager::Instance(engine)) music->PlaySound(name, 1.0f);
}

}  // namespace

std::chrono::year_month_day UIDailyPanel::LastClaimDate(engine::Engine& engine) {
  const std::string text = Read(Prefs(engine), PrefKeys::LastTime);
  if (const auto date = ParseLastTime(text)) return *date;
  engine::Log::Error("DAILY", "saved LastTime \"" + text + "\" is not a date; reading it as " +
                                  std::string(PrefKeys::LastTime.defaultValue));
  return *ParseLastTime(PrefKeys::LastTime.defaultValue);
}

bool UIDailyPanel::IsNewDay(engine::Engine& engine) {
  // Without the trusted clock there is no today to compare: no day is a new one.
  clockservice::TrustedClock* clock = clockservice::ClockOf(engine);
  if (clock == nullptr) return false;
  const std::chrono::sys_days today{clock->Today()};
  const std::chrono::sys_days last{LastClaimDate(engine)};
  // A claim saved further ahead than the clock can ever have been (a launch with every
  // clock faked forward) is absurd: today is a new day rather than one decades away.
  if (last - today > clockservice::TrustedClock::kMaxSavedLead) return true;
  return today > last;
}

void UIDailyPanel::Active() {
  PlaySound(engine(), "Active");
  // A close still running would hide the panel at its end.
  windowTween_.Kill();
  closing_ = false;
  if (engine::GameObject* window = win.Get()) {
    window->transform().SetLocalScale(engine::Vec3{});
    windowTween_ = tween::DOScale(window->transform(), engine::Vec3{1.0f, 1.0f, 1.0f}, kWindowSeconds)
                       .SetEase(tween::Ease::OutBack);
  }
  gameObject().SetActive(true);
}

void UIDailyPanel::UnActive() {
  // A second press while it closes would start the close again from its back-swing, and
  // the window would grow with every press.
  if (closing_ || !gameObject().activeSelf()) return;
  closing_ = true;
  PlaySound(engine(), "UnActive");
  windowTween_.Kill();
  engine::GameObject* window = win.Get();
  if (window == nullptr) {
    closing_ = false;
    gameObject().SetActive(false);
    return;
  }
  const engine::Ref<UIDailyPanel> self = this;
  windowTween_ = tween::DOScale(window->transform(), engine::Vec3{}, kWindowSeconds)
                     .SetEase(tween::Ease::InBack)
                     .OnComplete([self] {
                       if (UIDailyPanel* panel = self.Get()) {
                         panel->closing_ = false;
                         panel->gameObject().SetActive(false);
                       }
                     });
}

void UIDailyPanel::InitDailyPanel() {
  signDays = Read(Prefs(engine()), PrefKeys::SignNum);
  if (signDays < 0) signDays = 0;
  if (signDays > 0 && !IsNewDay(engine())) signDays -= 1;
  const int index = signDays % kSlotCount;
  for (std::size_t i = 0; i < rewardsList.size(); ++i) {
    DailyReward* slot = rewardsList[i].Get();
    if (slot == nullptr) continue;
    if (static_cast<int>(i) < index) {
      slot->ChangeStatus(-1);
    } else if (static_cast<int>(i) == index) {
      slot->ChangeStatus(0);
    }
  }
}

void UIDailyPanel::AddSignDays() {
  signDays += 1;
  Write(Prefs(engine()), PrefKeys::SignNum, signDays);
}

int UIDailyPanel::ClaimableDay() {
  if (!IsNewDay(engine())) return 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < rewardsList.size(); ++i) {
      if (const DailyReward* slot = rewardsList[i].Get(); slot != nullptr && slot->isToday)
        return static_cast<int>(i) + 1;
    }
    // Laid out before midnight with today's claim made: the row catches up with the new day.
    if (pass == 0) InitDailyPanel();
  }
  return 0;
}

void UIDailyPanel::SayTip(engine::Text& say) {
  const int day = ClaimableDay();
  if (day > 0) {
    say.translationKey = std::string(kClaimDayKey);
    say.SetText(std::to_string(day));
  } else {
    say.translationKey = std::string(kComeBackKey);
    say.SetText(std::string(kComeBackText));
  }
}

void UIDailyPanel::ShowTips() {
  engine::Transform* tip = tips.Get();
  if (tip == nullptr) return;
  if (engine::Text* say = tip->gameObject().GetComponentInChildren<engine::Text>(true)) SayTip(*say);
  // A press during a rise restarts it; the old rise's end must not hide the new one.
  tipTween_.Kill();
  tip->SetLocalPosition(engine::Vec3{});
  tip->gameObject().SetActive(true);
  const engine::Ref<engine::GameObject> shown = &tip->gameObject();
  tipTween_ = tween::DOLocalMoveY(*tip, kTipRiseY, kTipSeconds).OnComplete([shown] {
    if (engine::GameObject* object = shown.Get()) object->SetActive(false);
  });
}

}  // namespace inkroll
