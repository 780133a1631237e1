/*
 * Holds the running tweens in one list and moves each top-level one to its own elapsed time on
 * every update. The factories build a tween, pass it through Add and give back a weak handle.
 * Killing, completing or nesting a tween only marks it, and the end of the next update pass sweeps
 * it out, so counting and killing by target must pass over such leftovers. InstallTweens has to
 * run before Tweens can find the system.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/tween/SequenceTween.h"

namespace tween {

void TweenSystem::Update(engine::Engine& engine, float dt) {
  const std::uint64_t frame = engine.time().frameCount();
  // By index: callbacks may add tweens (they run in this same pass, without advancing) and
  // may kill any, which only marks them; nothing leaves the list until the pass is over.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    // Stays valid if a callback grows the list: the pointers in it may move, the tween they own
    // does not.
    Tween* t = running_[i].get();
    if (t->finished() || t->nested()) continue;
    // A tween made in this frame is shown at time 0 and advances from the next one: with dt 0.02
    // it sees 0, 0.02, 0.04.
    if (t->createdFrame != frame) t->elapsed += static_cast<double>(dt);
    t->Goto(t->elapsed);
  }
  std::erase_if(running_, [](const std::shared_ptr<Tween>& t) { return t->finished() || t->nested(); });
}

Handle TweenSystem::Add(std::shared_ptr<Tween> tween) {
  tween->createdFrame = engine_.time().frameCount();
  // Taken before the move below, which leaves `tween` empty.
  Handle handle{std::weak_ptr<Tween>(tween)};
  running_.push_back(std::move(tween));
  return handle;
}

Handle TweenSystem::Float(const engine::Object& target, float from, float to, float duration,
                          std::function<void(float)> onValue) {
  // No getter is given, so the start value has to come from SetFrom.
  auto t = std::make_shared<ValueTween<float>>(engine_, target, nullptr, std::move(onValue), to, duration);
  t->SetFrom(from);
  return Add(std::move(t));
}

Handle TweenSystem::Shake(const engine::Object& target, std::function<engine::Vec3()> get,
                          std::function<void(engine::Vec3)> set, const ShakeSettings& settings,
                          std::function<engine::Vec3(engine::Vec3)> shiftOf) {
  auto shake = std::make_shared<ShakeTween>(engine_, target, std::move(get), std::move(set), settings);
  if (shiftOf) shake->SetWorldShift(std::move(shiftOf));
  return Add(std::move(shake));
}

void TweenSystem::WorldShifted(engine::Engine& /*engine*/, engine::Vec3 delta) {
  // A callback cannot run here, so the list does not change under the walk.
  for (const auto& tween : running_) tween->OnWorldShift(delta);
}

Sequence TweenSystem::NewSequence(const engine::Object& target) {
  auto s = std::make_shared<SequenceTween>(engine_, target);
  std::weak_ptr<Tween> weak = s;
  Add(std::move(s));
  return Sequence{std::move(weak)};
}

Handle TweenSystem::DelayedCall(const engine::Object& target, float delay, std::function<void()> call) {
  auto s = std::make_shared<SequenceTween>(engine_, target);
  // The interval moves the end of the empty timeline to `delay`, where the callback is then
  // placed: a delay of 2 runs it at 2 seconds.
  s->AppendInterval(static_cast<double>(delay));
  s->AppendCallback(std::move(call));
  return Add(std::move(s));
}

Handle TweenSystem::EveryFrame(const engine::Object& target, std::function<bool(float dt)> step) {
  return Add(std::make_shared<FrameStepTween>(engine_, target, std::move(step)));
}

void TweenSystem::KillAll() {
  // Index loop: a kill can add nothing (no callbacks run), but keep it safe for re-entry.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (!running_[i]->nested()) running_[i]->Kill(false);
  }
}

int TweenSystem::Kill(const engine::Object& target, bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Tween* t = running_[i].get();
    // A placed tween is reached only through its sequence, matched by the sequence's own target.
    // The size is read anew on each turn, so a tween that OnComplete adds for this target is
    // killed and counted too.
    if (t->nested() || t->finished() || t->targetKey() != &target) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](const auto& t) {
    // A tween whose target is gone stays unfinished until its next Goto notices, so it is excluded
    // here.
    return !t->finished() && !t->nested() && !t->TargetGone();
  }));
}

TweenSystem& InstallTweens(engine::Engine& engine) {
  if (TweenSystem* existing = engine.GetSystem<TweenSystem>()) return *existing;
  return engine.AddSystem(std::make_unique<TweenSystem>(engine));
}

TweenSystem* Tweens(engine::Engine& engine) {
  if (TweenSystem* system = engine.GetSystem<TweenSystem>()) return system;
  engine.ReportMissing("TWEEN", "tween system", "no tween system was installed; nothing animates");
  return nullptr;
}

}  // namespace tween
