#include "platform/engine/render/WorldPass.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SortingLayers.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

void WorldPass::Draw(Engine& engine, RenderContext& context) {
  const Camera* camera = Camera::main(engine);
  if (camera == nullptr) return;  // a scene of interface only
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
  WorldCanvas canvas(context, *camera);
  for (const Entry& e : entries) e.renderer->Draw(canvas);

  std::vector<Light2D*> lights;
  for (Light2D* light : engine.FindObjectsOfType<Light2D>()) {
    if (light->enabled()) lights.push_back(light);
  }
  lightMap_.Apply(canvas, lights);
}

}  // namespace engine
