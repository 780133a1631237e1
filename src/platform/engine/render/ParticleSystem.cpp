/*
 * Spawns, moves and draws short-lived particles. Update passes the frame's time step to Simulate,
 * which has RunEmission spawn what falls due, then ages and moves the whole list and erases what
 * has expired; Draw gathers the visible rest into one batch of geometry. Stopping ends emission
 * only: stopped_ is set at once, while playing_ stays up until the last particle is gone. The
 * order of the list is the order of spawning, which the limit on particles relies on.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/StrokeBuilder.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleSystem::SetMaxParticles(int count) {
  maxParticles_ = std::max(count, 0);
  // New particles are appended, so the front of the list holds the oldest, and those go first when
  // the limit shrinks.
  if (particleCount() > maxParticles_)
    particles_.erase(particles_.begin(), particles_.begin() + (particleCount() - maxParticles_));
}

void ParticleSystem::Play() {
  if (isEmitting()) return;
  playing_ = true;
  stopped_ = false;
  playTime_ = 0.0f;
  emitCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  stopped_ = true;
  if (clear) Clear();
  // With particles still alive, playing_ is left for Simulate to lower once the last one expires.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  // Each activation plays afresh, as a new burst would.
  Clear();
  playing_ = false;
  Play();
}

void ParticleSystem::OnWorldShift(Vec3 delta) {
  if (simulationSpace != ParticleSpace::World) return;
  for (Particle& p : particles_) p.position += delta.xy();
}

void ParticleSystem::Update() {
  Simulate(engine().time().deltaTime());
}

void ParticleSystem::SpawnOne() {
  // At the limit a new particle is dropped; no living one makes way for it.
  if (particleCount() >= maxParticles_) return;
  Random& random = engine().random();
  Vec2 local;
  Vec2 heading = direction.Normalized();
  if (heading.SqrLength() == 0.0f) heading = {0.0f, 1.0f};
  switch (shape) {
    case ParticleShape::Circle: {
      local = random.InsideUnitCircle() * shapeRadius;
      const Vec2 out = local.Normalized();
      // A point exactly at the centre has no outward direction, so it gets a random one.
      heading = out.SqrLength() > 0.0f ? out : Rotate({1.0f, 0.0f}, random.Range(0.0f, 360.0f));
      break;
    }
    case ParticleShape::Cone:
      heading = Rotate(heading, random.Range(-shapeAngle, shapeAngle));
      break;
    case ParticleShape::Box:
      local = {random.Range(-0.5f, 0.5f) * shapeSize.x, random.Range(-0.5f, 0.5f) * shapeSize.y};
      break;
  }
  Particle p;
  const float speed = random.Range(startSpeed.min, startSpeed.max);
  // In world space the object's transform is applied once, here, so later moves of the object
  // leave the particle behind; a local one is transformed at each Draw.
  if (simulationSpace == ParticleSpace::World) {
    p.position = transform().TransformPoint(local);
    p.velocity = transform().TransformDirection(heading) * speed;
  } else {
    p.position = local;
    p.velocity = heading * speed;
  }
  // The lower bound keeps the division by lifetime in Draw away from zero.
  p.lifetime = std::max(random.Range(startLifetime.min, startLifetime.max), 1e-3f);
  p.size = random.Range(startSize.min, startSize.max);
  p.rotation = random.Range(startRotation.min, startRotation.max);
  p.angularVelocity = random.Range(angularVelocity.min, angularVelocity.max);
  p.color = Color::Lerp(startColor, startColorAlt, random.Value());
  particles_.push_back(p);
}

void ParticleSystem::RunEmission(float from, float to) {
  // Fractions of a particle carry over between steps: at 10 a second and steps of 0.016 s each
  // adds 0.16, so the seventh reaches 1.12, spawns one and keeps 0.12.
  emitCarry_ += std::max(rateOverTime, 0.0f) * (to - from);
  const int steady = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(steady);
  Emit(steady);
  const float cycle = std::max(duration, 1e-3f);
  const int firstCycle = looping ? static_cast<int>(from / cycle) : 0;
  const int lastCycle = looping ? static_cast<int>(to / cycle) : 0;
  for (int k = firstCycle; k <= lastCycle; ++k) {
    for (const ParticleBurst& burst : bursts) {
      const float at = static_cast<float>(k) * cycle + burst.time;
      // The start counts and the end does not, so a burst on the border of two steps fires once,
      // in the later one.
      if (at >= from && at < to) Emit(burst.count);
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  if (isEmitting()) {
    float end = playTime_ + dt;
    if (!looping && end >= duration) {
      // Emission is cut at the duration: from 0.99 with a step of 0.05 and a duration of 1, only
      // 0.01 s emits. The max keeps time from running backwards if the duration was shortened
      // meanwhile.
      end = std::max(duration, playTime_);
      stopped_ = true;
    }
    // Bursts due at the very end of a one-shot cycle still fire.
    RunEmission(playTime_, stopped_ ? end + 1e-4f : end);
    playTime_ = end;
  }
  const Vec2 pull{0.0f, -kGravity * gravityModifier * dt};
  // Clamped at 0, so strong drag or a long step halts a particle instead of reversing it.
  const float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + pull) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (stopped_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(WorldCanvas& canvas) {
  if (particles_.empty()) return;
  // Without a sprite, particles are soft round dots.
  const Image& picture = sprite && sprite->image ? *sprite->image : canvas.dot();
  SDL_Texture* texture = canvas.context().textures.Get(picture);
  if (texture == nullptr) return;
  const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  StrokeBuilder builder(canvas.scratchVertices(), canvas.scratchIndices());
  const float ppu = canvas.pixelsPerUnit();
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    // Size runs linearly from p.size to p.size * endSize: 2 with endSize 0.5 is 1.5 at half its
    // life.
    const float size = p.size * (1.0f + (endSize - 1.0f) * t);
    const Color color = Multiply(p.color, colorOverLifetime.Evaluate(t));
    if (size <= 0.0f || color.a <= 0.0f) continue;
    const Vec2 at =
        simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
    if (!canvas.Visible(at, size * std::max(aspect, 1.0f))) continue;
    const SDL_FPoint px = canvas.ToPixels(at);
    if (texture != nullptr) {
      builder.AddQuad({px.x, px.y}, {size * aspect * 0.5f * ppu, size * 0.5f * ppu}, -p.rotation * kDegToRad,
                      color);
    } else {
      builder.AddDisc({px.x, px.y}, size * 0.5f * ppu, color);
    }
  }
  canvas.FlushGeometry(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

}  // namespace engine
