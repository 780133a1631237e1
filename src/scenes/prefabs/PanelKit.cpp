#include "scenes/prefabs/PanelKit.h"

#include <algorithm>
#include <utility>

#include "presentation/BackManager.h"
#include "scenes/art/UiArt.h"

namespace inkroll::scenes {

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
