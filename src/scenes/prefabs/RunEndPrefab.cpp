/*
 * Assembles the windows that close a run: a revive panel, and a shaded switch that holds a success
 * panel and a fail panel. BuildRunEnd calls one builder per panel; each creates the objects, fills
 * in the panel component's fields and leaves the panel inactive. Buttons reach their panel through
 * an engine::Ref captured by value and test it at each press, so a press does nothing once the
 * panel is gone.
 */
#include "scenes/prefabs/RunEndPrefab.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "presentation/BackManager.h"
#include "run/GameManager.h"
#include "scenes/art/UiArt.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/UiKit.h"
#include "screens/starFxController.h"

namespace inkroll::scenes {
namespace {

using engine::Color;
using engine::Vec2;
using L = RunEndLayout;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kMessageColor = Color::FromBytes(70, 52, 120);

engine::UIImage& Shade(engine::Engine& e, engine::Transform& parent, std::string name) {
  return PanelKit::Shade(e, parent, std::move(name));
}

// Fixes the size to the one the revive and fail windows share. The success window is taller (1060
// against 940), so BuildSuccess calls PanelKit::Window directly.
engine::UIImage& Window(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent, std::string name,
                        const char* title, const char* titleKey) {
  return PanelKit::Window(e, art, parent, std::move(name), L::kWindowSize, title, titleKey);
}

void Icon(engine::Engine& e, art::ArtLibrary& art, engine::Transform& window, const char* sprite) {
  UiKit::Image(e, window, "Icon", UiPlace::At(kCentre, L::kIcon, {L::kIconSize, L::kIconSize}),
               art.Get(sprite));
}

// Wrapping is on because a translation may be wider than the 740 units of the box; it then runs to
// a second line. The outline is turned off through the look, but the shadow has to be cleared on
// the finished label.
void Message(engine::Engine& e, engine::Transform& window, const char* text, const char* key) {
  TextLook look;
  look.fontSize = 50.0f;
  look.color = kMessageColor;
  look.outlineWidth = 0.0f;
  engine::Text& label =
      UiKit::Label(e, window, "Message", UiPlace::At(kCentre, L::kMessage, L::kMessageSize), text, look, key);
  label.wrap = true;
  label.shadowOffset = {};
}

constexpr auto WideButton = &PanelKit::WideButton;
constexpr auto Pressed = &PanelKit::Pressed;

// The component sits on the shade rather than on the window, so switching that one object shows or
// hides the window and the press-blocking shade together.
UIReborn& BuildReborn(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas) {
  engine::UIImage& shade = Shade(e, canvas, "RebornPanel");
  auto& reborn = shade.gameObject().AddComponent<UIReborn>();
  const engine::Ref<UIReborn> panel = &reborn;
  engine::UIImage& window = Window(e, art, shade.transform(), "Win", "Revive", "Revive");
  reborn.win = &window.gameObject();
  Icon(e, art, window.transform(), "ui/heart_full");
  Message(e, window.transform(), "Use a life to carry on?", "ReviveQuestion");
  WideButton(e, art, window.transform(), "Confirm", "ui/button_green", L::kMainButton, L::kMainButtonSize,
             "Revive", "Revive", Pressed(e, [panel] {
               if (UIReborn* p = panel.Get()) p->ConfirmReborn();
             }));
  WideButton(e, art, window.transform(), "Restart", "ui/button_orange", L::kRestartButton,
             L::kRestartButtonSize, "Restart", "Restart", Pressed(e, [panel] {
               if (UIReborn* p = panel.Get()) p->Restart();
             }));
  shade.gameObject().SetActive(false);
  return reborn;
}

// The root is a plain group without a shade of its own, because the SettlePanel above it already
// darkens the screen. The controller for the stars goes on the window, while the panel component
// goes on the root.
UISuccessPanel& BuildSuccess(engine::Engine& e, art::ArtLibrary& art, engine::Transform& settle) {
  using S = SuccessLayout;
  engine::RectTransform& root = UiKit::Group(e, settle, "SuccessPanel", UiPlace::Fill());
  auto& success = root.gameObject().AddComponent<UISuccessPanel>();
  const engine::Ref<UISuccessPanel> panel = &success;
  engine::UIImage& window =
      PanelKit::Window(e, art, root.transform(), "Win", S::kWindowSize, "Level Complete!", "LevelComplete");
  engine::Transform& face = window.transform();

  auto& stars = window.gameObject().AddComponent<starFxController>();
  stars.delay = S::kStarDelay;
  for (int i = 0; i < starFxController::kStarCount; ++i) {
    // The middle star is larger and higher. The three centres come out at (-230, 250), (0, 280)
    // and (230, 250); with half widths of 95 and 115, neighbours stay 20 units apart.
    const float size = i == 1 ? S::kMiddleStarSize : S::kStarSize;
    const Vec2 at{S::kStarSpacing * static_cast<float>(i - 1),
                  S::kStarsY + (i == 1 ? S::kMiddleStarRaise : 0.0f)};
    engine::UIImage& slot = UiKit::Image(e, face, "Star" + std::to_string(i),
                                         UiPlace::At(kCentre, at, {size, size}), art.Get("ui/star_unlit"));
    // The lit star is a child filling the unlit one, so it takes the slot's size and place, and
    // lighting a star only means activating this child.
    engine::UIImage& lit = UiKit::Image(e, slot.transform(), "Lit", UiPlace::Fill(), art.Get("ui/star_lit"));
    lit.gameObject().SetActive(false);
    stars.starFX[static_cast<std::size_t>(i)] = &lit.gameObject();
  }

  for (int i = 0; i < GameManager::kLevelsPerMap; ++i) {
    // Subtracting 2 centres a row of five: x runs -200, -100, 0, 100, 200. If kLevelsPerMap
    // changes, this offset must change with it or the row drifts to one side.
    const Vec2 at{S::kPointSpacing * (static_cast<float>(i) - 2.0f), S::kPointsY};
    engine::UIImage& dot =
        UiKit::Image(e, face, "Point" + std::to_string(i),
                     UiPlace::At(kCentre, at, {S::kPointSize, S::kPointSize}), nullptr, S::kPointOff);
    // A radius of half the side, 28 of 56, turns the square into a disc. The lit dot is inset by 6
    // on each side, which leaves 44, so its radius drops by the same 6 to 22 and it stays round.
    dot.cornerRadius = S::kPointSize * 0.5f;
    engine::UIImage& lit = UiKit::Image(e, dot.transform(), "Lit", UiPlace::Fill(6.0f), nullptr, S::kPointOn);
    lit.cornerRadius = S::kPointSize * 0.5f - 6.0f;
    lit.gameObject().SetActive(false);
    // Points are added from left to right, so an index in pointList is the level's position within
    // the map.
    success.pointList.emplace_back(lit.gameObject());
  }

  UiKit::Image(e, face, "Coin", UiPlace::At(kCentre, S::kCoinIcon, {S::kCoinIconSize, S::kCoinIconSize}),
               art.Get("coin/gold"));
  TextLook coins;
  coins.fontSize = S::kCoinFontSize;
  coins.alignment = engine::TextAlignment::Left;
  success.coinText =
      &UiKit::Label(e, face, "Coins", UiPlace::At(kCentre, S::kCoinText, S::kCoinTextSize), "+0", coins);

  // The action is passed without Pressed because ViewAd plays the press sound itself; wrapping it
  // would sound twice.
  engine::Button& bonus = PanelKit::WideButton(e, art, face, "Bonus", "ui/button_green", S::kBonusButton,
                                               S::kBonusButtonSize, "Double Coins", "DoubleCoins", [panel] {
                                                 if (UISuccessPanel* p = panel.Get()) p->ViewAd();
                                               });
  PanelKit::AdMarks(e, art, bonus, S::kAdMarkSize, S::kAdMarkInset);
  // The button stays active at zero scale, so the panel brings it in by scaling this transform,
  // not by activating the object. The skip button below works the same way.
  bonus.transform().SetLocalScale(engine::Vec3{});
  success.bonus = &bonus.transform();
  engine::Button& skip =
      PanelKit::WideButton(e, art, face, "No", "ui/button_gray", S::kSkipButton, S::kSkipButtonSize,
                           "No, thanks", "NoThanks", PanelKit::Pressed(e, [panel] {
                             if (UISuccessPanel* p = panel.Get()) p->GetReward(false);
                           }));
  skip.transform().SetLocalScale(engine::Vec3{});
  success.no = &skip.transform();
  root.gameObject().SetActive(false);
  return success;
}

// Carries the fail panel's pieces out to BuildRunEnd, which needs the ad button and its spinner
// for RunEndObjects. The members are references, so all three must exist when it is made.
struct FailParts {
  UIFailPanel& panel;
  engine::Button& adButton;
  FailWait& failWait;
};

// Unlike the success panel, the component sits on the window itself, directly under the shared
// shade, so the object that is switched on and the one that scales are the same.
FailParts BuildFail(engine::Engine& e, art::ArtLibrary& art, engine::Transform& settle) {
  engine::UIImage& window = Window(e, art, settle, "FailPanel", "Level Failed", "LevelFailed");
  auto& fail = window.gameObject().AddComponent<UIFailPanel>();
  const engine::Ref<UIFailPanel> panel = &fail;
  Icon(e, art, window.transform(), "ui/heart_empty");  // no life left
  Message(e, window.transform(), "Watch an ad to revive", "ReviveByAd");
  engine::Button& ad = WideButton(e, art, window.transform(), "ViewAd", "ui/button_green", L::kMainButton,
                                  L::kMainButtonSize, "Revive", "Revive", [panel] {
                                    if (UIFailPanel* p = panel.Get()) p->ViewAd();
                                  });
  // AdMarks returns the spinner's object, and the dereference depends on that object carrying a
  // FailWait component.
  auto& wait = *PanelKit::AdMarks(e, art, ad, L::kSpinnerSize, L::kSpinnerInset).GetComponent<FailWait>();
  WideButton(e, art, window.transform(), "Restart", "ui/button_orange", L::kRestartButton,
             L::kRestartButtonSize, "Restart", "Restart", Pressed(e, [panel] {
               if (UIFailPanel* p = panel.Get()) p->Restart();
             }));
  window.gameObject().SetActive(false);
  return {fail, ad, wait};
}

}  // namespace

// The order of the calls sets the drawing order: the revive panel is created first, so the settle
// shade and its panels lie over it. An outcome panel starts hidden twice, by its own flag and by
// its inactive parent, so both must be activated before it shows. UIMain receives just the two top
// panels and reaches the outcomes through the settle panel's fields.
RunEndObjects BuildRunEnd(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                          UIMain& ui) {
  UIReborn& reborn = BuildReborn(engine, art, canvas.transform());
  engine::UIImage& shade = Shade(engine, canvas.transform(), "SettlePanel");
  auto& settle = shade.gameObject().AddComponent<UISettlePanel>();
  UISuccessPanel& success = BuildSuccess(engine, art, shade.transform());
  const FailParts fail = BuildFail(engine, art, shade.transform());
  settle.successPanel = &success;
  settle.failPanel = &fail.panel;
  shade.gameObject().SetActive(false);
  ui.rebornPanel = &reborn;
  ui.settlePanel = &settle;
  return {reborn, settle, success, fail.panel, fail.adButton, fail.failWait};
}

}  // namespace inkroll::scenes
