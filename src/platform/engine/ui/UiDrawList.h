#pragma once

#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class Engine;
class Graphic;

// One graphic to draw, with what its ancestors add: a tint (fading groups' alpha, a
// button's pressed or disabled colour), a button's press scale about a screen point, and
// whether presses can land on it.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  Color tint = Color::White();
  float feedbackScale = 1.0f;
  Vec2 feedbackCentre{};  // screen pixels
  bool raycastable = false;
};

// Every visible graphic of every root canvas, back to front: canvases by sortingOrder
// (then creation order), within a canvas parents before children and siblings in order.
// Rebuilt for each use; holds raw pointers only until the frame moves on.
class UiDrawList {
 public:
  void Rebuild(Engine& engine);
  const std::vector<UiDrawItem>& items() const { return items_; }

  // The topmost raycastable graphic containing the screen point; nullptr when none.
  Graphic* Raycast(Vec2 screenPixels) const;

 private:
  struct State {
    Color tint = Color::White();
    float feedbackScale = 1.0f;
    Vec2 feedbackCentre{};
    bool blocksRaycasts = true;
  };
  void Visit(class Transform& node, State state);

  std::vector<UiDrawItem> items_;
};

}  // namespace engine
