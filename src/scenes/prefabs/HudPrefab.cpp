#include "scenes/prefabs/HudPrefab.h"

#include <string>

#include "platform/engine/ui/Slider.h"
#include "platform/tween/TransformTweens.h"
#include "scenes/prefabs/UiKit.h"
#include "screens/ReadyPanel.h"
#include "screens/StrokeHint.h"

namespace inkroll::scenes {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Color kBarColor = Color::FromBytes(38, 30, 84);  // opaque: nothing of the track shows through
constexpr Color kProgressBack = Color::FromBytes(20, 16, 50, 170);
constexpr Color kProgressFill = Color::FromBytes(255, 206, 64);

void BuildTopBar(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas, UIMain& ui,
                 engine::Text*& distanceText) {
  engine::UIImage& bar = UiKit::Image(
      e, canvas, "TopBar", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, HudLayout::kTopBarHeight}},
      nullptr, kBarColor);
  bar.cornerRadius = 0.0f;

  TextLook caption;
  caption.fontSize = 66.0f;
  ui.levelText = &UiKit::Label(e, bar.transform(), "LevelText",
                               UiPlace::At(kTopCentre, HudLayout::kCaption, {700, 90}), "", caption);

  for (int i = 0; i < UIMain::kShownHearts; ++i) {
    const Vec2 at{HudLayout::kHeartX + HudLayout::kHeartSpacing * static_cast<float>(i),
                  HudLayout::kSetupButton.y};
    engine::UIImage& heart = UiKit::Image(
        e, bar.transform(), "Heart" + std::to_string(i),
        UiPlace::At(kTopLeft, at, {HudLayout::kHeartSize, HudLayout::kHeartSize}), art.Get("ui/heart_full"));
    ui.heartList.emplace_back(heart.gameObject());
  }

  engine::UIImage& track = UiKit::Image(
      e, bar.transform(), "Progress", UiPlace::At(kTopCentre, HudLayout::kProgress, HudLayout::kProgressSize),
      nullptr, kProgressBack);
  track.cornerRadius = HudLayout::kProgressSize.y * 0.5f;
  engine::UIImage& fill =
      UiKit::Image(e, track.transform(), "Fill", UiPlace::Fill(4.0f), nullptr, kProgressFill);
  fill.cornerRadius = HudLayout::kProgressSize.y * 0.5f - 4.0f;
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = &fill.rectTransform();
  slider.SetValue(0.0f);
  ui.slider = &slider;

  TextLook small;
  small.fontSize = 40.0f;
  small.alignment = engine::TextAlignment::Left;
  distanceText = &UiKit::Label(e, bar.transform(), "DistanceText",
                               UiPlace::At(kTopCentre, HudLayout::kDistance, {220, 60}), "", small);
}

// The band low on the screen that the start prompt and the stroke hint write on.
void PromptBand(engine::Engine& e, engine::Transform& parent, const char* text, const char* key,
                float fontSize, float inset) {
  engine::UIImage& band =
      UiKit::Image(e, parent, "Band", {{0.0f, 0.18f}, {1.0f, 0.18f}, {0.5f, 0.5f}, {}, {0.0f, 230.0f}},
                   nullptr, Color::FromBytes(30, 24, 70, 120));
  band.cornerRadius = 0.0f;
  TextLook look;
  look.fontSize = fontSize;
  UiKit::Label(e, band.transform(), "Text", UiPlace::Fill(inset), text, look, key);
}

void BuildPrompt(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas, UIMain& ui) {
  engine::RectTransform& prompt = UiKit::Group(e, canvas, "ReadyPanel", UiPlace::Fill());
  PromptBand(e, prompt.transform(), "Touch the screen to start", "TouchToStart", 64.0f, 0.0f);
  engine::UIImage& hand =
      UiKit::Image(e, prompt.transform(), "Finger",
                   UiPlace::At({0.5f, 0.3f}, {40.0f, 60.0f}, {180.0f, 180.0f}), art.Get("ui/finger"));
  // A gentle nudge that says "touch here".
  tween::DOScale(hand.transform(), 1.15f, 0.6f).SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
  prompt.gameObject().AddComponent<ReadyPanel>();
  ui.readyPanel = &prompt.gameObject();
}

// From the start touch to the first stroke: where to put the finger, in the prompt's place,
// and a hand where a finger draws the road under the ball.
void BuildStrokeHint(engine::Engine& e, art::ArtLibrary& art, engine::RectTransform& canvas) {
  engine::RectTransform& holder = UiKit::Group(e, canvas.transform(), "StrokeHint", UiPlace::Fill());
  engine::RectTransform& hint = UiKit::Group(e, holder.transform(), "Hint", UiPlace::Fill());
  PromptBand(e, hint.transform(), "Put your finger on the hand and slide right:\nthe road forms above it",
             "StrokeHint", 48.0f, 24.0f);
  // The hand's fingertip (at 56, 22 of its 128 x 160) is its pivot: it marks the spot.
  engine::UIImage& hand = UiKit::Image(
      e, hint.transform(), "Finger",
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {56.0f / 128.0f, 1.0f - 22.0f / 160.0f}, {}, {150.0f, 188.0f}},
      art.Get("ui/finger"));
  hint.gameObject().SetActive(false);
  auto& strokeHint = holder.gameObject().AddComponent<StrokeHint>();
  strokeHint.hint = &hint.gameObject();
  strokeHint.hand = &hand.rectTransform();
  strokeHint.canvas = &canvas;
}

}  // namespace

HudObjects BuildHud(engine::Engine& engine, art::ArtLibrary& art) {
  engine::GameObject& root = engine.CreateObject("Canvas");
  auto& canvas = root.AddComponent<engine::Canvas>();
  engine::RectTransform& canvasRect = engine::RectTransform::Of(root);
  auto& ui = root.AddComponent<UIMain>();

  // First child, so every other element draws over it; it has no picture of its own.
  engine::RectTransform& cell = UiKit::Group(
      engine, root.transform(), "Cell", {{0.0f, 0.0f}, {1.0f, HudLayout::kCellTop}, {0.5f, 0.5f}, {}, {}});
  engine::RectTransform& tips = UiKit::Group(engine, root.transform(), "TipsPanel", UiPlace::Fill());

  engine::Text* distanceText = nullptr;
  BuildTopBar(engine, art, root.transform(), ui, distanceText);
  UiKit::Button(
      engine, root.transform(), "Setup",
      UiPlace::At(kTopLeft, HudLayout::kSetupButton, {HudLayout::kSetupSize, HudLayout::kSetupSize}),
      art.Get("icon/settings"), [&engine] {
        if (UIMain* hud = UIMain::Instance(engine)) hud->OpenSetUp();
      });
  UiKit::Button(engine, root.transform(), "Back",
                UiPlace::At(kTopLeft, HudLayout::kBackButton, {HudLayout::kBackSize, HudLayout::kBackSize}),
                art.Get("icon/home"), [&engine] {
                  if (UIMain* hud = UIMain::Instance(engine)) hud->BackMain();
                });
  BuildPrompt(engine, art, root.transform(), ui);
  BuildStrokeHint(engine, art, canvasRect);
  return {canvas, canvasRect, ui, cell, tips, *distanceText};
}

}  // namespace inkroll::scenes
