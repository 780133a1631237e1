/*
 * Sets up the run's particle effects from one shared recipe. BuildBurst returns a system with
 * common defaults that waits to be played, and BuildEffects then overrides what each effect needs
 * and stores it in the manager. A changed default therefore reaches each effect that does not
 * override it.
 */
#include "scenes/prefabs/EffectsPrefab.h"

namespace inkroll::scenes {

engine::ParticleSystem& BuildBurst(engine::Engine& engine, engine::Transform* parent, const char* name,
                                   engine::SpriteRef sprite, int count) {
  auto& ps = engine.CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
  ps.playOnAwake = false;
  ps.looping = false;
  ps.duration = 1.0f;
  // No steady emission: the single burst at time 0 releases all `count` particles at once.
  ps.rateOverTime = 0.0f;
  ps.bursts = {{0.0f, count}};
  ps.shape = engine::ParticleShape::Circle;
  ps.shapeRadius = 0.2f;
  ps.startLifetime = {0.5f, 0.9f};
  ps.startSpeed = {2.0f, 5.0f};
  ps.startSize = {0.15f, 0.35f};
  ps.angularVelocity = {-360.0f, 360.0f};
  ps.drag = 2.0f;
  ps.endSize = 0.2f;
  // Particles stay opaque for 70 % of their life and then fade; one living 0.9 s starts to fade at
  // 0.63 s.
  ps.colorOverLifetime = engine::Gradient({{0.0f, engine::Color::White()},
                                           {0.7f, engine::Color::White()},
                                           {1.0f, engine::Color::White().WithAlpha(0.0f)}});
  ps.sprite = std::move(sprite);
  ps.sortingLayerName = "Effects";
  return ps;
}

EffectsManager& BuildEffects(engine::Engine& engine, art::ArtLibrary& art) {
  engine::GameObject& root = engine.CreateObject("EffectsManager");
  auto& fx = root.AddComponent<EffectsManager>();

  auto& gift = BuildBurst(engine, &root.transform(), "GetGift", art.Get("particle/coin_sparkle"), 24);
  gift.additive = true;
  fx.getGift = &gift;

  auto& death = BuildBurst(engine, &root.transform(), "Death", art.Get("particle/smoke"), 18);
  death.startSize = {0.4f, 0.8f};
  death.endSize = 1.6f;
  death.startSpeed = {1.0f, 3.0f};
  death.gravityModifier = -0.05f;  // the smoke drifts up
  fx.death = &death;

  auto& boom = BuildBurst(engine, &root.transform(), "Boom", art.Get("particle/confetti"), 90);
  // Reverses the shared default so that activation starts the confetti. The object must therefore
  // be left inactive below, or the confetti would play with the scene.
  boom.playOnAwake = true;
  boom.shape = engine::ParticleShape::Box;
  boom.shapeSize = {6.0f, 0.5f};
  // Launched upwards from a wide, flat box, then pulled back down by the gravity set below.
  boom.direction = {0.0f, 1.0f};
  boom.startSpeed = {4.0f, 9.0f};
  boom.startLifetime = {1.5f, 2.5f};
  boom.gravityModifier = 0.6f;
  boom.drag = 0.5f;
  boom.startSize = {0.2f, 0.35f};
  boom.endSize = 1.0f;
  boom.startColor = engine::Color::FromBytes(255, 120, 160);
  boom.startColorAlt = engine::Color::FromBytes(120, 220, 255);
  boom.gameObject().SetActive(false);
  fx.boom = &boom;
  return fx;
}

}  // namespace inkroll::scenes
