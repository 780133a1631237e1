#pragma once

#include <array>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class GameObject;

// A rectangle in the parent's rectangle, placed the way UI layouts are: anchors (fractions
// of the parent's rectangle, min and max), a pivot (a fraction of this rectangle), the
// pivot's offset from the anchors (anchoredPosition) and the size beyond the anchors'
// spread (sizeDelta). Units are canvas units.
//
// The object's Transform stays the truth for local position, rotation and scale, so the
// tweens and code that move a transform move a UI element too: its local position is the
// pivot's position relative to the parent's pivot. When the parent's rectangle changes (a
// screen of another shape), the element keeps its anchored position and its local position
// follows; a local position set directly is folded into the anchored position.
//
// In a right-to-left interface (UiSystem::SetRightToLeft) every element is laid out
// mirrored about its parent's vertical middle, the way phone platforms mirror a layout:
// its horizontal anchors and pivot are taken from the other side and its anchored
// position's x is turned around, so an element 108 from its parent's left edge sits 108
// from the right edge and a row of elements placed left to right reads right to left.
// Nested rectangles compose, so the whole canvas mirrors. The values set and read here
// stay as written (a tween to x 108 from the left edge runs to 108 from the right edge),
// and a local position set on the transform directly stays where it was put.
class RectTransform : public Component {
 public:
  // The element's rectangle in its own local space: min corner and size.
  struct Rect {
    Vec2 min{};
    Vec2 size{};
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
      return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
  };

  // The element's RectTransform, added (centred, zero size) when the object has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Sets sizeDelta so that the rectangle has this size with the current anchors.
  void SetSize(Vec2 size);
  // Stretches over the whole parent: anchors (0,0)-(1,1), no offsets.
  void Fill();

  Rect rect() const;
  Vec2 size() const { return rect().size; }

  // Screen pixels (origin bottom left) of the four corners: bottom left, top left, top
  // right, bottom right. Meaningful under a Canvas.
  std::array<Vec2, 4> ScreenCorners() const;
  Vec2 ScreenToLocal(Vec2 screenPixels) const;
  // True when the screen point lies inside the rectangle (edges included), rotation and
  // scale of this element and its ancestors considered.
  bool ContainsScreenPoint(Vec2 screenPixels) const;

  // Right-to-left mirroring. mirrored() is whether this element is laid out mirrored now.
  // An element placed from the world (a warning tip level with its obstacle, a hand over
  // the ball) opts out with SetMirrorsRightToLeft(false), for itself and everything below.
  bool mirrored() const { return mirrored_; }
  bool mirrorsRightToLeft() const { return mirrorsRightToLeft_; }
  void SetMirrorsRightToLeft(bool mirrors);
  // Takes the direction anew from the parent (or, for a root, from the UI system) and
  // passes a change on to every element below, active or not.
  void UpdateMirroring();

  // Brings the transform's local position up to date with the anchors and the parent's
  // rectangle. Called by every read; the UI system calls it for the elements it has queued
  // (LayoutQueue) and for those below them.
  void Refresh() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  // Laid out on the screen, not in the world.
  bool MovesWithWorld() const override { return false; }

 private:
  friend class LayoutQueue;

  // Asks the UI system to lay this element and those below it out again this frame: their
  // places follow from this rectangle's size and pivot.
  void QueueLayout();
  // Lays out the active elements below this one, whose parent rectangles are up to date.
  void RefreshChildren() const;
  RectTransform* ParentRect() const;
  Vec2 AnchorReference() const;  // the anchors' reference point, relative to the parent's pivot
  void WriteLocalPosition() const;
  void Adopt() const;  // folds a local position set from outside into the anchored position
  // The anchors, pivot and anchored position as laid out: mirrored in a right-to-left layout.
  Vec2 LaidAnchorMin() const { return mirrored_ ? Vec2{1.0f - anchorMax_.x, anchorMin_.y} : anchorMin_; }
  Vec2 LaidAnchorMax() const { return mirrored_ ? Vec2{1.0f - anchorMin_.x, anchorMax_.y} : anchorMax_; }
  Vec2 LaidPivot() const { return mirrored_ ? Vec2{1.0f - pivot_.x, pivot_.y} : pivot_; }
  Vec2 Laid(Vec2 anchored) const { return mirrored_ ? Vec2{-anchored.x, anchored.y} : anchored; }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{};
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 written_{};  // the local position last written, to notice outside changes
  mutable bool wrote_ = false;
  bool queued_ = false;             // waiting in the UI system's layout queue
  bool mirrorsRightToLeft_ = true;  // this element takes part in a right-to-left layout
  bool mirrored_ = false;           // laid out mirrored now
  bool mirrorsBelow_ = false;       // the elements below are
};

}  // namespace engine
