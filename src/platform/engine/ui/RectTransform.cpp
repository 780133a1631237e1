/*
 * Turns anchors, pivot and anchored position into the transform's local position, and takes moves
 * made directly on the transform back into the anchored position. Adopt measures such a move
 * against the last written position, then WriteLocalPosition stores the newly computed one; a
 * write without that Adopt would discard the move. Sizes are not stored but worked out on demand
 * by walking up the parents, while changes travel down through the layout queue and
 * RefreshChildren.
 */
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  UpdateMirroring();
  Refresh();
  QueueLayout();  // elements built below this one before it existed are placed from it now
}

void RectTransform::OnEnable() {
  UpdateMirroring();  // the direction may have changed while this element was inactive,
  QueueLayout();      // and the parent's rectangle too
}

void RectTransform::OnTransformParentChanged() {
  UpdateMirroring();
  QueueLayout();
}

void RectTransform::SetMirrorsRightToLeft(bool mirrors) {
  if (mirrors == mirrorsRightToLeft_) return;
  mirrorsRightToLeft_ = mirrors;
  UpdateMirroring();
}

void RectTransform::UpdateMirroring() {
  // A root (a canvas) is placed on the screen as it is; what lies in it is mirrored.
  const RectTransform* parent = ParentRect();
  bool mirrored = false;
  bool below = false;
  if (parent != nullptr) {
    mirrored = below = mirrorsRightToLeft_ && parent->mirrorsBelow_;
  } else {
    const UiSystem* ui = UiSystem::Find(engine());
    below = mirrorsRightToLeft_ && ui != nullptr && ui->rightToLeft();
  }
  // Adopt has to run before the flag flips, because Laid reads it. In a parent 1080 wide with a
  // centred pivot, an element at x 108 from the left edge lies at -540 + 108 = -432; mirrored, its
  // anchor becomes 1 and its offset -108, so it lies at 540 - 108 = 432.
  if (mirrored != mirrored_) {
    Adopt();  // a position set from outside is kept where it was put
    mirrored_ = mirrored;
    WriteLocalPosition();
    QueueLayout();  // the pivot moved to the other side: the children follow
  }
  if (below == mirrorsBelow_) return;  // nothing below changes (most enables)
  // Stored before the loop, since each child reads it from its parent.
  mirrorsBelow_ = below;
  for (Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->UpdateMirroring();
  }
}

void RectTransform::OnDestroy() {
  // Elements below a removed rectangle are placed as roots from now on.
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (object.isDestroying()) continue;
    if (auto* rt = object.GetComponent<RectTransform>()) rt->QueueLayout();
  }
}

void RectTransform::QueueLayout() {
  if (queued_) return;
  if (UiSystem* ui = UiSystem::Find(engine())) ui->layout().Queue(*this);
}

void RectTransform::RefreshChildren() const {
  for (Transform* child : transform().children()) {
    const GameObject& object = child->gameObject();
    // Inactive elements can wait: OnEnable queues them.
    if (!object.activeInHierarchy() || object.isDestroying()) continue;
    const auto* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) continue;  // elements below a plain object are placed from no rectangle
    rt->Adopt();
    rt->WriteLocalPosition();
    rt->RefreshChildren();
  }
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Rect RectTransform::rect() const {
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent != nullptr ? parent->rect().size : Vec2{};
  Rect r;
  // The unmirrored anchors serve here because mirroring swaps the sides but keeps their spread.
  // Anchors 0 to 1 in a parent 1080 wide with a sizeDelta of -40 give a width of 1040.
  r.size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  r.min = -Mul(LaidPivot(), r.size);
  return r;
}

// Between spread anchors the reference lies at the pivot's fraction of the spread: anchors 0.2 to
// 0.6 with pivot 0.25 give 0.3, which in a parent 1000 wide with a centred pivot is -500 + 300 =
// -200.
Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return {};
  const Rect pr = parent->rect();
  const Vec2 min = LaidAnchorMin();
  return pr.min + Mul(pr.size, min + Mul(LaidAnchorMax() - min, LaidPivot()));
}

// The first call measures from the anchors; later ones add only the difference from the last
// write. Measuring anew would mistake a parent's resize for a move of this element. Laid undoes
// itself, so it also converts laid-out offsets back.
void RectTransform::Adopt() const {
  const Vec2 local = transform().localPosition().xy();
  if (!wrote_) {
    anchoredPosition_ = Laid(local - AnchorReference());
    written_ = local;
    wrote_ = true;
  } else if (local != written_) {
    anchoredPosition_ += Laid(local - written_);
    written_ = local;
  }
}

void RectTransform::WriteLocalPosition() const {
  const Vec2 target = AnchorReference() + Laid(anchoredPosition_);
  const Vec3 local = transform().localPosition();
  if (local.x != target.x || local.y != target.y) transform().SetLocalPosition({target, local.z});
  // Recorded even when the transform already matched, so the next Adopt sees no outside move.
  written_ = target;
  wrote_ = true;
}

// Ancestors go first, since screen positions depend on the whole chain of transforms.
void RectTransform::Refresh() const {
  if (const RectTransform* parent = ParentRect()) parent->Refresh();
  Adopt();
  WriteLocalPosition();
}

Vec2 RectTransform::anchoredPosition() const {
  Adopt();
  return anchoredPosition_;
}

// Queues no layout: children are placed relative to this pivot and move along with it.
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Adopt();
  anchoredPosition_ = v;
  WriteLocalPosition();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vec2 v) {
  SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Runs while the old anchors still hold, as a first Adopt measures from them.
  Adopt();
  const bool changed = min != anchorMin_ || max != anchorMax_;
  anchorMin_ = min;
  anchorMax_ = max;
  WriteLocalPosition();
  if (changed) QueueLayout();
}

void RectTransform::SetPivot(Vec2 v) {
  Adopt();
  const bool changed = v != pivot_;
  pivot_ = v;
  WriteLocalPosition();
  if (changed) QueueLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Adopt();
  const bool changed = v != sizeDelta_;
  sizeDelta_ = v;
  WriteLocalPosition();
  if (changed) QueueLayout();
}

// Holds for the parent's present size only: with anchors 0 to 1, asking for 1000 in a parent 1080
// wide stores -80, which becomes 1120 if the parent grows to 1200.
void RectTransform::SetSize(Vec2 size) {
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent != nullptr ? parent->rect().size : Vec2{};
  SetSizeDelta(size - Mul(parentSize, anchorMax_ - anchorMin_));
}

void RectTransform::Fill() {
  Adopt();
  // The anchored position is left out because resetting it moves no child relative to this
  // element.
  const bool changed = anchorMin_ != Vec2{0, 0} || anchorMax_ != Vec2{1, 1} || sizeDelta_ != Vec2{};
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {};
  anchoredPosition_ = {};
  WriteLocalPosition();
  if (changed) QueueLayout();
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  Refresh();
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint(r.min), t.TransformPoint({r.min.x, r.max().y}), t.TransformPoint(r.max()),
          t.TransformPoint({r.max().x, r.min.y})};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPixels) const {
  Refresh();
  return transform().InverseTransformPoint(screenPixels);
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
  // Tested against the corners on screen, so a rectangle scaled to nothing (a window
  // that is still popping in) contains no point at all.
  const auto c = ScreenCorners();
  const float area = Vec2::Cross(c[1] - c[0], c[3] - c[0]);
  if (std::fabs(area) < 1e-6f) return false;
  // A negative scale reverses the winding of the corners; the sign makes the inside positive
  // either way.
  const float sign = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = c[i];
    const Vec2 b = c[(i + 1) % 4];
    // The small tolerance, scaled by the area, keeps points on an edge inside despite rounding.
    if (sign * Vec2::Cross(b - a, p - a) < -1e-6f * std::fabs(area)) return false;
  }
  return true;
}

}  // namespace engine
