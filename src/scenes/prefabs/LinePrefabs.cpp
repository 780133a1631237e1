#include "scenes/prefabs/LinePrefabs.h"

#include <algorithm>
#include <string>

#include "run/LineTemplate.h"
#include "scenes/art/LineArt.h"

namespace inkroll::scenes {
namespace {

// Keys along the stroke. Each is the mean colour of a band of the tile's rows, over its
// whole length, the band moving across the tile from key to key: a pattern that changes
// across the stroke (the rainbow's bands, the neon's pink edges round a white core) gives
// the line its colours in turn, and one that changes along it (the candy cane's stripes)
// its mix, as the store's textured preview shows them, instead of the colour of a few
// pixels of the tile's middle row.
constexpr int kGradientSamples = 6;

engine::Color BandColour(const engine::Image& image, int firstRow, int endRow) {
  float r = 0.0f, g = 0.0f, b = 0.0f, weight = 0.0f;
  for (int y = firstRow; y < endRow; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
      const float a = image.rgba[i + 3] / 255.0f;
      r += image.rgba[i] * a;
      g += image.rgba[i + 1] * a;
      b += image.rgba[i + 2] * a;
      weight += a;
    }
  }
  if (weight <= 0.0f) return engine::Color::White();
  return engine::Color{r / weight / 255.0f, g / weight / 255.0f, b / weight / 255.0f, 1.0f};
}

}  // namespace

engine::Gradient LineGradient(const engine::Sprite& skin) {
  if (!skin.image || skin.image->empty()) return engine::Gradient::Solid(engine::Color::White());
  const engine::Image& image = *skin.image;
  std::vector<engine::Gradient::Key> keys;
  for (int i = 0; i < kGradientSamples; ++i) {
    const float t = static_cast<float>(i) / (kGradientSamples - 1);
    const int firstRow = i * image.height / kGradientSamples;
    const int endRow = std::max(firstRow + 1, (i + 1) * image.height / kGradientSamples);
    keys.push_back({t, BandColour(image, firstRow, endRow)});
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
