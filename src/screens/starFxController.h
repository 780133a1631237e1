#pragma once

#include <array>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// The level-complete panel's stars: after Reset(n) it shows stars 0 to n - 1 one after
// another, each `delay` seconds after the previous (the first `delay` after the reset), each
// with the sound "star", and ends one more `delay` after the last.
class starFxController : public engine::Component {
 public:
  static constexpr int kStarCount = 3;
  static constexpr float kStarVolume = 0.6f;

  // The display of the current scene; set when it is created.
  static inline engine::Ref<starFxController> myStarFxController;
  static void ResetClassWideState() { myStarFxController = nullptr; }

  std::array<engine::Ref<engine::GameObject>, kStarCount> starFX;
  int ea = 0;
  int currentEa = 0;
  float delay = 0.5f;
  float currentDelay = 0.0f;
  bool isEnd = false;

  // Hides every star and shows `num` (0 to 3) of them from now on.
  void Reset(int num);

 protected:
  void Awake() override { myStarFxController = this; }
  void Start() override { Reset(0); }
  void Update() override;
};

}  // namespace inkroll
