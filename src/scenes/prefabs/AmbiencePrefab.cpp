/*
 * Gives a map its moving scenery: a component that animates the sun or moon, falling weather or
 * drifting particles, chosen by the map's MapLook. BuildAmbience creates one holder object, adds
 * the matching EnvMap component and connects it to the sky body, lights and particle systems made
 * by the helpers here. The particle systems are children of the camera, so their emitters travel
 * with the view.
 */
#include "scenes/prefabs/AmbiencePrefab.h"

#include <string>

#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/ParticleSystem.h"
#include "scenes/prefabs/MapLook.h"
#include "world/EnvMap10.h"
#include "world/EnvMap2.h"
#include "world/EnvMap3.h"
#include "world/EnvMap5.h"
#include "world/EnvMap7.h"
#include "world/EnvMap9.h"

namespace inkroll::scenes {
namespace {

using engine::Color;

constexpr float kMoonriseStartY = -2.0f;

// Steady emission over the whole view from above it, in world space, so it falls past the
// camera as the camera moves.
engine::ParticleSystem& Weather(engine::Engine& e, engine::Camera& camera, const char* name,
                                engine::SpriteRef sprite) {
  engine::GameObject& obj = e.CreateObject(name, &camera.transform());
  // The emitter sits 12 units above the camera and 2 to the right. Drops slant left by 0.15 per
  // unit of fall, about 1.8 units by the time they reach the camera's height, which roughly
  // cancels that offset.
  obj.transform().SetLocalPosition({2.0f, 12.0f, 10.0f});
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.shape = engine::ParticleShape::Box;
  ps.shapeSize = {28.0f, 0.5f};
  ps.direction = {-0.15f, -1.0f};
  ps.startLifetime = {2.5f, 3.5f};
  ps.startSpeed = {8.0f, 11.0f};
  ps.startSize = {0.12f, 0.2f};
  ps.rateOverTime = 90.0f;
  // At 90 particles a second and a mean life of 3 seconds about 270 would be alive at once, so
  // this cap already limits the density. Raising the rate alone adds hardly anything.
  ps.SetMaxParticles(260);
  ps.sprite = std::move(sprite);
  ps.sortingLayerName = "Effects";
  return ps;
}

// Starts from the rain emitter and overrides what differs, so the box, its position and any later
// change to Weather's other settings carry over. Slow speeds and long lives turn the fall into a
// drift.
engine::ParticleSystem& Parachutes(engine::Engine& e, art::ArtLibrary& art, engine::Camera& camera) {
  engine::ParticleSystem& ps = Weather(e, camera, "Parachutes", art.Get("particle/parachute"));
  ps.direction = {0.2f, -1.0f};
  ps.startSpeed = {0.8f, 1.4f};
  ps.startLifetime = {12.0f, 16.0f};
  ps.startSize = {0.9f, 1.3f};
  // 1.2 a second over at most 16 seconds keeps about 19 alive, well under the cap of 30.
  ps.rateOverTime = 1.2f;
  ps.SetMaxParticles(30);
  ps.sortingLayerName = "Sky";
  ps.sortingOrder = 4;
  // Created inactive; EnvMap9 holds the pointer to it.
  ps.gameObject().SetActive(false);
  return ps;
}

// Drifting motes around the view for the space map, one look per set.
engine::GameObject& ParticleSet(engine::Engine& e, engine::Camera& camera, int index,
                                engine::SpriteRef sprite, Color a, Color b) {
  engine::GameObject& obj = e.CreateObject("ParticleSet" + std::to_string(index), &camera.transform());
  obj.transform().SetLocalPosition({0.0f, 0.0f, 10.0f});
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.shape = engine::ParticleShape::Box;
  ps.shapeSize = {24.0f, 30.0f};
  ps.direction = {-1.0f, 0.2f};
  ps.startLifetime = {3.0f, 5.0f};
  ps.startSpeed = {0.2f, 0.8f};
  ps.startSize = {0.1f, 0.3f};
  ps.rateOverTime = 30.0f;
  ps.additive = true;
  ps.startColor = a;
  ps.startColorAlt = b;
  // Each mote fades in over the first 30% of its life and out over the last 30%, so none pops in
  // or out. For a life of 4 seconds that is 1.2 seconds each way.
  ps.colorOverLifetime = engine::Gradient(
      {{0.0f, Color::Clear()}, {0.3f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color::Clear()}});
  ps.sprite = std::move(sprite);
  ps.sortingLayerName = "Sky";
  ps.sortingOrder = 5;
  // Only the set with index 0 starts active, so the indices passed in must stay distinct and
  // include 0.
  obj.SetActive(index == 0);
  return obj;
}

// Made only for the ambiences whose component takes a light2D, and starts at the look's own
// intensity and colour.
engine::Light2D& GlobalLight(engine::Engine& e, const MapLook& look) {
  auto& light = e.CreateObject("Global Light 2D").AddComponent<engine::Light2D>();
  light.lightType = engine::Light2DType::Global;
  light.intensity = look.lightStart;
  light.color = look.lightColor;
  return light;
}

}  // namespace

void BuildAmbience(engine::Engine& engine, art::ArtLibrary& art, int map, const SkyObjects& sky,
                   engine::Camera& camera) {
  const MapLook& look = MapLook::ForMap(map);
  // The holder exists for every map, even when Ambience::None leaves it without a component.
  engine::GameObject& holder = engine.CreateObject("Ambience");
  engine::Transform& body = sky.skyBody.transform();
  switch (look.ambience) {
    case Ambience::None:
      break;
    case Ambience::Moon:
      holder.AddComponent<EnvMap2>().Moon = &body;
      break;
    case Ambience::Sunset:
      // Both sunset components get the same sun and light; the map number alone decides which one
      // runs.
      if (map == 5) {
        auto& env = holder.AddComponent<EnvMap5>();
        env.sun = &body;
        env.light2D = &GlobalLight(engine, look);
      } else {
        auto& env = holder.AddComponent<EnvMap3>();
        env.sun = &body;
        env.light2D = &GlobalLight(engine, look);
      }
      break;
    case Ambience::Moonrise: {
      // The moon starts low and climbs as the run goes on.
      body.SetLocalPosition({body.localPosition().x, kMoonriseStartY, 0.0f});
      auto& env = holder.AddComponent<EnvMap7>();
      env.Moon = &body;
      env.light2D = &GlobalLight(engine, look);
      // Moonrise alone also passes an upper light level, next to the starting intensity set in
      // GlobalLight.
      env.maxLight = look.maxLight;
      break;
    }
    case Ambience::Weather: {
      auto& env = holder.AddComponent<EnvMap9>();
      env.Moon = &body;
      env.weatherParticle = &Weather(engine, camera, "Rain", art.Get("particle/raindrop"));
      env.parachuteParticle = &Parachutes(engine, art, camera);
      break;
    }
    case Ambience::ParticleSets: {
      auto& env = holder.AddComponent<EnvMap10>();
      // Sets are appended in index order, so position 0 of the list is the one that starts active.
      env.particleList.emplace_back(ParticleSet(engine, camera, 0, art.Get("particle/star"),
                                                Color::FromBytes(255, 255, 210),
                                                Color::FromBytes(170, 210, 255)));
      env.particleList.emplace_back(ParticleSet(engine, camera, 1, art.Get("particle/bubble"),
                                                Color::FromBytes(140, 255, 230),
                                                Color::FromBytes(255, 160, 240)));
      env.particleList.emplace_back(ParticleSet(engine, camera, 2, art.Get("particle/spark"),
                                                Color::FromBytes(255, 200, 120),
                                                Color::FromBytes(255, 110, 160)));
      break;
    }
  }
}

}  // namespace inkroll::scenes
