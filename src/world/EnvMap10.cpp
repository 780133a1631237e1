#include "world/EnvMap10.h"

#include "run/GameManager.h"

namespace inkroll {
namespace {

constexpr float kSecondsPerSet = 10.0f;
constexpr float kStepSumTolerance = 1e-4f;

}  // namespace

void EnvMap10::FixedUpdate() {
  if (!GameManager::isStart) return;
  timer += engine().time().deltaTime();
  // Fifty 0.02 s steps make a second even though their float sum falls a hair short of 1.
  if (timer < 1.0f - kStepSumTolerance || isPause) return;
  timer = 0.0f;
  totalTime += 1.0f;
  if (totalTime >= kSecondsPerSet) {
    isPause = true;
    ChangeParticle();
  }
}

void EnvMap10::ChangeParticle() {
  const int last = static_cast<int>(particleList.size()) - 1;
  playIndex = playIndex >= last ? 0 : playIndex + 1;
  for (int i = 0; i <= last; ++i) {
    if (engine::GameObject* set = particleList[static_cast<std::size_t>(i)].Get())
      set->SetActive(i == playIndex);
  }
  totalTime = 0.0f;
  isPause = false;
}

}  // namespace inkroll
