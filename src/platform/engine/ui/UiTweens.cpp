#include "platform/engine/ui/UiTweens.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

// One axis of the anchored position; the other follows whatever else moves it meanwhile.
tween::Handle AnchorAxis(RectTransform& rect, float Vec2::*axis, float end, float duration) {
  return tween::Tweens(rect.engine())
      .To<float>(
          rect, [&rect, axis] { return rect.anchoredPosition().*axis; },
          [&rect, axis](float v) {
            Vec2 p = rect.anchoredPosition();
            p.*axis = v;
            rect.SetAnchoredPosition(p);
          },
          end, duration);
}

}  // namespace

tween::Handle DOAnchorPos(RectTransform& rect, Vec2 end, float duration) {
  return tween::Tweens(rect.engine())
      .To<Vec2>(
          rect, [&rect] { return rect.anchoredPosition(); }, [&rect](Vec2 v) { rect.SetAnchoredPosition(v); },
          end, duration);
}

tween::Handle DOAnchorPosX(RectTransform& rect, float end, float duration) {
  return AnchorAxis(rect, &Vec2::x, end, duration);
}

tween::Handle DOAnchorPosY(RectTransform& rect, float end, float duration) {
  return AnchorAxis(rect, &Vec2::y, end, duration);
}

tween::Handle DOFade(CanvasGroup& group, float end, float duration) {
  return tween::Tweens(group.engine())
      .To<float>(
          group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, end, duration);
}

tween::Handle DOFade(Graphic& graphic, float end, float duration) {
  return tween::Tweens(graphic.engine())
      .To<float>(
          graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, end,
          duration);
}

}  // namespace engine
