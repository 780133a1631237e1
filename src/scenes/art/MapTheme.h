#pragma once

#include <array>
#include <string_view>

#include "platform/engine/core/Color.h"

namespace inkroll::art {

enum class SkyBody { Sun, Moon };

// What one map looks like: its sky, its scenery and its ground, from which the map's
// sprites are drawn. Map n (1 to 10) uses entry n − 1.
struct MapTheme {
  std::string_view name;
  SkyBody body;
  std::array<engine::Color, 3> sky;  // top, middle, horizon
  engine::Color far;                 // distant scenery
  engine::Color near;                // nearer scenery
  engine::Color groundTop;           // the lip of the ground (grass, snow, icing)
  engine::Color groundBody;          // the soil under it
  engine::Color accent;              // flowers, windows, sprinkles
  engine::Color obstacle;            // main colour of the map's obstacles
  unsigned seed;

  static const MapTheme& ForMap(int map);  // 1 to 10
};

}  // namespace inkroll::art
