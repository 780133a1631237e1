/*
 * Builds the coin total shown in the canvas's top right corner, the tip for a purchase the player
 * cannot afford, and the wallet component that drives both. The visible parts come first and the
 * wallet is added last, when its text and tip exist to be wired in. The images and texts ignore
 * raycasts, so they never take a press meant for a control beneath them.
 */
#include "scenes/prefabs/CoinCounterPrefab.h"

#include "platform/engine/core/Color.h"
#include "platform/engine/ui/UIImage.h"

namespace inkroll::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kPlateColor = Color::FromBytes(40, 28, 86, 210);
constexpr Color kCoinTextColor = Color::FromBytes(255, 226, 120);
constexpr Color kTipColor = Color::FromBytes(30, 20, 60, 230);
constexpr Color kTipTextColor = Color::White();

// A child element anchored at the parent's top right corner, its centre at `at`.
engine::RectTransform& CornerElement(engine::Engine& e, const char* name, engine::Transform& parent, Vec2 at,
                                     Vec2 size) {
  GameObject& obj = e.CreateObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(obj);
  // With both anchors on one point, the size delta is the element's full size and negative offsets
  // lead into the canvas. The plate, centred at x -337.5 and 375 wide, spans -525 to -150.
  rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

engine::Text& AddText(GameObject& obj, float size, Color color, engine::TextAlignment alignment) {
  auto& text = obj.AddComponent<engine::Text>();
  text.fontSize = size;
  text.color = color;
  text.alignment = alignment;
  text.outlineWidth = 3.0f;
  text.outlineColor = Color::FromBytes(20, 12, 40);
  text.raycastTarget = false;
  return text;
}

// The tip hangs from the canvas rather than the counter, so hiding the counter does not hide it.
// It is switched off once its plate and label are complete.
GameObject& BuildTip(engine::Engine& e, engine::RectTransform& canvas) {
  GameObject& tip = e.CreateObject("CoinTips", &canvas.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(tip);
  rect.SetSizeDelta(kTipSize);
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& plate = tip.AddComponent<engine::UIImage>();
  plate.color = kTipColor;
  plate.raycastTarget = false;

  GameObject& label = e.CreateObject("Text", &tip.transform());
  engine::RectTransform::Of(label).Fill();
  engine::Text& text = AddText(label, kTipFontSize, kTipTextColor, engine::TextAlignment::Center);
  text.translationKey = "NotEnoughCoins";
  text.SetText("Not enough coins");
  tip.SetActive(false);
  return tip;
}

}  // namespace

CoinCounterObjects BuildCoinCounter(engine::Engine& engine, engine::RectTransform& canvas,
                                    art::ArtLibrary& art) {
  GameObject& counter = engine.CreateObject("CoinCounter", &canvas.transform());
  // The holder covers the whole canvas, which makes its top right corner the canvas's own; the
  // offsets of the plate, icon and text depend on that.
  engine::RectTransform::Of(counter).Fill();

  auto& plate = CornerElement(engine, "Plate", counter.transform(), kCounterPlate, kCounterPlateSize)
                    .gameObject()
                    .AddComponent<engine::UIImage>();
  plate.color = kPlateColor;
  // Half the height of 100 gives a radius of 50, which turns the plate's short sides into half
  // circles.
  plate.cornerRadius = kCounterPlateSize.y * 0.5f;
  plate.raycastTarget = false;

  auto& icon = CornerElement(engine, "Coin", counter.transform(), kCounterIcon, kCounterIconSize)
                   .gameObject()
                   .AddComponent<engine::UIImage>();
  icon.sprite = art.Get("coin/gold");
  icon.preserveAspect = true;
  icon.raycastTarget = false;

  GameObject& label =
      CornerElement(engine, "TotalCoin", counter.transform(), kCounterText, kCounterTextSize).gameObject();
  // Right alignment pins the last digit at -430 + 90 = -340, clear of the icon's left edge at
  // -242, and longer totals grow to the left.
  engine::Text& text = AddText(label, kCounterFontSize, kCoinTextColor, engine::TextAlignment::Right);
  text.SetText("0");

  GameObject& tip = BuildTip(engine, canvas);

  auto& wallet = counter.AddComponent<CoinManager>();
  wallet.totalCoinText = &text;
  wallet.coinTips = &tip;
  return {counter, wallet, text, tip};
}

}  // namespace inkroll::scenes
