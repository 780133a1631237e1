#pragma once

#include <string>

namespace prefs {

// The kinds a saved value can have (PrefValue's alternatives).
enum class PrefKind { Int, Float, Text };

// A key the game saves and the kind its readers expect: what a damaged save is salvaged by.
// The game's catalogue of them is SavedKeyCatalogue() (src/foundation/PrefKeys.h).
struct KnownKey {
  std::string name;
  PrefKind kind;
};

}  // namespace prefs
