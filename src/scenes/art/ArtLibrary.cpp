#include "scenes/art/ArtLibrary.h"

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/LineArt.h"
#include "scenes/art/MapArt.h"
#include "scenes/art/ObstacleArt.h"
#include "scenes/art/ParticleArt.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/UiArt.h"

namespace inkroll::art {
namespace {

SpriteRecipe MissingRecipe() {
  return {std::string(ArtLibrary::kMissingName), 64, 64, 64.0f, {0.5f, 0.5f}, [](Canvas& c) {
            for (int y = 0; y < 4; ++y) {
              for (int x = 0; x < 4; ++x) {
                const Vec2 centre{x * 16.0f + 8, y * 16.0f + 8};
                c.Fill(Shape::RoundRect(centre, {8, 8}, 0), (x + y) % 2 ? Hex(0xff00ff) : Hex(0x202020));
              }
            }
          }};
}

}  // namespace

ArtLibrary::ArtLibrary() {
  BallArt::Register(catalog_);
  LineArt::Register(catalog_);
  MapArt::Register(catalog_);
  ObstacleArt::Register(catalog_);
  PickupArt::Register(catalog_);
  ParticleArt::Register(catalog_);
  IconArt::Register(catalog_);
  UiArt::Register(catalog_);
  missing_ = Draw(MissingRecipe());
}

engine::SpriteRef ArtLibrary::Draw(const SpriteRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height, recipe.detail);
  recipe.draw(canvas);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = recipe.name;
  sprite->image = std::make_shared<const engine::Image>(canvas.ToImage());
  sprite->pixelsPerUnit = recipe.pixelsPerUnit * recipe.detail;
  sprite->pivot = recipe.pivot;
  return sprite;
}

engine::SpriteRef ArtLibrary::Get(std::string_view name) {
  const std::string key(name);
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
  const SpriteRecipe* recipe = catalog_.Find(name);
  if (!recipe) {
    if (reported_.insert(key).second) {
      engine::Log::Error("ART", "no sprite named \"" + key + "\"; showing the missing-art marker");
    }
    return missing_;
  }
  return cache_.emplace(key, Draw(*recipe)).first->second;
}

std::vector<std::string> ArtLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(catalog_.recipes().size());
  for (const SpriteRecipe& r : catalog_.recipes()) names.push_back(r.name);
  return names;
}

ArtLibrary& InstallArt(engine::Engine& engine) {
  if (ArtLibrary* existing = engine.GetSystem<ArtLibrary>()) return *existing;
  return engine.AddSystem(std::make_unique<ArtLibrary>());
}

}  // namespace inkroll::art
