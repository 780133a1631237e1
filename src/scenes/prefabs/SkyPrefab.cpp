/*
 * Builds a map's backdrop as two separate trees. "Background" holds the sky gradient, the sun or
 * moon, and the clouds or stars; "LoopControl" holds the repeated scenery, ground and soil tiles.
 * Keeping them apart lets the tiles move without dragging the sky along. The map number picks the
 * sprites by name prefix and also selects the special skies, and BuildSky returns both roots and
 * the sky body to its caller.
 */
#include "scenes/prefabs/SkyPrefab.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/SpriteRenderer.h"
#include "scenes/art/MapArt.h"
#include "scenes/art/MapTheme.h"

namespace inkroll::scenes {
namespace {

// Objects on one sorting layer are told apart by the order. On "Sky" the gradient is 0, stars 1,
// clouds and the planet 2, and the sun or moon 3, so the body is drawn in front of the clouds.
engine::SpriteRenderer& Sprite(engine::GameObject& obj, engine::SpriteRef sprite, const char* layer,
                               int order = 0) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

void AddClouds(engine::Engine& e, art::ArtLibrary& art, engine::GameObject& sky, int map) {
  const bool storm = map == 9;
  const bool space = map == 10;
  // Map 10 gets stars and a planet in place of clouds, hence the early return.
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
    // A storm repeats one picture at all three spots; the other maps use "decor/cloud0" to
    // "decor/cloud2".
    auto& r =
        Sprite(cloud, art.Get(storm ? std::string("decor/storm_cloud") : "decor/cloud" + std::to_string(i)),
               "Sky", 2);
    if (map == 2 || map == 7) r.color = engine::Color{0.55f, 0.6f, 0.8f, 0.6f};  // night clouds
  }
}

// The soil under the ground strip: one row as wide as the strip, of the average colour of
// the strip's bottom row, its pivot at its top left. The ball's floor is near the top of the
// view, so the soil must continue far below the strip.
engine::SpriteRef SoilBelow(const engine::Sprite& ground) {
  auto soil = std::make_shared<engine::Sprite>();
  soil->name = ground.name + "/soil";
  soil->pixelsPerUnit = ground.pixelsPerUnit;
  soil->pivot = {0.0f, 1.0f};
  // Without pixels there is no colour to average. The sprite returned has no image, but its scale
  // and pivot are already set, so AddTiles can use it as usual.
  if (!ground.image || ground.image->empty()) return soil;
  const engine::Image& from = *ground.image;
  // Byte offset of the last row at four bytes a pixel: an image 4 wide and 3 high gives 2 * 4 * 4
  // = 32. The cast comes first so that the whole product is computed as std::size_t.
  const std::size_t last = static_cast<std::size_t>(from.height - 1) * from.width * 4;
  std::uint64_t sum[3] = {0, 0, 0};
  for (int x = 0; x < from.width; ++x) {
    for (int c = 0; c < 3; ++c) sum[c] += from.rgba[last + static_cast<std::size_t>(x) * 4 + c];
  }
  auto row = std::make_shared<engine::Image>(from.width, 1);
  for (int x = 0; x < from.width; ++x) {
    for (int c = 0; c < 3; ++c)
      row->rgba[static_cast<std::size_t>(x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / from.width);
    // The soil is fully opaque whatever the strip's own alpha, and the average above also ignores
    // alpha.
    row->rgba[static_cast<std::size_t>(x) * 4 + 3] = 255;
  }
  soil->image = std::move(row);
  return soil;
}

void AddTiles(engine::Engine& e, art::ArtLibrary& art, engine::GameObject& loop, int map) {
  const std::string prefix = "map" + std::to_string(map) + "/";
  const engine::SpriteRef backSprite = art.Get(prefix + "back");
  const engine::SpriteRef groundSprite = art.Get(prefix + "ground");
  const float groundHeight = groundSprite->worldSize().y;
  const engine::SpriteRef soilSprite = SoilBelow(*groundSprite);
  // One pixel row is 1 / pixelsPerUnit units high, so this factor stretches it to exactly
  // kSoilDepth. At 100 pixels per unit, 0.01 * (kSoilDepth * 100) gives kSoilDepth.
  const float soilScale = SkyLayout::kSoilDepth * soilSprite->pixelsPerUnit;
  // The scenery starts halfway down the ground strip, so the strip's open top (grass, snow,
  // flowers) shows hills through it and never the sky.
  const float backBottom = SkyLayout::kGroundTop - groundHeight * 0.5f;
  // Both ends are included, so there are kTilesBehind + kTilesAhead + 1 columns, with column 0 at
  // x = 0 and negative numbers to its left.
  for (int i = -SkyLayout::kTilesBehind; i <= SkyLayout::kTilesAhead; ++i) {
    const float x = static_cast<float>(i) * art::MapArt::kTileWorldWidth;
    engine::GameObject& back = e.CreateObject("Back" + std::to_string(i), &loop.transform());
    back.transform().SetLocalPosition({x, backBottom, 0.0f});
    Sprite(back, backSprite, "Back");
    engine::GameObject& ground = e.CreateObject("Ground" + std::to_string(i), &loop.transform());
    ground.transform().SetLocalPosition({x, SkyLayout::kGroundTop - groundHeight, 0.0f});
    Sprite(ground, groundSprite, "Ground");
    engine::GameObject& soil = e.CreateObject("Soil" + std::to_string(i), &loop.transform());
    // The same height as the ground tile, yet the two do not overlap: the soil's pivot is at its
    // top, so it hangs down from the line where the strip ends.
    soil.transform().SetLocalPosition({x, SkyLayout::kGroundTop - groundHeight, 0.0f});
    soil.transform().SetLocalScale({1.0f, soilScale, 1.0f});
    Sprite(soil, soilSprite, "Ground");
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
  // Dividing the wanted size by the sprite's own size makes the gradient cover kSkyWidth by
  // kSkyHeight whatever the picture's resolution; a sprite 4 units wide is scaled by kSkyWidth /
  // 4.
  gradient.transform().SetLocalScale(
      {SkyLayout::kSkyWidth / skySize.x, SkyLayout::kSkyHeight / skySize.y, 1.0f});
  Sprite(gradient, skySprite, "Sky");

  const bool sun = art::MapTheme::ForMap(map).body == art::SkyBody::Sun;
  engine::GameObject& body = engine.CreateObject(sun ? "Sun" : "Moon", &sky.transform());
  body.transform().SetLocalPosition(SkyLayout::kSkyBody);
  Sprite(body, art.Get(art::MapArt::SkyBodyName(map)), "Sky", 3);
  AddClouds(engine, art, sky, map);

  engine::GameObject& loop = engine.CreateObject("LoopControl");
  AddTiles(engine, art, loop, map);
  return {sky, body, loop};
}

}  // namespace inkroll::scenes
