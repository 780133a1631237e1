#include "scenes/prefabs/LinePrefabs.h"

#include <limits>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/render/TrailRenderer.h"
#include "run/TrailLine.h"
#include "scenes/ProjectLayers.h"
#include "scenes/art/LineArt.h"

namespace inkroll::scenes {
namespace {

constexpr int kGradientSamples = 4;

engine::Color PixelAt(const engine::Image& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return engine::Color::FromBytes(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], 255);
}

}  // namespace

engine::Gradient LineGradient(const engine::Sprite& skin) {
  if (!skin.image || skin.image->empty()) return engine::Gradient::Solid(engine::Color::White());
  const engine::Image& image = *skin.image;
  std::vector<engine::Gradient::Key> keys;
  for (int i = 0; i < kGradientSamples; ++i) {
    const float t = static_cast<float>(i) / (kGradientSamples - 1);
    const int x = static_cast<int>(t * static_cast<float>(image.width - 1));
    keys.push_back({t, PixelAt(image, x, image.height / 2)});
  }
  return engine::Gradient(std::move(keys));
}

std::vector<engine::TemplateRef> BuildLineTemplates(art::ArtLibrary& art) {
  std::vector<engine::TemplateRef> templates;
  for (int k = 0; k < art::LineArt::kSkinCount; ++k) {
    const engine::Gradient colours = LineGradient(*art.Get(art::LineArt::SkinName(k)));
    templates.push_back(engine::MakeTemplate("Line" + std::to_string(k), [colours](engine::GameObject& root) {
      root.SetTag("Line");
      root.SetLayer(ProjectLayers::kLine);
      auto& trail = root.AddComponent<engine::TrailRenderer>();
      // A drawn line stays whole while it exists; the line itself drops its oldest points.
      trail.time = std::numeric_limits<float>::infinity();
      trail.minVertexDistance = LineTuning::kPointsMinDistance;
      trail.startWidth = LineTuning::kStrokeWidth;
      trail.endWidth = LineTuning::kStrokeWidth;
      trail.colorGradient = colours;
      trail.sortingLayerName = "Line";
      trail.emitting = false;  // the line hands over every point itself

      engine::GameObject& child = root.engine().CreateObject("Collider", &root.transform());
      child.SetTag("Line");
      child.SetLayer(ProjectLayers::kLine);
      auto& edge = child.AddComponent<engine::EdgeCollider2D>();
      edge.SetSharedMaterial(engine::PhysicsMaterial2D{LineTuning::kFriction, 0.0f});

      auto& line = root.AddComponent<TrailLine>();
      line.trailRenderer = &trail;
      line.edgeCollider = &edge;
    }));
  }
  return templates;
}

std::vector<engine::SpriteRef> LineSkinSprites(art::ArtLibrary& art) {
  std::vector<engine::SpriteRef> sprites;
  for (int k = 0; k < art::LineArt::kSkinCount; ++k) sprites.push_back(art.Get(art::LineArt::IconName(k)));
  return sprites;
}

}  // namespace inkroll::scenes
