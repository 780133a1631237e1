/*
 * Builds the sign-in panel from its layout and joins its buttons to the behaviours that answer
 * them. PanelBuilder makes the objects; the loop then gives each day's button a DailyReward that
 * points back to the UIDailyPanel, which lists the slots in day order. The click listeners hold a
 * Ref and test it before use, so a press whose target is gone does nothing.
 */
#include "scenes/prefabs/DailyPrefab.h"

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "scenes/prefabs/PanelBuilder.h"

namespace inkroll::scenes {

UIDailyPanel& BuildDaily(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  const BuiltPanel built = PanelBuilder::Build(engine, art, "DailyPanel", canvas.transform());
  auto& daily = built.root().AddComponent<UIDailyPanel>();
  const engine::Ref<UIDailyPanel> panel = &daily;
  daily.win = &built.Get("Win");
  built.Get<engine::Button>("Win/Close").onClick.AddListener([panel] {
    if (UIDailyPanel* p = panel.Get()) p->UnActive();
  });
  for (int day = 0; day < UIDailyPanel::kSlotCount; ++day) {
    // Paths count from 1 and the coin table from 0: day 0 is "Win/Day1" with 100 coins, day 6 is
    // "Win/Day7" with 600.
    const std::string path = "Win/Day" + std::to_string(day + 1);
    auto& frame = built.Get<engine::Button>(path);
    auto& slot = frame.gameObject().AddComponent<DailyReward>();
    slot.rewardCoin = DailyLayout::kRewardCoin[static_cast<std::size_t>(day)];
    slot.panel = panel;
    slot.button = &frame;
    const engine::Ref<DailyReward> self = &slot;
    frame.onClick.AddListener([self] {
      if (DailyReward* pressed = self.Get()) pressed->GetReward();
    });
    slot.getBg = &built.Get(path + "/GetBg");
    slot.gotBg = &built.Get(path + "/GotBg");
    slot.rewardCoinText = &built.Get<engine::Text>(path + "/Reward");
    daily.rewardsList.emplace_back(&slot);
  }
  daily.tips = &built.Get("Win/TipHolder/Tips").transform();
  return daily;
}

}  // namespace inkroll::scenes
