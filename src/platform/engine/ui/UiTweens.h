#pragma once

#include "platform/engine/core/Vec2.h"
#include "platform/tween/Handle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of UI elements, run by the engine's tween system and bound to the component they
// change (they stop quietly when it is destroyed). Each starts from the element's value
// once its delay has passed. Anchored positions are in canvas units.

tween::Handle DOAnchorPos(RectTransform& rect, Vec2 end, float duration);
tween::Handle DOAnchorPosX(RectTransform& rect, float end, float duration);
tween::Handle DOAnchorPosY(RectTransform& rect, float end, float duration);
// The whole group's alpha (panel fades).
tween::Handle DOFade(CanvasGroup& group, float end, float duration);
// One graphic's colour alpha.
tween::Handle DOFade(Graphic& graphic, float end, float duration);

}  // namespace engine
