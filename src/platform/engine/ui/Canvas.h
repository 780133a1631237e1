#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

// The root of a screen-space UI. The canvas scales with the screen, matched on height to a
// 1080 x 1920 reference: it is always 1920 units high and 1920 x width / height wide (1080
// on a 9:16 screen, about 886 on 1080 x 2340), and one canvas unit is height / 1920 screen
// pixels. The canvas object's transform maps canvas units onto screen pixels (origin bottom
// left), so every UI element's world position is a screen position.
//
// Canvases draw in ascending sortingOrder (then creation order), over the world. A Canvas
// below another canvas draws as part of it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

  // The canvas size in canvas units for a screen.
  static Vec2 SizeFor(const Screen& screen);
  // Screen pixels per canvas unit.
  static float ScaleFor(const Screen& screen);

  int sortingOrder = 0;

  // False for a canvas nested in another, which lays out like any other element.
  bool isRootCanvas() const;
  Vec2 size() const;
  float scaleFactor() const;
  // Matches the canvas to the current screen; the UI system calls it every frame.
  void Fit();

 protected:
  void Awake() override;
};

}  // namespace engine
