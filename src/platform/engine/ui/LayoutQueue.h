#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

class RectTransform;

// The UI elements whose layout is out of date, so that a frame lays out only what changed
// instead of every element of the scene. An element is queued when its own rectangle
// changes size or pivot (its children are placed from that rectangle), when it gets a new
// parent, when it is awakened and each time it is enabled; laying it out refreshes it and
// every active element below it. Elements that nobody changed are left alone: their
// local position already is what the layout would write.
class LayoutQueue {
 public:
  // Notes an element; queueing one twice before the next Apply lays it out once.
  void Queue(RectTransform& element);
  // Lays out every queued element that is still active, and those queued while doing so.
  void Apply();
  bool empty() const { return queued_.empty(); }

 private:
  std::vector<Ref<RectTransform>> queued_;
};

}  // namespace engine
