#pragma once

#include <vector>

#include "platform/engine/core/Template.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/Sprite.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The drawn line's look and feel. The collider is as wide as the stroke the player sees.
struct LineTuning {
  static constexpr float kStrokeWidth = 0.22f;
  static constexpr float kColliderWidth = 0.22f;  // handed to every new line
  static constexpr float kPointsMinDistance = 0.12f;
  // The lowest road presses this far into the ball resting on the grass, so it surely
  // touches it and carries it.
  static constexpr float kPressIntoRestingBall = 0.03f;
};

// The colours of a line skin along the stroke, read off its art: a few keys, each the mean
// of a band of the tileable texture, the bands moving across it from key to key, so the
// line shows the colours of the store's preview.
engine::Gradient LineGradient(const engine::Sprite& skin);

// One drawn-line template per line skin ("Line0" to "Line17"), in the skin's colours. On
// the dark maps (night, moonrise, storm, space) every line gets a pale rim, so the darker
// skins (the default ink above all) read against the night sky.
std::vector<engine::TemplateRef> BuildLineTemplates(art::ArtLibrary& art, int map = 1);
bool IsDarkMap(int map);
// The line skins' pictures, in the same order (the gift prize and the store show them).
std::vector<engine::SpriteRef> LineSkinSprites(art::ArtLibrary& art);

}  // namespace inkroll::scenes
