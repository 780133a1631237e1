#pragma once

#include <vector>

#include "platform/engine/core/Vec3.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// A smooth stroke through a list of points: anti-aliased edges, round joins and (when
// roundCaps) round ends. The width goes from startWidth to endWidth along the line and the
// colour follows colorGradient (0 at the first point, 1 at the last). Points are in world
// space, or in the object's local space when useWorldSpace is false.
class LineRenderer : public Renderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Gradient colorGradient;
  bool useWorldSpace = true;
  bool loop = false;
  bool roundCaps = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with copies of the last point (or the origin) or drops points from the end.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& points);
  const std::vector<Vec3>& positions() const { return positions_; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }

  void Draw(WorldCanvas& canvas) override;

 protected:
  // World-space points move with the world; local ones move with their object.
  void OnWorldShift(Vec3 delta) override {
    if (!useWorldSpace) return;
    for (Vec3& p : positions_) p += delta;
  }

 private:
  std::vector<Vec3> positions_;
};

}  // namespace engine
