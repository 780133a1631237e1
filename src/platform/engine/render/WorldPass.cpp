#include "platform/engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SoftwareCompositor.h"
#include "platform/engine/render/SortingLayers.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

namespace {

constexpr int kDotSize = 64;

// A white disc filling the image, its rim one pixel of falling alpha.
Image MakeDot() {
  Image dot(kDotSize, kDotSize);
  const float r = kDotSize * 0.5f;
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      // Distance is taken from pixel centres: with a radius of 32, alpha is full up to 30.5 and
      // reaches zero at 31.5.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      std::uint8_t* p = &dot.rgba[(static_cast<std::size_t>(y) * kDotSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::clamp(r - 0.5f - d, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return dot;
}

}  // namespace

WorldPass::WorldPass(const SortingLayers& layers, SDL_Surface* direct)
    : layers_(layers), direct_(direct), dot_(MakeDot()) {}

void WorldPass::Draw(Engine& engine, RenderContext& context) {
  const Camera* camera = Camera::main(engine);
  SoftwareCompositor* compositor = context.compositor;
  if (camera == nullptr) {  // a scene of interface only
    if (context.clearPending && compositor != nullptr)
      compositor->Fill({0, 0, context.width, context.height}, context.clear);
    context.clearPending = false;
    return;
  }
  struct Entry {
    int layer;
    int order;
    float depth;
    std::size_t sequence;
    Renderer* renderer;
  };
  std::vector<Entry> entries;
  const auto renderers = engine.FindObjectsOfType<Renderer>();
  entries.reserve(renderers.size());
  for (Renderer* r : renderers) {
    if (!r->enabled()) continue;
    entries.push_back(
        {layers_.IndexOf(r->sortingLayerName), r->sortingOrder, r->SortDepth(), entries.size(), r});
  }
  // Back to front: lower layers and orders first, and further objects (larger z) first.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.layer, a.order, b.depth, a.sequence) < std::tie(b.layer, b.order, a.depth, b.sequence);
  });
  WorldCanvas canvas(context, *camera, dot_);
  if (compositor != nullptr) {
    // First what each draw will cover, then each draw leaves out what later ones cover.
    cover_.Begin(context.width, context.height);
    compositor->BeginCover();
    canvas.CollectCovers(&opaque_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      opaque_.clear();
      entries[i].renderer->Cover(canvas);
      if (!opaque_.empty()) cover_.Add(i, opaque_);
    }
    canvas.CollectCovers(nullptr);
    cover_.Finish();
    if (context.clearPending) {
      // The clear shows only where no draw covers the frame (above the scenery, between
      // the pictures of a sparse sky).
      compositor->SetVisible(cover_.Uncovered());
      compositor->Fill({0, 0, context.width, context.height}, context.clear);
      context.clearPending = false;
    }
  }
  auto draw = [&](std::size_t i) {
    if (compositor != nullptr) compositor->SetVisible(cover_.VisibleAt(i));
    entries[i].renderer->Draw(canvas);
  };
  const int unlit = layers_.unlitFrom();
  std::size_t i = 0;
  for (; i < entries.size() && entries[i].layer < unlit; ++i) draw(i);

  std::vector<Light2D*> lights;
  for (Light2D* light : engine.FindObjectsOfType<Light2D>()) {
    if (light->enabled()) lights.push_back(light);
  }
  lightMap_.Apply(canvas, lights, direct_);
  for (; i < entries.size(); ++i) draw(i);
  if (compositor != nullptr) compositor->SetVisible(nullptr);
}

}  // namespace engine
