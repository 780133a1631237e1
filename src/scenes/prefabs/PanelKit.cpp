#include "scenes/prefabs/PanelKit.h"

#include <utility>

#include "platform/engine/core/Color.h"
#include "presentation/BackManager.h"
#include "scenes/art/UiArt.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {
namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kShade = engine::Color::FromBytes(14, 10, 36, 170);

}  // namespace

void PanelKit::Slice(engine::UIImage& image, float border) {
  image.type = engine::ImageType::Sliced;
  image.sliceBorder = {border, border, border, border};
  image.preserveAspect = false;
}

engine::UIImage& PanelKit::Shade(engine::Engine& e, engine::Transform& parent, std::string name) {
  engine::UIImage& shade = UiKit::Image(e, parent, std::move(name), UiPlace::Fill(), nullptr, kShade);
  shade.cornerRadius = 0.0f;
  shade.raycastTarget = true;
  return shade;
}

engine::UIImage& PanelKit::Window(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                  std::string name, engine::Vec2 size, engine::Vec2 ribbon,
                                  engine::Vec2 ribbonSize, const char* title, const char* titleKey) {
  engine::UIImage& window =
      UiKit::Image(e, parent, std::move(name), UiPlace::At(kCentre, {}, size), art.Get("ui/panel"));
  Slice(window, static_cast<float>(art::UiArt::kPanelBorder));
  window.raycastTarget = true;
  engine::UIImage& band = UiKit::Image(e, window.transform(), "Ribbon",
                                       UiPlace::At(kCentre, ribbon, ribbonSize), art.Get("ui/ribbon"));
  band.preserveAspect = false;
  TextLook look;
  look.fontSize = 72.0f;
  UiKit::Label(e, band.transform(), "Title", UiPlace::Fill(24.0f), title, look, titleKey);
  return window;
}

engine::Button& PanelKit::WideButton(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                     std::string name, const char* sprite, engine::Vec2 at, engine::Vec2 size,
                                     const char* caption, const char* key, std::function<void()> onClick) {
  engine::Button& button = UiKit::Button(e, parent, std::move(name), UiPlace::At(kCentre, at, size),
                                         art.Get(sprite), std::move(onClick));
  Slice(*button.gameObject().GetComponent<engine::UIImage>(), static_cast<float>(art::UiArt::kButtonBorder));
  TextLook look;
  look.fontSize = size.y * 0.38f;
  UiKit::Label(e, button.transform(), "Text", UiPlace::Fill(20.0f), caption, look, key);
  return button;
}

std::function<void()> PanelKit::Pressed(engine::Engine& e, std::function<void()> action) {
  return [&e, action = std::move(action)] {
    BackManager::Instance(e)->PlaySound("Active", 1.0f);
    action();
  };
}

}  // namespace inkroll::scenes
