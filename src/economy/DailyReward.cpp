#include "economy/DailyReward.h"

#include <string>

#include "economy/CoinManager.h"
#include "economy/UIDailyPanel.h"
#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/clock/ClockSystem.h"
#include "presentation/BackManager.h"

namespace inkroll {

void DailyReward::Start() {
  // A claimed slot has one look, its claimed picture: the control that stops reacting after
  // the claim must not grey it over (the same slot shows untinted on the next visit).
  if (engine::Button* control = button.Get()) control->disabledColor = engine::Color::White();
  // Appended rather than "X" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
  if (engine::Text* text = rewardCoinText.Get())
    text->SetText(std::string("X").append(std::to_string(rewardCoin)));
}

void DailyReward::ChangeStatus(int num) {
  engine::GameObject* got = gotBg.Get();
  engine::GameObject* get = getBg.Get();
  if (num != 0) {
    if (got != nullptr) got->SetActive(num == -1);
    if (get != nullptr) get->SetActive(false);
    return;
  }
  isToday = UIDailyPanel::IsNewDay(engine());
  if (got != nullptr) got->SetActive(!isToday);
  if (get != nullptr) get->SetActive(isToday);
}

void DailyReward::GetReward() {
  UIDailyPanel* row = panel.Get();
  // The day is checked again at the press: a slot laid out before midnight, or a claim
  // made meanwhile in another visit, decides nothing.
  if (!isToday || !UIDailyPanel::IsNewDay(engine())) {
    if (row != nullptr) row->ShowTips();
    return;
  }
  isToday = false;
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  {
    SaveTogether together(Prefs(engine()));
    CoinManager::CoinCount(engine(), rewardCoin);
    if (row != nullptr) row->AddSignDays();
    if (clockservice::TrustedClock* clock = clockservice::ClockOf(engine()))
      Write(Prefs(engine()), PrefKeys::LastTime, FormatLastTime(clock->Today()));
  }
  if (engine::GameObject* got = gotBg.Get()) got->SetActive(true);
  if (engine::GameObject* get = getBg.Get()) get->SetActive(false);
  if (engine::Button* control = button.Get()) control->SetInteractable(false);
}

}  // namespace inkroll
