/*
 * Supplies the building blocks of popup panels on top of UiKit. A panel starts with a shade, puts
 * a window under it, and hangs messages, buttons and bars on that window, placed from its centre.
 * The builders return what they made so the caller can wire it up. Some steps lean on others:
 * AdMarks expects a button that already has its caption, and sliced art needs the border sizes
 * from UiArt.
 */
#include "scenes/prefabs/PanelKit.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/Color.h"
#include "presentation/BackManager.h"
#include "presentation/TextFontFitter.h"
#include "scenes/art/UiArt.h"
#include "screens/FailWait.h"

namespace inkroll::scenes {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kShade = Color::FromBytes(14, 10, 36, 170);
constexpr Color kMessageColor = Color::FromBytes(70, 52, 120);
constexpr float kBarInset = 6.0f;

}  // namespace

UiPlace PanelKit::TitlePlace() {
  using art::UiArt;
  // Between the ornaments, with a gap, centred on the band's middle row (the sprite's rows
  // run down). Its height is as much of the ribbon as that centre allows: a line's height
  // counts the font's whole ascent and descent, which the Arabic font makes far taller than
  // its letters, so the band's own height would shrink Arabic titles for nothing.
  const float side =
      (UiArt::kRibbonOrnamentX + UiArt::kRibbonOrnamentRadius + kTitleOrnamentGap) / UiArt::kRibbonWidth;
  // The band rows count down from the top while anchors count up, hence the flip. For example, a
  // band from 0.2 to 0.6 has its middle row at 0.4 from the top, which is anchor 0.6.
  const float middle = 1.0f - (UiArt::kRibbonBandTop + UiArt::kRibbonBandBottom) * 0.5f;
  // The distance to the nearer edge, so the box stays centred on the band without leaving the
  // ribbon. With a middle of 0.6 this is 0.4, and the anchors run from 0.2 to 1.0.
  const float half = std::min(middle, 1.0f - middle);
  UiPlace place;
  place.anchorMin = {side, middle - half};
  place.anchorMax = {1.0f - side, middle + half};
  // No extra size: the anchors alone define the box, so it scales with the ribbon.
  place.size = {};
  return place;
}

// Slicing keeps the corners at their own size while the middle stretches. Aspect preservation has
// to be off, or the image would not fill a rectangle of other proportions.
void PanelKit::Slice(engine::UIImage& image, float border) {
  image.type = engine::ImageType::Sliced;
  image.sliceBorder = {border, border, border, border};
  image.preserveAspect = false;
}

engine::UIImage& PanelKit::Shade(engine::Engine& e, engine::Transform& parent, std::string name) {
  engine::UIImage& shade = UiKit::Image(e, parent, std::move(name), UiPlace::Fill(), nullptr, kShade);
  shade.cornerRadius = 0.0f;
  // The shade covers its parent and takes touches, so they do not reach the elements behind the
  // panel.
  shade.raycastTarget = true;
  return shade;
}

engine::UIImage& PanelKit::Window(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                  std::string name, Vec2 size, const char* title, const char* titleKey) {
  engine::UIImage& window =
      UiKit::Image(e, parent, std::move(name), UiPlace::At(kCentre, {}, size), art.Get("ui/panel"));
  Slice(window, static_cast<float>(art::UiArt::kPanelBorder));
  window.raycastTarget = true;
  // Measured from the window's centre, so half the height is its top edge: a window 940 high
  // starts from 470 and comes down by kRibbonFromTop.
  const Vec2 ribbonAt{0.0f, size.y * 0.5f - kRibbonFromTop};
  engine::UIImage& ribbon = UiKit::Image(
      e, window.transform(), "Ribbon",
      UiPlace::At(kCentre, ribbonAt, {size.x - 2.0f * kRibbonInset, kRibbonHeight}), art.Get("ui/ribbon"));
  ribbon.preserveAspect = false;
  TextLook look;
  look.fontSize = kTitleFontSize;
  engine::Text& caption = UiKit::Label(e, ribbon.transform(), "Title", TitlePlace(), title, look, titleKey);
  auto& fit = caption.gameObject().AddComponent<TextFontFitter>();
  // The upper limit is the size the label starts with, so fitting can shrink a long title, down to
  // the minimum below, but not enlarge a short one.
  fit.maxFontSize = kTitleFontSize;
  fit.minFontSize = kTitleMinFontSize;
  return window;
}

engine::Text& PanelKit::Message(engine::Engine& e, engine::Transform& window, std::string name, Vec2 at,
                                Vec2 size, const char* text, const char* key) {
  TextLook look;
  look.fontSize = kMessageFontSize;
  look.color = kMessageColor;
  // Outline and shadow are both turned off for messages, leaving flat text in kMessageColor.
  look.outlineWidth = 0.0f;
  engine::Text& label =
      UiKit::Label(e, window, std::move(name), UiPlace::At(kCentre, at, size), text, look, key);
  label.wrap = true;
  label.shadowOffset = {};
  return label;
}

engine::Button& PanelKit::WideButton(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                     std::string name, const char* sprite, Vec2 at, Vec2 size,
                                     const char* caption, const char* key, std::function<void()> onClick) {
  engine::Button& button = UiKit::Button(e, parent, std::move(name), UiPlace::At(kCentre, at, size),
                                         art.Get(sprite), std::move(onClick));
  // Relies on UiKit::Button putting the image on the button's own object; the pointer is used
  // without a check.
  Slice(*button.gameObject().GetComponent<engine::UIImage>(), static_cast<float>(art::UiArt::kButtonBorder));
  TextLook look;
  // Text scales with the button: 150 high gives a size of 57, 110 high gives 41.8.
  look.fontSize = size.y * 0.38f;
  UiKit::Label(e, button.transform(), "Text", UiPlace::Fill(20.0f), caption, look, key);
  return button;
}

// Puts the ad icon at the left end and the spinner at the right end, both the same distance in,
// then makes room for them. The spinner's object is returned so the caller can control it.
engine::GameObject& PanelKit::AdMarks(engine::Engine& e, art::ArtLibrary& art, engine::Button& button,
                                      float iconSize, float inset) {
  UiKit::Image(e, button.transform(), "AdIcon",
               UiPlace::At({0.0f, 0.5f}, {inset, 0.0f}, {iconSize, iconSize}), art.Get("icon/ad"));
  engine::UIImage& spinner =
      UiKit::Image(e, button.transform(), "FailWait",
                   UiPlace::At({1.0f, 0.5f}, {-inset, 0.0f}, {iconSize, iconSize}), art.Get("ui/spinner"));
  spinner.gameObject().AddComponent<FailWait>();
  // The caption keeps to the space between the icon and the spinner.
  if (engine::Transform* caption = button.transform().Find("Text")) {
    engine::RectTransform& rect = engine::RectTransform::Of(caption->gameObject());
    // Each side gives up the inset plus half an icon. With an inset of 75 and icons of 90 that is
    // 120 a side, so a caption stretched over a button 600 wide keeps 360. This replaces the
    // padding set by WideButton.
    rect.SetSizeDelta({-2.0f * (inset + iconSize * 0.5f), rect.sizeDelta().y});
  }
  return spinner.gameObject();
}

// The slider sits on the track and drives the fill, its child, which is inset by kBarInset so the
// track shows as a frame. It starts empty.
engine::Slider& PanelKit::Bar(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                              std::string name, const UiPlace& place) {
  engine::UIImage& track = UiKit::Image(e, parent, std::move(name), place, art.Get("ui/progress_back"));
  track.preserveAspect = false;
  engine::UIImage& fill =
      UiKit::Image(e, track.transform(), "Fill", UiPlace::Fill(kBarInset), art.Get("ui/progress_fill"));
  fill.preserveAspect = false;
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = &fill.rectTransform();
  slider.SetValue(0.0f);
  return slider;
}

// Wraps a click action so that the sound plays first. With no BackManager the sound is skipped and
// the action still runs. The action must not be empty, since calling an empty std::function
// throws, and the engine must outlive the returned callback.
std::function<void()> PanelKit::Pressed(engine::Engine& e, std::function<void()> action) {
  return [&e, action = std::move(action)] {
    if (BackManager* music = BackManager::Instance(e)) music->PlaySound("Active", 1.0f);
    action();
  };
}

}  // namespace inkroll::scenes
