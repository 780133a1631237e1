#pragma once

#include <SDL.h>

#include <algorithm>

#include "platform/engine/core/Color.h"

namespace engine {

// A 0..1 colour channel as SDL's 0..255, rounded; values outside 0..1 are clamped.
inline Uint8 ChannelByte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(Color c) {
  return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
}

}  // namespace engine
