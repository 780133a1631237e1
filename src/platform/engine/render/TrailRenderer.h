#pragma once

#include <limits>
#include <vector>

#include "platform/engine/core/Vec3.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// A stroke left behind a moving object. While `emitting`, the object's world position is
// added as a new point whenever it has moved at least minVertexDistance from the last one,
// and the stroke reaches on to the object's current position. Points can also be added by
// hand. Every point lives `time` seconds (scaled time; infinity keeps points for good).
// Colour and width go from the head (0) to the tail (1) by length, and a point about to
// expire counts as tail too, so a gradient whose alpha falls to 0 fades old points out.
class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Gradient colorGradient;
  bool emitting = true;
  bool roundCaps = true;

  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec3 GetPosition(int index) const;
  void SetPosition(int index, Vec3 p);
  // Adds a point (world space) stamped with the current time.
  void AddPosition(Vec3 p);
  void AddPositions(const std::vector<Vec3>& points);
  // Replaces every point; all are stamped with the current time.
  void SetPositions(const std::vector<Vec3>& points);
  // Removes every point.
  void Clear();

  void Draw(WorldCanvas& canvas) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnWorldShift(Vec3 delta) override;

 private:
  struct Point {
    Vec3 position;
    float born = 0.0f;
  };
  float Now() const;
  void DropExpired();

  std::vector<Point> points_;
};

}  // namespace engine
