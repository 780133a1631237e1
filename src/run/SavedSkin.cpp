#include "run/SavedSkin.h"

#include <string>

#include "foundation/Prefs.h"
#include "platform/engine/core/Log.h"

namespace inkroll {

int SavedSkin::Read(engine::Engine& engine, IntPref pref, std::size_t skinCount) {
  const int skin = inkroll::Read(Prefs(engine), pref);
  if (skin >= 0 && static_cast<std::size_t>(skin) < skinCount) return skin;
  engine::Log::Error("RUN", "saved " + std::string(pref.key) + " " + std::to_string(skin) +
                                " is not one of the " + std::to_string(skinCount) + " skins; using skin 0");
  return 0;
}

}  // namespace inkroll
