/*
 * Flattens the canvas hierarchy into one list that serves both drawing and hit testing. Rebuild
 * sorts the root canvases and walks each with Visit, which passes tint, press scale and raycast
 * blocking down by value, so a node's changes reach its descendants but not its siblings. Raycast
 * then reads that list backwards, so it reflects the last Rebuild.
 */
#include "platform/engine/ui/UiDrawList.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void UiDrawList::Rebuild(Engine& engine) {
  items_.clear();
  std::vector<Canvas*> roots;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  }
  // A stable sort keeps canvases with equal sortingOrder in the order they were found.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) {
    RectTransform::Of(c->gameObject()).Refresh();
    Visit(c->transform(), State{});
  }
}

void UiDrawList::Visit(Transform& node, State state) {
  GameObject& object = node.gameObject();
  if (!object.activeInHierarchy() || object.isDestroying()) return;
  if (auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->isActiveAndEnabled()) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    state.tint.a *= std::clamp(group->alpha, 0.0f, 1.0f);
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  if (auto* button = object.GetComponent<Button>(); button != nullptr && button->isActiveAndEnabled()) {
    // The disabled look wins over the pressed one.
    if (!button->IsInteractable()) {
      state.tint = Multiply(state.tint, button->disabledColor);
    } else if (button->isPressed()) {
      state.tint = Multiply(state.tint, button->pressedColor);
      const auto& rt = RectTransform::Of(object);
      const auto corners = rt.ScreenCorners();
      state.feedbackCentre = (corners[0] + corners[2]) * 0.5f;
      // Scale and centre replace an outer button's values, whereas tints combine.
      state.feedbackScale = button->pressedScale;
    }
  }
  bool refreshed = false;
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
    // Graphics on one object share its rectangle, so one refresh is enough.
    if (!refreshed) {
      graphic->rectTransform().Refresh();
      refreshed = true;
    }
    items_.push_back({graphic, state.tint, state.feedbackScale, state.feedbackCentre,
                      graphic->raycastTarget && state.blocksRaycasts});
  }
  for (Transform* child : node.children()) Visit(*child, state);
}

Graphic* UiDrawList::Raycast(Vec2 p) const {
  // The last item is drawn on top, so the first match from the end wins. Tint is not consulted, so
  // a fully faded graphic can still be hit.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->raycastable && it->graphic->rectTransform().ContainsScreenPoint(p)) return it->graphic;
  }
  return nullptr;
}

}  // namespace engine
