#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"

namespace inkroll {

// The isAlready guard of the services that live for the whole process. Call it first when
// the component is created, with the class's own class-wide flag:
//
//   void Awake() override { if (!RetainFirstCopy(isAlready, *this)) return; ... }
//
// The first copy is retained across scene loads and sets the flag; a later copy (one that
// arrived with a later scene) destroys its own object and returns false.
inline bool RetainFirstCopy(bool& isAlready, engine::Component& self) {
  if (isAlready) {
    self.engine().Destroy(self.gameObject());
    return false;
  }
  self.engine().DontDestroyOnLoad(self.gameObject());
  isAlready = true;
  return true;
}

}  // namespace inkroll
