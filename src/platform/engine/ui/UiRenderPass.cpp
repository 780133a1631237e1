#include "platform/engine/ui/UiRenderPass.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/SoftwareCompositor.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void UiRenderPass::Draw(Engine& engine, RenderContext& context) {
  if (!listReady_) {
    list_.Rebuild(engine);
    firstShown_ = 0;
  }
  listReady_ = false;
  const float ppu = Canvas::ScaleFor(engine.screen());
  const auto& items = list_.items();
  for (std::size_t i = firstShown_; i < items.size(); ++i) DrawItem(items[i], context, ppu);
  ReleaseUnused(context);
}

bool UiRenderPass::HidesEarlierPasses(Engine& engine, const RenderContext& context) {
  list_.Rebuild(engine);
  listReady_ = true;
  firstShown_ = 0;
  const float ppu = Canvas::ScaleFor(engine.screen());
  const auto& items = list_.items();
  for (std::size_t i = items.size(); i-- > 0;) {
    // Only plain panels: a picture or a text may have see-through pixels.
    const auto* image = dynamic_cast<const UIImage*>(items[i].graphic);
    if (image == nullptr || image->sprite) continue;
    mesh_.Clear();
    items[i].graphic->Populate(mesh_, ui_, ppu);
    if (CoversFrame(items[i], context)) {
      firstShown_ = i;
      mesh_.Clear();
      return true;
    }
  }
  mesh_.Clear();
  return false;
}

bool UiRenderPass::CoversFrame(const UiDrawItem& item, const RenderContext& context) {
  if (mesh_.texture || mesh_.vertices.empty() || item.feedbackScale != 1.0f || item.tint.a < 1.0f)
    return false;
  const Transform& t = item.graphic->transform();
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
  bool first = true;
  for (const UiVertex& v : mesh_.vertices) {
    if (v.color.a < 1.0f) return false;
    const Vec2 p = t.TransformPoint(v.position);
    left = first ? p.x : std::min(left, p.x);
    right = first ? p.x : std::max(right, p.x);
    bottom = first ? p.y : std::min(bottom, p.y);
    top = first ? p.y : std::max(top, p.y);
    first = false;
  }
  // One upright rectangle (a quad whose corners are the box's) over every pixel of the frame.
  if (mesh_.vertices.size() != 4 || !mesh_.quadsOnly) return false;
  unsigned corners = 0;
  for (const UiVertex& v : mesh_.vertices) {
    const Vec2 p = t.TransformPoint(v.position);
    if ((p.x != left && p.x != right) || (p.y != bottom && p.y != top)) return false;
    corners |= 1u << ((p.x == right ? 1 : 0) + (p.y == top ? 2 : 0));
  }
  return corners == 0xFu && left <= 0.0f && bottom <= 0.0f && right >= static_cast<float>(context.width) &&
         top >= static_cast<float>(context.height);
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
  const bool copied =
      mesh_.quadsOnly &&
      (texture != nullptr ? CopyAxisAligned(context, *mesh_.texture, texture) : FillAxisAligned(context));
  if (!copied) {
    // A plain panel has no texture and blends by the renderer's draw mode, which the world
    // passes change (additive particles, the light map): set it for every item.
    SDL_SetRenderDrawBlendMode(context.sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(context.sdl, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  }
}

bool UiRenderPass::UprightOneColour() const {
  const SDL_Color c = vertices_.front().color;
  for (std::size_t q = 0; q + 3 < vertices_.size(); q += 4) {
    const SDL_Vertex* v = &vertices_[q];
    if (v[0].position.x != v[1].position.x || v[1].position.y != v[2].position.y ||
        v[2].position.x != v[3].position.x || v[3].position.y != v[0].position.y ||
        v[2].position.x <= v[1].position.x || v[0].position.y <= v[1].position.y ||
        v[2].tex_coord.x < v[1].tex_coord.x)  // a picture turned round: a copy cannot show it
      return false;
    for (int i = 0; i < 4; ++i) {
      if (v[i].color.r != c.r || v[i].color.g != c.g || v[i].color.b != c.b || v[i].color.a != c.a)
        return false;
    }
  }
  return true;
}

bool UiRenderPass::FillAxisAligned(RenderContext& context) {
  // On a software target, upright quads of one colour without a picture are rectangle
  // fills, far cheaper than SDL's triangles there.
  if (context.compositor == nullptr || vertices_.empty() || !UprightOneColour()) return false;
  SDL_RenderFlush(context.sdl);
  const SDL_Color c = vertices_.front().color;
  for (std::size_t q = 0; q + 3 < vertices_.size(); q += 4) {
    const SDL_Vertex* v = &vertices_[q];  // bottom left, top left, top right, bottom right
    const int left = static_cast<int>(std::lround(v[1].position.x));
    const int top = static_cast<int>(std::lround(v[1].position.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::lround(v[2].position.x)) - left,
                        static_cast<int>(std::lround(v[0].position.y)) - top};
    context.compositor->Fill(rect, Color::FromBytes(c.r, c.g, c.b, c.a));
  }
  return true;
}

bool UiRenderPass::CopyAxisAligned(RenderContext& context, const Image& image, SDL_Texture* texture) {
  // Upright quads of one colour are plain scaled copies, which every renderer (and the
  // software one above all) draws far faster than general triangles. Anything rotated,
  // mirrored or shaded per corner goes through the triangle path instead.
  if (!UprightOneColour()) return false;
  const SDL_Color c = vertices_.front().color;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  for (std::size_t q = 0; q + 3 < vertices_.size(); q += 4) {
    const SDL_Vertex* v = &vertices_[q];  // bottom left, top left, top right, bottom right
    const SDL_Rect src{
        static_cast<int>(std::lround(v[1].tex_coord.x * static_cast<float>(tw))),
        static_cast<int>(std::lround(v[1].tex_coord.y * static_cast<float>(th))),
        static_cast<int>(std::lround((v[2].tex_coord.x - v[1].tex_coord.x) * static_cast<float>(tw))),
        static_cast<int>(std::lround((v[0].tex_coord.y - v[1].tex_coord.y) * static_cast<float>(th)))};
    if (src.w <= 0 || src.h <= 0) continue;
    // Edges on whole pixels, each rounded on its own, so the slices of one picture meet
    // without seams or overlaps.
    const float left = std::round(v[1].position.x);
    const float top = std::round(v[1].position.y);
    const SDL_FRect dst{left, top, std::round(v[2].position.x) - left, std::round(v[0].position.y) - top};
    if (dst.w <= 0.0f || dst.h <= 0.0f) continue;
    if (context.compositor != nullptr) {
      // Straight into a software target's pixels, after what SDL has queued before.
      SDL_RenderFlush(context.sdl);
      SoftwareCompositor::Placement placement;
      placement.rect = dst;
      placement.source = src;
      placement.tint = Color::FromBytes(c.r, c.g, c.b, c.a);
      if (context.compositor->Draw(image, placement)) continue;
    }
    SDL_RenderCopyF(context.sdl, texture, &src, &dst);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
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
