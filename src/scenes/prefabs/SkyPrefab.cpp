/*
 * Builds a map's backdrop as two separate object trees. BuildSky makes the "Background" root with
 * the gradient, the sun or moon and the clouds, then the "LoopControl" root, which AddTiles fills
 * with rows of scenery, ground strip and soil. Map pictures come from the art library under the
 * map's own prefix, and their world sizes set the gradient's scale and the tiles' heights, so new
 * art of another size moves the layout with it. The soil's tint is worked out from the pixels of
 * the strip above it.
 */
#include "scenes/prefabs/SkyPrefab.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/render/SpriteRenderer.h"
#include "scenes/art/MapArt.h"
#include "scenes/art/MapTheme.h"

namespace inkroll::scenes {
namespace {

// The renderer is returned so that a caller can go on to set its colour, draw mode or size.
engine::SpriteRenderer& Sprite(engine::GameObject& obj, engine::SpriteRef sprite, const char* layer,
                               int order = 0) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

// Positions are local to the sky, so these objects travel with it. Map 10 gets stars and a planet
// and returns before the clouds. Map 9 uses one storm picture for its three clouds, while the
// other maps take decor/cloud0 to decor/cloud2.
void AddClouds(engine::Engine& e, art::ArtLibrary& art, engine::GameObject& sky, int map) {
  const bool storm = map == 9;
  const bool space = map == 10;
  if (space) {
    engine::GameObject& stars = e.CreateObject("Stars", &sky.transform());
    stars.transform().SetLocalPosition({0.0f, 8.0f, 0.0f});
    stars.transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    Sprite(stars, art.Get("decor/stars"), "Sky", 1);
    engine::GameObject& planet = e.CreateObject("Planet", &sky.transform());
    planet.transform().SetLocalPosition({-2.0f, 7.0f, 0.0f});
    Sprite(planet, art.Get("decor/planet"), "Sky", 2);
    return;
  }
  constexpr engine::Vec2 kCloudSpots[] = {{-4.0f, 3.5f}, {1.5f, 5.0f}, {6.0f, 2.5f}};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& cloud = e.CreateObject("Cloud" + std::to_string(i), &sky.transform());
    cloud.transform().SetLocalPosition({kCloudSpots[i].x, kCloudSpots[i].y, 0.0f});
    cloud.transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    auto& r =
        Sprite(cloud, art.Get(storm ? std::string("decor/storm_cloud") : "decor/cloud" + std::to_string(i)),
               "Sky", 2);
    if (map == 2 || map == 7) r.color = engine::Color{0.55f, 0.6f, 0.8f, 0.6f};  // night clouds
  }
}

// The mean colour of a picture's rows from `firstRow` on.
engine::Color MeanColour(const engine::Image& image, int firstRow) {
  double sum[3] = {0.0, 0.0, 0.0};
  std::size_t n = 0;
  for (int y = std::max(0, firstRow); y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Pixels are four bytes each, row after row: in a picture 10 wide, x 3 of row 2 starts at (2
      // * 10 + 3) * 4 = 92. The cast comes first so that the product is not computed in int.
      const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
      // Alpha is left out of the sum and gives no weight, so a transparent pixel counts as much as
      // an opaque one.
      for (int c = 0; c < 3; ++c) sum[c] += image.rgba[at + c];
      ++n;
    }
  }
  // A first row at or past the height, or a width of zero, leaves nothing to average; this avoids
  // dividing by zero.
  if (n == 0) return engine::Color::White();
  const auto mean = [&](int c) { return static_cast<float>(sum[c] / static_cast<double>(n) / 255.0); };
  return {mean(0), mean(1), mean(2), 1.0f};
}

// The tint that gives the soil texture the mean colour of the strip's lowest rows, so that
// the strip runs into the soil without a seam.
engine::Color SoilTint(const engine::Sprite& strip, const engine::Sprite& soil) {
  if (!strip.image || strip.image->empty() || !soil.image || soil.image->empty())
    return engine::Color::White();
  // The lowest sixteenth: a strip 256 high uses rows 240 to 255. Under 16 rows the division gives
  // 0, no row is read, and the wanted colour falls back to white, which ends as a white tint.
  const engine::Color want = MeanColour(*strip.image, strip.image->height - strip.image->height / 16);
  const engine::Color have = MeanColour(*soil.image, 0);
  // A tint can only darken here. Wanting 0.3 where the soil has 0.6 gives 0.5, but wanting 0.6
  // over 0.3 is capped at 1. A soil channel of 0 gives 1 instead of a division by zero.
  const auto ratio = [](float a, float b) { return b > 0.0f ? std::min(1.0f, a / b) : 1.0f; };
  return {ratio(want.r, have.r), ratio(want.g, have.g), ratio(want.b, have.b), 1.0f};
}

void AddTiles(engine::Engine& e, art::ArtLibrary& art, engine::GameObject& loop, int map) {
  const std::string prefix = "map" + std::to_string(map) + "/";
  const engine::SpriteRef backSprite = art.Get(prefix + "back");
  const engine::SpriteRef groundSprite = art.Get(prefix + "ground");
  const float groundHeight = groundSprite->worldSize().y;
  const engine::SpriteRef soilSprite = art.Get(prefix + "soil");
  // Whole soil tiles down to the depth asked for, so none reaches up over the strip.
  const float soilTile = soilSprite->worldSize().y;
  const engine::Color tint = SoilTint(*groundSprite, *soilSprite);
  // Rounded up to whole tiles: with a soil tile 4 high, 30 / 4 = 7.5 becomes 8 tiles, so 32 deep.
  // A tile without height gives depth 0.
  const float soilDepth = soilTile > 0.0f ? std::ceil(SkyLayout::kSoilDepth / soilTile) * soilTile : 0.0f;
  // The scenery starts halfway down the ground strip, so the strip's open top (grass, snow,
  // flowers) shows hills through it and never the sky.
  const float backBottom = SkyLayout::kGroundTop - groundHeight * 0.5f;
  // With one tile behind and three ahead, i runs from -1 to 3: five columns, the second of them at
  // x 0.
  for (int i = -SkyLayout::kTilesBehind; i <= SkyLayout::kTilesAhead; ++i) {
    const float x = static_cast<float>(i) * art::MapArt::kTileWorldWidth;
    engine::GameObject& back = e.CreateObject("Back" + std::to_string(i), &loop.transform());
    back.transform().SetLocalPosition({x, backBottom, 0.0f});
    Sprite(back, backSprite, "Back");
    engine::GameObject& ground = e.CreateObject("Ground" + std::to_string(i), &loop.transform());
    ground.transform().SetLocalPosition({x, SkyLayout::kGroundTop - groundHeight, 0.0f});
    Sprite(ground, groundSprite, "Ground");
    engine::GameObject& soil = e.CreateObject("Soil" + std::to_string(i), &loop.transform());
    // The same height as the strip's object, its lower edge, so the soil begins where the strip
    // ends. A strip 2 high puts both at -0.53 - 2 = -2.53.
    soil.transform().SetLocalPosition({x, SkyLayout::kGroundTop - groundHeight, 0.0f});
    auto& texture = Sprite(soil, soilSprite, "Ground", -1);
    // Tiled mode repeats the texture over the size set below; one tile width makes neighbouring
    // columns meet edge to edge.
    texture.drawMode = engine::SpriteDrawMode::Tiled;
    texture.color = tint;
    texture.size = {art::MapArt::kTileWorldWidth, soilDepth};
  }
}

}  // namespace

SkyObjects BuildSky(engine::Engine& engine, art::ArtLibrary& art, int map) {
  const std::string prefix = "map" + std::to_string(map) + "/";
  engine::GameObject& sky = engine.CreateObject("Background");
  engine::GameObject& gradient = engine.CreateObject("Gradient", &sky.transform());
  gradient.transform().SetLocalPosition({0.0f, SkyLayout::kSkyCentreY, 0.0f});
  const engine::SpriteRef skySprite = art.Get(prefix + "sky");
  const engine::Vec2 skySize = skySprite->worldSize();
  // Stretches the picture to the fixed sky size whatever its own: one 16 by 32 units is scaled by
  // 80 / 16 = 5 and 64 / 32 = 2.
  gradient.transform().SetLocalScale(
      {SkyLayout::kSkyWidth / skySize.x, SkyLayout::kSkyHeight / skySize.y, 1.0f});
  Sprite(gradient, skySprite, "Sky");

  const bool sun = art::MapTheme::ForMap(map).body == art::SkyBody::Sun;
  engine::GameObject& body = engine.CreateObject(sun ? "Sun" : "Moon", &sky.transform());
  body.transform().SetLocalPosition(SkyLayout::kSkyBody);
  Sprite(body, art.Get(art::MapArt::SkyBodyName(map)), "Sky", 3);
  AddClouds(engine, art, sky, map);

  // A root of its own and not a child of the sky: the sky follows the ball's x, while the loop
  // moves the scenery by this object's position.
  engine::GameObject& loop = engine.CreateObject("LoopControl");
  AddTiles(engine, art, loop, map);
  return {sky, body, loop};
}

}  // namespace inkroll::scenes
