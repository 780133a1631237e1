/*
 * Turns line skin art into line templates and icon lists. Each skin's texture is sampled into a
 * gradient, which goes into a LineStyle together with the shared width and sorting, and
 * LineTemplate makes the template from that. Templates and icons are both filled by skin index, so
 * position k means the same skin in either list.
 */
#include "scenes/prefabs/LinePrefabs.h"

#include <string>

#include "run/LineTemplate.h"
#include "scenes/art/LineArt.h"

namespace inkroll::scenes {
namespace {

// Must stay at 2 or more, because the sampling divides by this value minus one.
constexpr int kGradientSamples = 4;

engine::Color PixelAt(const engine::Image& image, int x, int y) {
  // Pixels lie row by row, four bytes each. Alpha is not read: the colour is made opaque.
  const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return engine::Color::FromBytes(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], 255);
}

}  // namespace

engine::Gradient LineGradient(const engine::Sprite& skin) {
  // A skin without pixels gives a plain white line, and the sampling below can count on at least
  // one pixel.
  if (!skin.image || skin.image->empty()) return engine::Gradient::Solid(engine::Color::White());
  const engine::Image& image = *skin.image;
  std::vector<engine::Gradient::Key> keys;
  for (int i = 0; i < kGradientSamples; ++i) {
    // Runs from 0 to 1 inclusive, so both edges are sampled: a texture 64 wide is read at x = 0,
    // 21, 42 and 63.
    const float t = static_cast<float>(i) / (kGradientSamples - 1);
    const int x = static_cast<int>(t * static_cast<float>(image.width - 1));
    keys.push_back({t, PixelAt(image, x, image.height / 2)});
  }
  return engine::Gradient(std::move(keys));
}

bool IsDarkMap(int map) {
  return map == 2 || map == 7 || map == 9 || map == 10;
}

std::vector<engine::TemplateRef> BuildLineTemplates(art::ArtLibrary& art, int map) {
  std::vector<engine::TemplateRef> templates;
  for (int k = 0; k < art::LineArt::kSkinCount; ++k) {
    LineStyle style;
    style.name = "Line" + std::to_string(k);
    style.colors = LineGradient(*art.Get(art::LineArt::SkinName(k)));
    style.width = LineTuning::kStrokeWidth;
    style.sortingLayerName = "Line";
    style.sortingOrder = 0;
    if (IsDarkMap(map)) style.halo = engine::Color::FromBytes(236, 240, 255, 220);
    templates.push_back(LineTemplate::Make(style));
  }
  return templates;
}

std::vector<engine::SpriteRef> LineSkinSprites(art::ArtLibrary& art) {
  std::vector<engine::SpriteRef> sprites;
  for (int k = 0; k < art::LineArt::kSkinCount; ++k) sprites.push_back(art.Get(art::LineArt::IconName(k)));
  return sprites;
}

}  // namespace inkroll::scenes
