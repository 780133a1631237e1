#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/UiMesh.h"

namespace engine {

class RectTransform;
class UiSystem;

// Something a canvas draws in its element's rectangle: an image or a text. Graphics draw
// in hierarchy order (parents before children, siblings in order), so later ones cover
// earlier ones, and the topmost graphic under the pointer with raycastTarget set is the one
// a press lands on (it blocks whatever lies beneath).
class Graphic : public Component {
 public:
  Color color = Color::White();  // tint and alpha
  bool raycastTarget = true;

  RectTransform& rectTransform() const;

  // Builds the graphic's triangles in its local space for a canvas drawn at
  // `pixelsPerUnit` screen pixels per canvas unit. Never changes game state (a text may
  // fill its picture cache).
  virtual void Populate(UiMesh& mesh, UiSystem& ui, float pixelsPerUnit) = 0;

 protected:
  // Gives the object a rectangle if it has none, so drawing never has to add one.
  void Awake() override;
};

}  // namespace engine
