#include "platform/engine/ui/UiRenderPass.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void UiRenderPass::Draw(Engine& engine, RenderContext& context) {
  list_.Rebuild(engine);
  const float ppu = Canvas::ScaleFor(engine.screen());
  for (const UiDrawItem& item : list_.items()) DrawItem(item, context, ppu);
  ReleaseUnused(context);
}

void UiRenderPass::DrawItem(const UiDrawItem& item, RenderContext& context, float pixelsPerUnit) {
  mesh_.Clear();
  item.graphic->Populate(mesh_, ui_, pixelsPerUnit);
  if (mesh_.empty() || item.tint.a <= 0.0f) return;
  const Transform& t = item.graphic->transform();
  vertices_.clear();
  for (const UiVertex& v : mesh_.vertices) {
    Vec2 p = t.TransformPoint(v.position);
    if (item.feedbackScale != 1.0f) p = item.feedbackCentre + (p - item.feedbackCentre) * item.feedbackScale;
    const Color c{v.color.r * item.tint.r, v.color.g * item.tint.g, v.color.b * item.tint.b,
                  v.color.a * item.tint.a};
    vertices_.push_back({{p.x, static_cast<float>(context.height) - p.y},
                         {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
                         {v.uv.x, v.uv.y}});
  }
  // A text drawn at its picture's own size lands on whole pixels, so it stays sharp.
  if (dynamic_cast<const Text*>(item.graphic) != nullptr && mesh_.texture && vertices_.size() == 4) {
    const float w = vertices_[2].position.x - vertices_[1].position.x;
    const float h = vertices_[0].position.y - vertices_[1].position.y;
    if (std::fabs(w - static_cast<float>(mesh_.texture->width)) < 0.01f &&
        std::fabs(h - static_cast<float>(mesh_.texture->height)) < 0.01f) {
      const float dx = std::round(vertices_[1].position.x) - vertices_[1].position.x;
      const float dy = std::round(vertices_[1].position.y) - vertices_[1].position.y;
      for (auto& v : vertices_) {
        v.position.x += dx;
        v.position.y += dy;
      }
    }
  }
  SDL_Texture* texture = nullptr;
  if (mesh_.texture) {
    texture = context.textures.Get(*mesh_.texture);
    if (texture == nullptr) return;  // the cache logged why
    uploaded_.emplace(mesh_.texture.get(), mesh_.texture);
  }
  SDL_RenderGeometry(context.sdl, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
}

void UiRenderPass::ReleaseUnused(RenderContext& context) {
  mesh_.Clear();
  for (auto it = uploaded_.begin(); it != uploaded_.end();) {
    if (it->second.use_count() == 1) {
      context.textures.Release(*it->second);
      it = uploaded_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
