#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "run/PlayerControl.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The ball's physical set-up, tuned so that level 1 (a 50-unit track pushed with 4) takes
// a player 10 to 20 seconds and the later maps, pushed harder, run faster: on a gentle line
// the push and the drag settle near speed ÷ (mass × drag) units a second.
struct BallTuning {
  static constexpr float kRadius = 0.32f;  // the skin art's size
  // The ball's body: it waits without gravity or physics until the run starts, never sleeps,
  // and does not turn by itself (the ball controller spins it).
  static constexpr engine::Rigidbody2DDefinition kBody{.mass = 1.0f,
                                                       .linearDrag = 0.8f,
                                                       .angularDrag = 0.05f,
                                                       .freezeRotation = true,
                                                       .gravityScale = 0.0f,
                                                       .simulated = false,
                                                       .sleepingAllowed = false,
                                                       .material = {.friction = 0.3f, .bounciness = 0.0f}};
  static constexpr float kMagnetRadius = 0.9f;  // before the magnet upgrade
  static constexpr engine::Vec3 kStart{2.0f, 3.0f, 0.0f};
};

struct BallObjects {
  engine::GameObject& ball;  // "Player", tagged "Player"
  PlayerControl& control;
  engine::GameObject& magnet;  // child "Magnet" with the pickup circle (ballCol)
};

// The ball: body, collider, skin, trails (child "Ball", one trail per five skins), shield
// ("Protect") and magnet circle. `background` is the sky that follows the ball's x.
BallObjects BuildBall(engine::Engine& engine, art::ArtLibrary& art, engine::Transform& background);

}  // namespace inkroll::scenes
