/*
 * Multiplies the drawn world by the light reaching it. Apply sums the global lights into an
 * ambient colour and, when there are no point lights, tints the whole frame with it, either in the
 * surface's pixels or by blended fills. Otherwise it clears a small texture to the ambient colour,
 * adds a disc of triangles for each visible point light, and stretches the result over the frame
 * with multiply blending. The texture is kept between calls and replaced when the renderer or the
 * size changes.
 */
#include "platform/engine/render/LightMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/ColorBytes.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/StrokeBuilder.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

namespace {

// Channels above 1 clamp to 255, so the light map can at most leave a pixel's own colour
// unchanged.
SDL_Color Opaque(Color c) {
  return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), 255};
}

// A disc whose colour is `light` out to (1 - falloff) of the radius and fades to black at
// the rim; added onto the light map.
void AddPointLight(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_FPoint centre,
                   float radius, float falloff, Color light) {
  const int segments = StrokeBuilder::ArcSegments(radius, 2.0f * std::numbers::pi_v<float>);
  // Falloff 0.6 on a radius of 100 keeps full colour out to 40 and fades from there to 100.
  const float inner = radius * (1.0f - std::clamp(falloff, 0.0f, 1.0f));
  // Lights share one vertex list, so each disc's indices start from where its own vertices begin.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back({centre, Opaque(light), {0, 0}});
  for (int k = 0; k < segments; ++k) {
    const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(segments);
    const float cx = std::cos(t);
    const float cy = std::sin(t);
    vertices.push_back({{centre.x + cx * inner, centre.y + cy * inner}, Opaque(light), {0, 0}});
    // Black adds nothing under additive blending, so the rim leaves no visible edge.
    vertices.push_back({{centre.x + cx * radius, centre.y + cy * radius}, {0, 0, 0, 255}, {0, 0}});
  }
  for (int k = 0; k < segments; ++k) {
    // After the centre, each segment stores an inner vertex, then a rim vertex. With base 0 and k
    // = 0, a is 1 and b is 3, giving triangles (0, 1, 3) for the core and (1, 2, 4), (1, 4, 3) for
    // the fading ring. The modulo joins the last segment to the first.
    const int a = base + 1 + 2 * k;
    const int b = base + 1 + 2 * ((k + 1) % segments);
    indices.insert(indices.end(), {base, a, b, a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace

LightMap::~LightMap() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool LightMap::EnsureTexture(SDL_Renderer* sdl, int width, int height) {
  // A texture belongs to the renderer that made it, so a change of renderer needs a new one even
  // at the same size. After a failed creation texture_ is null and the next call tries again.
  if (texture_ != nullptr && owner_ == sdl && width_ == width && height_ == height) return true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  owner_ = sdl;
  width_ = width;
  height_ = height;
  if (texture_ == nullptr) {
    Log::Error("RENDER",
               std::string("cannot create the light map, point lights are skipped: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_MOD);
  // Linear filtering smooths the blocks when the map is enlarged to the frame.
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  return true;
}

void LightMap::ApplyUniform(SDL_Renderer* sdl, Color light, int width, int height) {
  const SDL_FRect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (light.r < 1.0f || light.g < 1.0f || light.b < 1.0f) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(sdl, ChannelByte(light.r), ChannelByte(light.g), ChannelByte(light.b), 255);
    SDL_RenderFillRectF(sdl, &all);
  }
  const Color extra{std::max(light.r - 1.0f, 0.0f) * kBrightenGain,
                    std::max(light.g - 1.0f, 0.0f) * kBrightenGain,
                    std::max(light.b - 1.0f, 0.0f) * kBrightenGain, 1.0f};
  if (extra.r > 0.0f || extra.g > 0.0f || extra.b > 0.0f) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(sdl, ChannelByte(extra.r), ChannelByte(extra.g), ChannelByte(extra.b), 255);
    SDL_RenderFillRectF(sdl, &all);
  }
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void LightMap::ScalePixels(SDL_Renderer* sdl, SDL_Surface* surface, Color light) {
  SDL_RenderFlush(sdl);  // everything drawn so far must be in the pixels
  // One table per channel spares float work per pixel: factor 1.5 maps 100 to 150, and 200 clamps
  // to 255.
  std::uint8_t table[3][256];
  const float factor[3] = {std::max(light.r, 0.0f), std::max(light.g, 0.0f), std::max(light.b, 0.0f)};
  for (int c = 0; c < 3; ++c) {
    for (int v = 0; v < 256; ++v) table[c][v] = ChannelByte(static_cast<float>(v) * factor[c] / 255.0f);
  }
  for (int y = 0; y < surface->h; ++y) {
    // Pitch is the row length in bytes and may include padding, so rows are stepped in bytes, not
    // pixels.
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t p = row[x];  // 0xAARRGGBB
      row[x] = (p & 0xff000000u) | (static_cast<std::uint32_t>(table[0][(p >> 16) & 0xff]) << 16) |
               (static_cast<std::uint32_t>(table[1][(p >> 8) & 0xff]) << 8) | table[2][p & 0xff];
    }
  }
}

void LightMap::Apply(WorldCanvas& canvas, const std::vector<Light2D*>& lights, SDL_Surface* direct) {
  if (lights.empty()) return;
  RenderContext& ctx = canvas.context();
  Color ambient{0.0f, 0.0f, 0.0f, 1.0f};
  bool anyPoint = false;
  for (const Light2D* light : lights) {
    if (light->lightType != Light2DType::Global) {
      anyPoint = true;
      continue;
    }
    const float i = std::max(light->intensity, 0.0f);
    ambient.r += light->color.r * i;
    ambient.g += light->color.g * i;
    ambient.b += light->color.b * i;
  }
  if (!anyPoint) {
    if (ambient.r == 1.0f && ambient.g == 1.0f && ambient.b == 1.0f) return;
    // ScalePixels assumes this packing of channels; other formats take the blended fills.
    if (direct != nullptr && direct->format->format == SDL_PIXELFORMAT_ARGB8888) {
      ScalePixels(ctx.sdl, direct, ambient);
    } else {
      ApplyUniform(ctx.sdl, ambient, ctx.width, ctx.height);
    }
    return;
  }
  // A target under 4 pixels wide or high would divide down to 0, which is no valid texture size.
  const int w = std::max(1, ctx.width / kDownscale);
  const int h = std::max(1, ctx.height / kDownscale);
  if (!EnsureTexture(ctx.sdl, w, h)) {
    // Without a map the ambient part still applies.
    ApplyUniform(ctx.sdl, ambient, ctx.width, ctx.height);
    return;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(ctx.sdl);
  SDL_SetRenderTarget(ctx.sdl, texture_);
  SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(ctx.sdl, ChannelByte(ambient.r), ChannelByte(ambient.g), ChannelByte(ambient.b),
                         255);
  SDL_RenderClear(ctx.sdl);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const float scale = 1.0f / static_cast<float>(kDownscale);
  for (const Light2D* light : lights) {
    if (light->lightType == Light2DType::Global || light->radius <= 0.0f) continue;
    const Vec2 at = light->transform().position().xy();
    if (!canvas.Visible(at, light->radius)) continue;
    const SDL_FPoint px = canvas.ToPixels(at);
    // Negative intensity counts as zero, as for global lights.
    const float i = std::max(light->intensity, 0.0f);
    AddPointLight(vertices, indices, {px.x * scale, px.y * scale},
                  light->radius * canvas.pixelsPerUnit() * scale, light->falloff,
                  {light->color.r * i, light->color.g * i, light->color.b * i, 1.0f});
  }
  // The discs go out in one additive call, so overlapping lights sum on top of the ambient colour
  // until a channel reaches 255.
  if (!indices.empty()) {
    SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(ctx.sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  // The frame must be the target again before the copy, or the map would be drawn onto itself.
  SDL_SetRenderTarget(ctx.sdl, previous);
  SDL_RenderCopy(ctx.sdl, texture_, nullptr, nullptr);
  SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
