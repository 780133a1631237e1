#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/SkyPrefab.h"

namespace inkroll::scenes {

// The moving sky of map `map`: its ambience behaviour (moon, sunset, moonrise, weather or
// cycling particle sets, as MapLook says), the global light it fades, and the weather and
// particle sets, which hang under the main camera so they always fill the view.
void BuildAmbience(engine::Engine& engine, art::ArtLibrary& art, int map, const SkyObjects& sky,
                   engine::Camera& camera);

}  // namespace inkroll::scenes
