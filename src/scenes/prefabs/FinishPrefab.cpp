/*
 * Builds the finish as a trigger object with a pole and a flag as its children, and gives the
 * flag's transform to the End component. The finish is created at x 0, so its place along the
 * track is not decided here.
 */
#include "scenes/prefabs/FinishPrefab.h"

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "scenes/prefabs/ProjectLayers.h"

namespace inkroll::scenes {

End& BuildFinish(engine::Engine& engine, art::ArtLibrary& art) {
  engine::GameObject& finish = engine.CreateObject("End");
  finish.SetTag("End");
  finish.SetLayer(ProjectLayers::kPickup);
  finish.transform().SetPosition({0.0f, FinishLayout::kGroundY, 0.0f});
  auto& trigger = finish.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize({FinishLayout::kTriggerWidth, FinishLayout::kTriggerHeight});
  // A trigger lets the ball roll through the finish instead of stopping against it.
  trigger.SetIsTrigger(true);

  engine::GameObject& pole = engine.CreateObject("Pole", &finish.transform());
  // Stretched so the cloth can slide to any height the ball reaches.
  pole.transform().SetLocalScale({1.0f, FinishLayout::kPoleStretch, 1.0f});
  auto& poleSprite = pole.AddComponent<engine::SpriteRenderer>();
  poleSprite.sprite = art.Get("finish/pole");
  poleSprite.sortingLayerName = "Props";

  // The flag is the pole's sibling, not its child; under the pole it would inherit the vertical
  // stretch.
  engine::GameObject& flag = engine.CreateObject("Flag", &finish.transform());
  // The finish still stands at x 0 here, so this x is also the cloth's offset from the pole.
  flag.transform().SetPosition({FinishLayout::kClothOffsetX, FinishLayout::kFlagStartY, 0.0f});
  auto& flagSprite = flag.AddComponent<engine::SpriteRenderer>();
  flagSprite.sprite = art.Get("finish/cloth");
  flagSprite.sortingLayerName = "Props";
  flagSprite.sortingOrder = 1;

  auto& end = finish.AddComponent<End>();
  end.flag = &flag.transform();
  return end;
}

}  // namespace inkroll::scenes
