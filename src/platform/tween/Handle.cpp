/*
 * Forwards each call to the tween behind a weak reference and does nothing once that tween is
 * inactive. Setters return the handle either way, so a chain of calls needs no checks.
 */
#include "platform/tween/Handle.h"

#include "platform/tween/Tween.h"

namespace tween {

std::shared_ptr<Tween> Handle::Lock() const {
  std::shared_ptr<Tween> t = tween_.lock();
  // A tween whose target is gone counts as inactive even while it is not yet marked finished.
  if (t == nullptr || t->finished() || t->TargetGone()) return nullptr;
  return t;
}

bool Handle::IsActive() const {
  return Lock() != nullptr;
}

void Handle::Kill(bool complete) {
  // The locked pointer keeps the tween alive until Kill returns, even if a callback drops the
  // other owners.
  if (auto t = Lock()) t->Kill(complete);
}

Handle& Handle::SetEase(Ease ease) {
  if (auto t = Lock()) t->ease = ease;
  return *this;
}

Handle& Handle::SetDelay(float seconds) {
  if (auto t = Lock()) t->delay = seconds < 0.0f ? 0.0f : seconds;
  return *this;
}

Handle& Handle::SetLoops(int loops, LoopType type) {
  if (auto t = Lock()) {
    // Any negative count becomes the one value that means endless.
    t->loops = loops < 0 ? kInfiniteLoops : loops;
    t->loopType = type;
  }
  return *this;
}

Handle& Handle::SetSnapping(bool snapping) {
  if (auto t = Lock()) t->snapping = snapping;
  return *this;
}

Handle& Handle::OnComplete(std::function<void()> callback) {
  if (auto t = Lock()) t->onComplete = std::move(callback);
  return *this;
}

Handle& Handle::OnUpdate(std::function<void()> callback) {
  if (auto t = Lock()) t->onUpdate = std::move(callback);
  return *this;
}

double Handle::Duration(bool includeLoops) const {
  auto t = Lock();
  if (t == nullptr) return 0.0;
  return includeLoops ? t->fullDuration() : static_cast<double>(t->duration);
}

}  // namespace tween
