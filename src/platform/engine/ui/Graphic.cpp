/*
 * Makes sure a graphic's object carries a RectTransform, added at Awake or when first asked for.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

}  // namespace engine
