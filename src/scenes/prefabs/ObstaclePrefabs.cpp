#include "scenes/prefabs/ObstaclePrefabs.h"

#include <cassert>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "world/Obstacle.h"
#include "world/Rotator.h"

namespace inkroll::scenes {
namespace {

constexpr const char* kObstacleSorting = "Props";

// The shared part of every obstacle: layer, picture and the Obstacle behaviour.
void Dress(engine::GameObject& obj, const engine::SpriteRef& sprite, bool isGround) {
  obj.SetLayer(ProjectLayers::kObstacle);
  auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingLayerName = kObstacleSorting;
  obj.AddComponent<Obstacle>().isGround = isGround;
}

engine::TemplateRef RoundKind(std::string name, const engine::SpriteRef& sprite, float radius) {
  return engine::MakeTemplate(std::move(name), [sprite, radius](engine::GameObject& obj) {
    Dress(obj, sprite, false);
    obj.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
  });
}

}  // namespace

std::vector<engine::TemplateRef> ObstacleKinds(art::ArtLibrary& art, int map) {
  assert(map >= 1 && map <= 10 && "ObstacleKinds: maps are numbered 1 to 10");
  const std::string prefix = "map" + std::to_string(map) + "/";
  engine::SpriteRef block = art.Get(prefix + "spikeblock");
  return {
      RoundKind("SpikeBall", art.Get(prefix + "spikeball"), ObstacleShapes::kSpikeBallRadius),
      engine::MakeTemplate("SpikeBlock",
                           [block](engine::GameObject& obj) {
                             Dress(obj, block, false);
                             obj.AddComponent<engine::BoxCollider2D>().SetSize(
                                 ObstacleShapes::kSpikeBlockSize);
                           }),
      RoundKind("Creature", art.Get(prefix + "creature"), ObstacleShapes::kCreatureRadius),
  };
}

namespace {

// A turning obstacle is a kinematic body: turning a body moves its shapes as they are, where
// a collider without a body would have its shapes rebuilt at every step it turns.
void AddTurningBody(engine::GameObject& obj) {
  auto& body = obj.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
}

}  // namespace

engine::TemplateRef RotatingObstacle(art::ArtLibrary& art, int map) {
  assert(map >= 1 && map <= 10 && "RotatingObstacle: maps are numbered 1 to 10");
  if (map % 2 == 1) {
    engine::SpriteRef saw = art.Get("obstacle/saw");
    return engine::MakeTemplate("Saw", [saw](engine::GameObject& obj) {
      Dress(obj, saw, true);
      AddTurningBody(obj);
      obj.AddComponent<engine::CircleCollider2D>().SetRadius(ObstacleShapes::kSawRadius);
      obj.AddComponent<Rotator>().degreesPerSecond = -ObstacleShapes::kRotatingDegreesPerSecond;
    });
  }
  engine::SpriteRef windmill = art.Get("obstacle/windmill");
  return engine::MakeTemplate("Windmill", [windmill](engine::GameObject& obj) {
    Dress(obj, windmill, true);
    const engine::Vec2 blade = ObstacleShapes::kWindmillBlade;
    AddTurningBody(obj);
    obj.AddComponent<engine::BoxCollider2D>().SetSize(blade);
    obj.AddComponent<engine::BoxCollider2D>().SetSize({blade.y, blade.x});
    obj.AddComponent<Rotator>().degreesPerSecond = ObstacleShapes::kRotatingDegreesPerSecond * 0.5f;
  });
}

engine::TemplateRef WarningTip(art::ArtLibrary& art) {
  engine::SpriteRef sprite = art.Get("ui/tip");
  return engine::MakeTemplate("Tips", [sprite](engine::GameObject& obj) {
    engine::RectTransform& rect = engine::RectTransform::Of(obj);
    rect.SetSizeDelta(kWarningTipSize);
    auto& image = obj.AddComponent<engine::UIImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
  });
}

}  // namespace inkroll::scenes
