/*
 * Builds the templates for the gift and the companion, and adds the magnet behaviour to an object
 * that already exists. Each template looks its sprites up once, when it is created, and its
 * builder keeps those references, so building a pickup does not go back to the art library.
 */
#include "scenes/prefabs/PickupPrefabs.h"

#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "world/Friend.h"
#include "world/Gift.h"
#include "world/Magnetic.h"

namespace inkroll::scenes {
namespace {

// Sets up what both props share. The layer decides which colliders can meet the prop, and making
// the circle a trigger lets the ball pass through it instead of bouncing off.
engine::SpriteRenderer& Pickup(engine::GameObject& obj, const engine::SpriteRef& sprite, float radius) {
  obj.SetTag("Props");
  obj.SetLayer(ProjectLayers::kPickup);
  auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingLayerName = "Props";
  auto& trigger = obj.AddComponent<engine::CircleCollider2D>();
  trigger.SetRadius(radius);
  trigger.SetIsTrigger(true);
  return renderer;
}

}  // namespace

engine::TemplateRef GiftTemplate(art::ArtLibrary& art) {
  engine::SpriteRef box = art.Get("pickup/gift");
  return engine::MakeTemplate("Gift", [box](engine::GameObject& obj) {
    Pickup(obj, box, PickupShapes::kGiftRadius);
    obj.AddComponent<Gift>();
  });
}

engine::TemplateRef CompanionTemplate(art::ArtLibrary& art) {
  engine::SpriteRef wait = art.Get("companion/wait");
  engine::SpriteRef fly = art.Get("companion/fly");
  return engine::MakeTemplate("Friend", [wait, fly](engine::GameObject& obj) {
    engine::SpriteRenderer& renderer = Pickup(obj, wait, PickupShapes::kCompanionRadius);
    auto& companion = obj.AddComponent<Friend>();
    companion.offset = PickupShapes::kCompanionOffset;
    companion.gift = wait;
    companion.fly = fly;
    // Points at the renderer on this same object, which starts out showing the waiting picture.
    companion.spriteRenderer = &renderer;
  });
}

void AddMagnet(engine::GameObject& magnet) {
  magnet.AddComponent<Magnetic>();
}

}  // namespace inkroll::scenes
