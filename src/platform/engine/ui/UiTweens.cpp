/*
 * Builds tweens for a RectTransform's anchored position and for the alpha of a CanvasGroup or
 * Graphic by handing the tween system a getter, a setter, an end value and a duration. The element
 * goes in first as the owner and is also captured by reference in both lambdas, so that binding is
 * what keeps them from touching a destroyed element. When the engine has no tween system, the end
 * value is written on the spot and an empty handle returned.
 */
#include "platform/engine/ui/UiTweens.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

// One axis of the anchored position; the other follows whatever else moves it meanwhile.
// Without a tween system (one logged line) each of these sets its end value at once.
tween::Handle AnchorAxis(RectTransform& rect, float Vec2::*axis, float end, float duration) {
  tween::TweenSystem* tweens = tween::Tweens(rect.engine());
  if (tweens == nullptr) {
    Vec2 p = rect.anchoredPosition();
    p.*axis = end;
    rect.SetAnchoredPosition(p);
    return {};
  }
  return tweens->To<float>(
      rect, [&rect, axis] { return rect.anchoredPosition().*axis; },
      [&rect, axis](float v) {
        // The position is read afresh at each step, so an x and a y tween can share one element:
        // at (10, 40), v = 12 on x writes (12, 40). A position remembered from the start would
        // drag the other axis back.
        Vec2 p = rect.anchoredPosition();
        p.*axis = v;
        rect.SetAnchoredPosition(p);
      },
      end, duration);
}

}  // namespace

tween::Handle DOAnchorPos(RectTransform& rect, Vec2 end, float duration) {
  tween::TweenSystem* tweens = tween::Tweens(rect.engine());
  if (tweens == nullptr) {
    rect.SetAnchoredPosition(end);
    return {};
  }
  // Both components are written at each step, so a move made meanwhile on either axis is
  // overwritten.
  return tweens->To<Vec2>(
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
  tween::TweenSystem* tweens = tween::Tweens(group.engine());
  if (tweens == nullptr) {
    group.alpha = end;
    return {};
  }
  return tweens->To<float>(
      group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, end, duration);
}

tween::Handle DOFade(Graphic& graphic, float end, float duration) {
  tween::TweenSystem* tweens = tween::Tweens(graphic.engine());
  if (tweens == nullptr) {
    graphic.color.a = end;
    return {};
  }
  return tweens->To<float>(
      graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; }, end,
      duration);
}

}  // namespace engine
