#pragma once

#include "platform/engine/render/Sprite.h"

namespace app {

// The few pictures the demo scene shows, painted in code: smooth edges from distance
// fields, so they stay crisp at any window size.
class DemoArt {
 public:
  static engine::SpriteRef Sky();       // a tall vertical gradient, stretched over the view
  static engine::SpriteRef Blank();     // one white unit square, for tinted fills
  static engine::SpriteRef Sun();       // a warm disc with a glow
  static engine::SpriteRef Ball();      // the ball: a striped disc with a highlight
  static engine::SpriteRef Ground();    // grass over earth; repeats seamlessly across
  static engine::SpriteRef FarHills();  // pale hills for the distance; repeats across
  static engine::SpriteRef Cloud();
  static engine::SpriteRef Star();  // a five-pointed star (particles, pickups)
  static engine::SpriteRef Coin();
};

}  // namespace app
