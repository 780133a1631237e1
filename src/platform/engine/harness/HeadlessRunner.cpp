/*
 * Steps an engine by a fixed frame time, with the optional hooks run around each frame.
 */
#include "platform/engine/harness/HeadlessRunner.h"

#include <cmath>

namespace engine {

bool HeadlessRunner::LoadScene(std::string_view name) {
  if (engine_.scenes().FindByName(name) == nullptr) {
    engine_.LoadScene(name);  // logs the error
    return false;
  }
  engine_.LoadScene(name);
  engine_.ApplyPendingChanges();
  return true;
}

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    engine_.Frame(frameTime_);
    if (afterFrame) afterFrame();
  }
}

void HeadlessRunner::StepSeconds(float seconds) {
  // The small tolerance absorbs rounding in the division: a quotient just above 60 stays at 60
  // frames instead of becoming 61.
  const int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f));
  Step(frames);
}

void HeadlessRunner::Tap(Vec2 screenPixels) {
  PointerDown(screenPixels);
  Step();
  PointerUp(screenPixels);
  Step();
}

}  // namespace engine
