/*
 * Builds the in-run canvas and connects its elements to the behaviours on it. The root gets its
 * Canvas and UIMain first, then BuildInto adds the laid-out elements under that same object, and
 * the two Hook helpers look them up by path to fill UIMain's fields. The paths used here must
 * therefore match the layout's element names.
 */
#include "scenes/prefabs/HudPrefab.h"

#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/tween/TransformTweens.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "screens/ReadyPanel.h"
#include "screens/StrokeHint.h"

namespace inkroll::scenes {
namespace {

// The start prompt's hand grows by this much and back, over and over: "touch here".
constexpr float kFingerNudgeScale = 1.15f;
constexpr float kFingerNudgeSeconds = 0.6f;

void HookTopBar(const BuiltPanel& hud, UIMain& ui) {
  ui.levelText = &hud.Get<engine::Text>("TopBar/LevelText");
  // Hearts are numbered from 0, so the first is "TopBar/Heart0"; heartList keeps that order.
  for (int i = 0; i < UIMain::kShownHearts; ++i) {
    ui.heartList.emplace_back(hud.Get("TopBar/Heart" + std::to_string(i)));
  }
  auto& slider = hud.Get<engine::Slider>("TopBar/Progress");
  slider.fillRect = &engine::RectTransform::Of(hud.Get("TopBar/Progress/Fill"));
  slider.SetValue(0.0f);
  ui.slider = &slider;
}

void HookPrompts(const BuiltPanel& hud, UIMain& ui, engine::RectTransform& canvas) {
  engine::GameObject& prompt = hud.Get("ReadyPanel");
  // Each loop runs one way, 0.6 seconds up to 1.15 and the next 0.6 back, so a full nudge takes
  // 1.2 seconds and repeats without end.
  tween::DOScale(hud.Get("ReadyPanel/Finger").transform(), kFingerNudgeScale, kFingerNudgeSeconds)
      .SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
  prompt.AddComponent<ReadyPanel>();
  ui.readyPanel = &prompt;

  auto& strokeHint = hud.Get<StrokeHint>("StrokeHint");
  strokeHint.hint = &hud.Get("StrokeHint/Hint");
  strokeHint.hand = &engine::RectTransform::Of(hud.Get("StrokeHint/Hint/Finger"));
  strokeHint.canvas = &canvas;
}

}  // namespace

HudObjects BuildHud(engine::Engine& engine, art::ArtLibrary& art) {
  engine::GameObject& root = engine.CreateObject("Canvas");
  auto& canvas = root.AddComponent<engine::Canvas>();
  engine::RectTransform& canvasRect = engine::RectTransform::Of(root);
  auto& ui = root.AddComponent<UIMain>();

  const BuiltPanel hud = PanelBuilder::BuildInto(engine, art, "Canvas", root);
  HookTopBar(hud, ui);
  // UIMain is looked up at the moment of the press, not captured, so a press with no instance is
  // ignored. The engine is captured by reference and must outlive the button.
  hud.Get<engine::Button>("Setup").onClick.AddListener([&engine] {
    if (UIMain* main = UIMain::Instance(engine)) main->OpenSetUp();
  });
  hud.Get<engine::Button>("Back").onClick.AddListener([&engine] {
    if (UIMain* main = UIMain::Instance(engine)) main->BackMain();
  });
  HookPrompts(hud, ui, canvasRect);
  // The order of these values must follow the members of HudObjects; cell and tipsPanel have the
  // same type, so swapping them would still compile.
  return {canvas,
          canvasRect,
          ui,
          engine::RectTransform::Of(hud.Get("Cell")),
          engine::RectTransform::Of(hud.Get("TipsPanel")),
          hud.Get<engine::Text>("TopBar/DistanceText")};
}

}  // namespace inkroll::scenes
