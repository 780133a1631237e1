/*
 * Fits a root canvas to the screen: reference height fixed, width from the screen's shape, scale
 * from its height. Both static helpers and Fit pass the screen through Usable, so the divisions
 * never meet a zero height.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {

// A screen with no area (a minimised window) keeps the reference shape.
Screen Usable(const Screen& s) {
  if (s.width <= 0 || s.height <= 0) {
    return {static_cast<int>(Canvas::kReferenceResolution.x),
            static_cast<int>(Canvas::kReferenceResolution.y)};
  }
  return s;
}

}  // namespace

Vec2 Canvas::SizeFor(const Screen& screen) {
  const Screen s = Usable(screen);
  const float h = kReferenceResolution.y;
  return {h * static_cast<float>(s.width) / static_cast<float>(s.height), h};
}

float Canvas::ScaleFor(const Screen& screen) {
  return static_cast<float>(Usable(screen).height) / kReferenceResolution.y;
}

Vec2 Canvas::size() const {
  return SizeFor(engine().screen());
}

float Canvas::scaleFactor() const {
  return ScaleFor(engine().screen());
}

void Canvas::Awake() {
  Fit();
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void Canvas::Fit() {
  if (!isRootCanvas()) return;
  const Screen s = Usable(engine().screen());
  const float k = ScaleFor(s);
  RectTransform& rt = RectTransform::Of(gameObject());
  Transform& t = transform();
  // The origin goes to the screen centre: at 1080 x 2340 that is (540, 1170), with a scale of 2340
  // / 1920 = 1.21875.
  const Vec3 centre{static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.5f,
                    t.localPosition().z};
  // Only differing values are written, so a canvas that already fits skips these setters.
  if (t.localPosition() != centre) t.SetLocalPosition(centre);
  if (t.localScale() != Vec3{k, k, 1.0f}) t.SetLocalScale({k, k, 1.0f});
  if (t.localRotation() != 0.0f) t.SetLocalRotation(0.0f);
  if (rt.sizeDelta() != size()) rt.SetSizeDelta(size());
  // Takes the position set above into the anchored position, even when the size did not change.
  rt.Refresh();
}

}  // namespace engine
