#include "run/SavedSkin.h"

#include <string>

#include "foundation/Prefs.h"
#include "foundation/SkinInventory.h"
#include "platform/engine/core/Log.h"

namespace inkroll {

int SavedSkin::Read(engine::Engine& engine, IntPref pref, std::size_t skinCount) {
  const prefs::PreferenceStore* store = Prefs(engine);
  // With the store's array saved, the skin in use is the one it shows in use (the saved
  // index unless that skin is not owned), so a damaged save never plays a skin not owned.
  const IntArrayPref array = pref.key == PrefKeys::BallSkin.key ? PrefKeys::BallArray : PrefKeys::LineArray;
  if (store != nullptr && store->HasKey(array.key)) {
    const SkinInventory owned = SkinInventory::Load(store, array, pref, skinCount);
    return owned.used;
  }
  const int skin = inkroll::Read(store, pref);
  if (skin >= 0 && static_cast<std::size_t>(skin) < skinCount) return skin;
  engine::Log::Error("RUN", "saved " + std::string(pref.key) + " " + std::to_string(skin) +
                                " is not one of the " + std::to_string(skinCount) + " skins; using skin 0");
  return 0;
}

}  // namespace inkroll
