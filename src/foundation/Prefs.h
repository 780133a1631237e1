#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsSystem.h"

namespace inkroll {

// The game's preference store. When the app did not install one (a test, a tool), an
// in-memory store is installed on first use and one line is logged.
inline prefs::PreferenceStore& Prefs(engine::Engine& engine) {
  return prefs::StoreOf(engine);
}

}  // namespace inkroll
