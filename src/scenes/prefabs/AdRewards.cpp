/*
 * Maps each rewarded-ad status to the screen method that grants the reward. Row wraps the method
 * in a callback that looks the screen up by type, and GameAdRewards collects one such row per
 * purpose.
 */
#include "scenes/prefabs/AdRewards.h"

#include "economy/UIGiftReward.h"
#include "economy/UIStorePanel.h"
#include "platform/engine/core/Engine.h"
#include "screens/UIBegin.h"
#include "screens/UIFailPanel.h"
#include "screens/UISuccessPanel.h"

namespace inkroll::scenes {
namespace {

// Calls `receive` on the open screen of type T; false when none is open.
template <class T, class Fn>
AdRewardTable::Row Row(const char* status, const char* screen, Fn receive) {
  // The lookup runs when the row is called, not when the table is built, so the table can exist
  // before its screens. With no such screen found nothing is granted and the caller gets false.
  return {status, screen, [receive](engine::Engine& e) {
            T* open = e.FindObjectOfType<T>();
            if (open == nullptr) return false;
            receive(*open);
            return true;
          }};
}

}  // namespace

AdRewardTable GameAdRewards() {
  AdRewardTable table;
  table.rows.push_back(Row<UIStorePanel>("AddCoin", "UIStorePanel", [](UIStorePanel& p) { p.AdReward(); }));
  table.rows.push_back(Row<UIBegin>("AddLives", "UIBegin", [](UIBegin& p) { p.RewardLives(); }));
  table.rows.push_back(
      Row<UIGiftReward>("AddProgress", "UIGiftReward", [](UIGiftReward& p) { p.ADToProgress(); }));
  table.rows.push_back(Row<UIFailPanel>("Reborn", "UIFailPanel", [](UIFailPanel& p) { p.Reborn(); }));
  table.rows.push_back(
      Row<UISuccessPanel>("Bonus", "UISuccessPanel", [](UISuccessPanel& p) { p.GetReward(true); }));
  return table;
}

}  // namespace inkroll::scenes
