#pragma once

#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Insets of a nine-sliced sprite, in sprite pixels: the corners keep their size, the edges
// stretch along one axis and the middle along both.
struct SliceBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// A picture filling its rectangle: a sprite tinted by the colour, or, with no sprite set, a
// plain rounded rectangle in the colour (corners of cornerRadius canvas units; 0 for
// square corners). Named UIImage because engine::Image is the pixel buffer type.
//
// Filled images show only fillAmount (0..1) of themselves: from the left (Horizontal; from
// the right in a mirrored, right-to-left layout), from the bottom (Vertical), or clockwise
// from the top (Radial360, a clock's way in every language).
class UIImage : public Graphic {
 public:
  static constexpr float kDefaultCornerRadius = 24.0f;

  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  SliceBorder sliceBorder;               // Sliced, and the slices of a Filled sprite
  float pixelsPerUnitMultiplier = 1.0f;  // sprite pixels per canvas unit, for the slices
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool preserveAspect = false;  // Simple sprites: fit inside the rectangle, centred
  float cornerRadius = kDefaultCornerRadius;

  // Sizes the rectangle to the sprite's pixels (at pixelsPerUnitMultiplier).
  void SetNativeSize();

  void Populate(UiMesh& mesh, UiSystem& ui, float pixelsPerUnit) override;

 private:
  void AddRadial(UiMesh& mesh, Vec2 min, Vec2 max, float amount, Color tint) const;
};

}  // namespace engine
