#pragma once

#include "platform/engine/core/Color.h"

namespace inkroll::scenes {

// Which moving sky a map has (the ambience behaviour of its number, if any).
enum class Ambience { None, Moon, Sunset, Moonrise, Weather, ParticleSets };

// A map's mood beyond its art: the ambience and its light.
struct MapLook {
  Ambience ambience = Ambience::None;
  float lightStart = 1.0f;  // the global light's intensity when the map opens (1: none)
  float maxLight = 1.0f;    // moonrise: the intensity the light climbs to
  engine::Color lightColor = engine::Color::White();

  static const MapLook& ForMap(int map);  // 1 to 10
};

}  // namespace inkroll::scenes
