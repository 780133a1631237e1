/*
 * Builds the revive panel and the run-end panels from their layouts, then gives the elements their
 * components, click handlers and links to each other. Elements are found by path below the built
 * panel's root, and one the layout lacks is made on the spot, so the references handed out always
 * have an object behind them. BuildRunEnd runs the two helpers, wires the fail panel itself and
 * passes the results to the HUD and the caller.
 */
#include "scenes/prefabs/RunEndPrefab.h"

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "run/GameManager.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "scenes/prefabs/PanelKit.h"
#include "screens/starFxController.h"

namespace inkroll::scenes {
namespace {

// Seconds between two stars of the level-complete panel.
constexpr float kStarDelay = 0.5f;

UIReborn& BuildReborn(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas) {
  const BuiltPanel built = PanelBuilder::Build(e, art, "RebornPanel", canvas);
  auto& reborn = built.root().AddComponent<UIReborn>();
  // The click handlers keep a Ref and ask it for the panel at each click, so a click that finds no
  // panel does nothing.
  const engine::Ref<UIReborn> panel = &reborn;
  reborn.win = &built.Get("Win");
  built.Get<engine::Button>("Win/Confirm").onClick.AddListener(PanelKit::Pressed(e, [panel] {
    if (UIReborn* p = panel.Get()) p->ConfirmReborn();
  }));
  built.Get<engine::Button>("Win/Restart").onClick.AddListener(PanelKit::Pressed(e, [panel] {
    if (UIReborn* p = panel.Get()) p->Restart();
  }));
  return reborn;
}

UISuccessPanel& BuildSuccess(engine::Engine& e, const BuiltPanel& settle) {
  auto& success = settle.Get<UISuccessPanel>("SuccessPanel");
  const engine::Ref<UISuccessPanel> panel = &success;
  auto& stars = settle.Get<starFxController>("SuccessPanel/Win");
  stars.delay = kStarDelay;
  for (int i = 0; i < starFxController::kStarCount; ++i) {
    // The index is part of the path: star 0 is "SuccessPanel/Win/Star0/Lit". The layout must
    // number its stars and points from 0.
    stars.starFX[static_cast<std::size_t>(i)] =
        &settle.Get("SuccessPanel/Win/Star" + std::to_string(i) + "/Lit");
  }
  for (int i = 0; i < GameManager::kLevelsPerMap; ++i) {
    success.pointList.emplace_back(settle.Get("SuccessPanel/Win/Point" + std::to_string(i) + "/Lit"));
  }
  success.coinText = &settle.Get<engine::Text>("SuccessPanel/Win/Coins");

  // The bonus and the skip grow in once the stars have shown (UISuccessPanel).
  auto& bonus = settle.Get<engine::Button>("SuccessPanel/Win/Bonus");
  // Not wrapped in PanelKit::Pressed, since ViewAd makes the press sound itself and it would play
  // twice.
  bonus.onClick.AddListener([panel] {
    if (UISuccessPanel* p = panel.Get()) p->ViewAd();
  });
  settle.Get("SuccessPanel/Win/Bonus/FailWait").AddComponent<FailWait>();
  bonus.transform().SetLocalScale(engine::Vec3{});
  success.bonus = &bonus.transform();
  auto& skip = settle.Get<engine::Button>("SuccessPanel/Win/No");
  skip.onClick.AddListener(PanelKit::Pressed(e, [panel] {
    if (UISuccessPanel* p = panel.Get()) p->GetReward(false);
  }));
  skip.transform().SetLocalScale(engine::Vec3{});
  success.no = &skip.transform();
  return success;
}

}  // namespace

RunEndObjects BuildRunEnd(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                          UIMain& ui) {
  // Built before the settle panel, so it comes earlier among the canvas's children and is drawn
  // beneath it.
  UIReborn& reborn = BuildReborn(engine, art, canvas.transform());
  const BuiltPanel built = PanelBuilder::Build(engine, art, "SettlePanel", canvas.transform());
  auto& settle = built.root().AddComponent<UISettlePanel>();
  // The success and fail panels are elements of "SettlePanel", so their paths start below that
  // root and leave its name out.
  UISuccessPanel& success = BuildSuccess(engine, built);

  auto& fail = built.Get<UIFailPanel>("FailPanel");
  const engine::Ref<UIFailPanel> failPanel = &fail;
  auto& adButton = built.Get<engine::Button>("FailPanel/ViewAd");
  adButton.onClick.AddListener([failPanel] {
    if (UIFailPanel* p = failPanel.Get()) p->ViewAd();
  });
  auto& failWait = built.Get("FailPanel/ViewAd/FailWait").AddComponent<FailWait>();
  built.Get<engine::Button>("FailPanel/Restart").onClick.AddListener(PanelKit::Pressed(engine, [failPanel] {
    if (UIFailPanel* p = failPanel.Get()) p->Restart();
  }));

  settle.successPanel = &success;
  settle.failPanel = &fail;
  ui.rebornPanel = &reborn;
  ui.settlePanel = &settle;
  return {reborn, settle, success, fail, adButton, failWait};
}

}  // namespace inkroll::scenes
