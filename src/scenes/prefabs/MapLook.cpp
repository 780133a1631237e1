/*
 * Holds the mood of the ten maps in one constant table and hands out references into it, so
 * callers share the entries and nothing is built per lookup.
 */
#include "scenes/prefabs/MapLook.h"

#include <array>
#include <cassert>

namespace inkroll::scenes {
namespace {

using engine::Color;

// The order is the map number, so entries cannot be moved or dropped. Omitted fields keep the
// struct's defaults, a white light at 1.0; map 7 instead opens at 0.55.
const std::array<MapLook, 10> kLooks{{
    {Ambience::None},                                                    // 1 meadow
    {Ambience::Moon},                                                    // 2 night
    {Ambience::Sunset, 1.25f, 1.0f, Color::FromBytes(255, 214, 170)},    // 3 sunset
    {Ambience::None},                                                    // 4
    {Ambience::Sunset, 1.3f, 1.0f, Color::FromBytes(255, 200, 160)},     // 5 sunset
    {Ambience::None},                                                    // 6
    {Ambience::Moonrise, 0.55f, 1.0f, Color::FromBytes(200, 210, 255)},  // 7 moonrise
    {Ambience::None},                                                    // 8
    {Ambience::Weather},                                                 // 9 storm
    {Ambience::ParticleSets},                                            // 10
}};

}  // namespace

const MapLook& MapLook::ForMap(int map) {
  assert(map >= 1 && map <= 10 && "maps are numbered 1 to 10");
  // Map 1 reads entry 0 and map 10 entry 9; callers must stay within that range.
  return kLooks[static_cast<std::size_t>(map - 1)];
}

}  // namespace inkroll::scenes
