/*
 * Derives world poses from local values along the parent chain, and edits that chain. Setters
 * store a local value and call MarkDirty, which flags the whole subtree; World rebuilds a pose,
 * ancestors first, when something next reads it. The world-space setters convert to local values
 * through the parent's pose, and SetParent uses them to hold an object in place while its parent
 * changes.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// Applies o first and this second, so a world matrix is parent times child. With a parent at x 10
// scaled by 2, a child at local x 3 lands at 2 * 3 + 10 = 16. Depth is only added, never scaled.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.z = z + o.z;
  return r;
}

Transform::Affine Transform::Affine::Inverse() const {
  Affine r;
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) {
    // A zero scale collapses the space; keep translation invertible so positions still map.
    r.a = r.d = 1;
    r.b = r.c = 0;
    r.tx = -tx;
    r.ty = -ty;
    r.z = -z;
    return r;
  }
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The translation is undone in the inverted axes: for scale 2 at x 10, a becomes 0.5 and tx
  // becomes -5, so world 16 maps back to 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.z = -z;
  return r;
}

Transform::Affine Transform::LocalMatrix() const {
  const float rad = localRotation_ * kDegToRad;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  Affine m;
  // Scale acts before rotation, so each column is a rotated axis multiplied by its own scale.
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.z = localPosition_.z;
  return m;
}

const Transform::Affine& Transform::World() const {
  if (dirty_) {
    if (parent_ != nullptr) {
      world_ = parent_->World() * LocalMatrix();
      // Rotation and scale are accumulated beside the matrix, because a rotated child under an
      // unevenly scaled parent gives a sheared matrix from which they cannot be read back
      // directly.
      worldRotation_ = parent_->rotation() + localRotation_;
      worldScale_ = Vec3::Scale(parent_->lossyScale(), localScale_);
    } else {
      world_ = LocalMatrix();
      worldRotation_ = localRotation_;
      worldScale_ = localScale_;
    }
    dirty_ = false;
  }
  return world_;
}

void Transform::MarkDirty() {
  // The version rises and the walk continues even when this transform is already dirty, so that
  // watchers comparing versions see each change.
  ++version_;
  dirty_ = true;
  // While the flag is set, further moves do not queue the transform again.
  if (moveWatchers_ > 0 && !moveQueued_) {
    moveQueued_ = true;
    owner_.engine().NoteMovedTransform(*this);
  }
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

Vec3 Transform::position() const {
  const Affine& w = World();
  return {w.tx, w.ty, w.z};
}

float Transform::rotation() const {
  World();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  World();
  return worldScale_;
}

void Transform::SetPosition(Vec3 world) {
  if (parent_ == nullptr) {
    SetLocalPosition(world);
    return;
  }
  const Affine inv = parent_->World().Inverse();
  const Vec2 local = inv.Apply(world.xy());
  // Depth bypasses the matrix, so subtracting the parent's z is its full inverse.
  SetLocalPosition({local.x, local.y, world.z - parent_->position().z});
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  return World().Apply(local);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  return World().Inverse().Apply(world);
}

Vec2 Transform::TransformDirection(Vec2 local) const {
  // Built from the angle instead of the world matrix, so the vector keeps its length under any
  // scale.
  const float rad = rotation() * kDegToRad;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  assert((newParent == nullptr || !newParent->IsChildOf(*this)) &&
         "Transform: a parent cannot be its own descendant");
  // Read the world pose before relinking: a dirty cache rebuilt afterwards would use the new
  // parent and lose the old pose.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();

  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);

  if (worldPositionStays) {
    if (parent_ != nullptr) {
      const Vec3 ps = parent_->lossyScale();
      // World scale 3 under a parent of scale 2 becomes local 1.5. A parent axis near zero cannot
      // be divided out, so the world value is stored unchanged.
      auto safeDiv = [](float v, float by) { return std::fabs(by) < 1e-12f ? v : v / by; };
      localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
    MarkDirty();
    SetRotation(worldRot);
    SetPosition(worldPos);
  } else {
    MarkDirty();
  }
  owner_.OnParentChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    // The walk starts at this transform, which therefore counts as its own child; the assert in
    // SetParent thus also catches self-parenting.
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a match whose subtree lacks the rest of the path does not end
    // the search; the next sibling of that name is tried.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace engine
