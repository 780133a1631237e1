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
#include "world/TurningTip.h"

namespace inkroll::scenes {
namespace {

constexpr const char* kObstacleSorting = "Props";

// The shared part of every obstacle: layer, picture and the Obstacle behaviour.
void Dress(engine::GameObject& obj, const engine::SpriteRef& sprite, bool isGround) {
  // The layer and the Obstacle component are set here, so a new kind that skips Dress would lack
  // both.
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
  // Sprite names carry the map number, so map 7 uses "map7/spikeball", "map7/spikeblock" and
  // "map7/creature"; the art library needs all three for the chosen map.
  const std::string prefix = "map" + std::to_string(map) + "/";
  engine::SpriteRef block = art.Get(prefix + "spikeblock");
  return {
      RoundKind("SpikeBall", art.Get(prefix + "spikeball"), ObstacleShapes::kSpikeBallRadius),
      engine::MakeTemplate("SpikeBlock",
                           [block](engine::GameObject& obj) {
                             // Built by hand because RoundKind fits a circle and this one needs a
                             // box.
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

// A picture at the screen's right edge (a UI image centred in its parent, so its local
// position is measured from the centre of the tips panel): a tip, or the picture that
// announces a turning obstacle, the obstacle's own, small.
engine::TemplateRef EdgePicture(std::string name, const engine::SpriteRef& sprite, engine::Vec2 size) {
  return engine::MakeTemplate(std::move(name), [sprite, size](engine::GameObject& obj) {
    engine::RectTransform& rect = engine::RectTransform::Of(obj);
    rect.SetSizeDelta(size);
    auto& image = obj.AddComponent<engine::UIImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
  });
}

// What every turning obstacle has: the picture, the kinematic body and its warning.
void DressTurning(engine::GameObject& obj, const engine::SpriteRef& sprite,
                  const engine::TemplateRef& tipLook) {
  Dress(obj, sprite, true);
  AddTurningBody(obj);
  obj.AddComponent<TurningTip>().look = tipLook;
}

}  // namespace

engine::TemplateRef RotatingObstacle(art::ArtLibrary& art, int map) {
  assert(map >= 1 && map <= 10 && "RotatingObstacle: maps are numbered 1 to 10");
  if (map % 2 == 1) {
    engine::SpriteRef saw = art.Get("obstacle/saw");
    engine::TemplateRef tipLook = EdgePicture("TurningTips", saw, kTurningTipSize);
    return engine::MakeTemplate("Saw", [saw, tipLook](engine::GameObject& obj) {
      DressTurning(obj, saw, tipLook);
      obj.transform().SetLocalScale({ObstacleShapes::kSawScale, ObstacleShapes::kSawScale, 1.0f});
      obj.AddComponent<engine::CircleCollider2D>().SetRadius(ObstacleShapes::kSawRadius);
      obj.AddComponent<Rotator>().degreesPerSecond = -ObstacleShapes::kRotatingDegreesPerSecond;
    });
  }
  engine::SpriteRef windmill = art.Get("obstacle/windmill");
  engine::TemplateRef tipLook = EdgePicture("TurningTips", windmill, kTurningTipSize);
  return engine::MakeTemplate("Windmill", [windmill, tipLook](engine::GameObject& obj) {
    DressTurning(obj, windmill, tipLook);
    const engine::Vec2 blade = ObstacleShapes::kWindmillBlade;
    obj.AddComponent<engine::BoxCollider2D>().SetSize(blade);
    obj.AddComponent<engine::BoxCollider2D>().SetSize({blade.y, blade.x});
    obj.AddComponent<Rotator>().degreesPerSecond = ObstacleShapes::kRotatingDegreesPerSecond * 0.5f;
  });
}

engine::TemplateRef WarningTip(art::ArtLibrary& art) {
  return EdgePicture("Tips", art.Get("ui/tip"), kWarningTipSize);
}

}  // namespace inkroll::scenes
