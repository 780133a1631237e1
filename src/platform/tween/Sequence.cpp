/*
 * Passes each building call on to the SequenceTween behind the handle and returns the handle
 * itself, so that calls chain. Nothing is placed when the sequence, or the tween to be placed, can
 * no longer be locked.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceTween.h"

namespace tween {

std::shared_ptr<SequenceTween> Sequence::LockSequence() const {
  // The cast is unchecked: a Sequence must only ever be made from a pointer to a SequenceTween. A
  // null lock stays null.
  return std::static_pointer_cast<SequenceTween>(Lock());
}

Sequence& Sequence::Append(const Handle& tween) {
  auto child = tween.Lock();
  // The timeline receives a shared pointer, which keeps the child alive after the tween system
  // drops it.
  if (auto s = LockSequence(); s && child) s->Append(std::move(child));
  return *this;
}

Sequence& Sequence::Join(const Handle& tween) {
  auto child = tween.Lock();
  if (auto s = LockSequence(); s && child) s->Join(std::move(child));
  return *this;
}

Sequence& Sequence::Insert(float at, const Handle& tween) {
  auto child = tween.Lock();
  if (auto s = LockSequence(); s && child) s->Insert(static_cast<double>(at), std::move(child));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = LockSequence()) s->AppendInterval(static_cast<double>(seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = LockSequence()) s->PrependInterval(static_cast<double>(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto s = LockSequence()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto s = LockSequence()) s->InsertCallback(static_cast<double>(at), std::move(callback));
  return *this;
}

}  // namespace tween
