#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"

namespace engine {

class GameObject;

// Position, z rotation and scale of a game object relative to its parent, and the
// hierarchy itself. Local values are the truth; the world pose is cached behind a dirty
// flag and rebuilt on demand. A Ref<Transform> reads as absent once its object is gone.
class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  float rotation() const;  // world z rotation in degrees
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(float worldDegrees);
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  // Maps a point from this transform's local space to world space and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;  // rotation only

  Transform* parent() const { return parent_; }
  // Re-parents this transform. With worldPositionStays the world pose is kept and the
  // local values change; otherwise the local values are kept. nullptr makes it a root.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;

  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  // Finds a direct child by name, or a descendant by a path of names separated by '/'
  // ("Ball/Magnet").
  // Inactive children are found too.
  Transform* Find(std::string_view path) const;
  int siblingIndex() const;

  // Increases whenever the world pose of this transform may have changed (its own
  // local values or any ancestor's). Systems that mirror the pose (physics) compare it.
  std::uint64_t version() const { return version_; }

  // A system that mirrors this transform (a static collider) asks to hear when it moves: the
  // transform is then queued on its engine (Engine::TakeMovedTransforms) at every change
  // instead of being compared every step. Counted, so several watchers may share one.
  void AddMoveWatcher() { ++moveWatchers_; }
  void RemoveMoveWatcher() {
    if (moveWatchers_ > 0) --moveWatchers_;
  }

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // 2x2 linear part (columns: x axis (a,b), y axis (c,d))
    float tx = 0, ty = 0;
    float z = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Inverse() const;
    Affine operator*(const Affine& o) const;
  };

  void MarkDirty();
  const Affine& World() const;
  Affine LocalMatrix() const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_ = Vec3::One();

  mutable Affine world_{};
  mutable float worldRotation_ = 0.0f;
  mutable Vec3 worldScale_ = Vec3::One();
  mutable bool dirty_ = true;
  std::uint64_t version_ = 1;
  int moveWatchers_ = 0;
  bool moveQueued_ = false;  // in the engine's queue of moved transforms

  friend class Engine;
};

}  // namespace engine
