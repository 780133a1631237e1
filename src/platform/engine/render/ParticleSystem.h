#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// A value picked uniformly between min and max for every new particle.
struct RandomRange {
  float min = 0.0f;
  float max = 0.0f;
  constexpr RandomRange() = default;
  constexpr RandomRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a range
  constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShape {
  Circle,  // from a random point inside `shapeRadius`, moving outwards
  Cone,    // from the centre, within `shapeAngle` degrees either side of `direction`
  Box,     // from a random point of a `shapeSize` box, moving along `direction`
};

enum class ParticleSpace {
  World,  // particles stay where they were emitted when the object moves
  Local,  // particles move with the object
};

// A burst of `count` particles `time` seconds after Play (again every cycle when looping).
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
};

// Emits, moves and draws small sprites (a soft round dot when no sprite is set). Bursts
// and a steady rate, gravity, size and colour over each particle's life. All randomness
// comes from engine.random(), so a seeded run plays the same every time. Simulates in
// Update (scaled time). Playback starts when the object is activated if playOnAwake.
class ParticleSystem : public Renderer {
 public:
  // --- main ---
  float duration = 5.0f;  // one cycle, seconds
  bool looping = true;
  bool playOnAwake = true;
  RandomRange startLifetime{5.0f};
  RandomRange startSpeed{5.0f};
  RandomRange startSize{1.0f};
  RandomRange startRotation{0.0f};    // degrees
  RandomRange angularVelocity{0.0f};  // degrees per second
  Color startColor = Color::White();
  Color startColorAlt = Color::White();  // each particle picks a colour between the two
  float gravityModifier = 0.0f;          // times 9.81 units per second squared, downwards
  float drag = 0.0f;                     // share of the speed lost per second
  ParticleSpace simulationSpace = ParticleSpace::World;
  // --- emission ---
  float rateOverTime = 10.0f;  // particles per second while playing
  std::vector<ParticleBurst> bursts;
  // --- shape ---
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1.0f;
  float shapeAngle = 25.0f;
  Vec2 shapeSize{1.0f, 1.0f};
  Vec2 direction{0.0f, 1.0f};
  // --- over lifetime ---
  float endSize = 1.0f;        // size multiplier at the end of life (1 at birth)
  Gradient colorOverLifetime;  // multiplies the start colour
  // --- look ---
  SpriteRef sprite;
  bool additive = false;  // glows add light instead of covering

  int maxParticles() const { return maxParticles_; }
  // Lowering it while running removes the oldest particles beyond the new count at once.
  void SetMaxParticles(int count);

  void Play();
  // Stops emitting; live particles finish their lives unless clear.
  void Stop(bool clear = false);
  void Clear();
  // Emits count particles at once (played or not).
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && !stopped_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Advances the simulation by dt seconds (the engine does this every Update).
  void Simulate(float dt);

  void Draw(WorldCanvas& canvas) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnWorldShift(Vec3 delta) override;

 private:
  struct Particle {
    Vec2 position;  // world, or local to the object in Local space
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    Color color;
  };
  void SpawnOne();
  void RunEmission(float from, float to);

  std::vector<Particle> particles_;
  int maxParticles_ = 1000;
  bool playing_ = false;
  bool stopped_ = false;
  float playTime_ = 0.0f;
  float emitCarry_ = 0.0f;
};

}  // namespace engine
