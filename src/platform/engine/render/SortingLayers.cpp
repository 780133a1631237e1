/*
 * Turns layer names into drawing positions, a position being the name's index in an ordered list.
 * Each lookup walks the list afresh, so replacing it takes effect at once, but an index a caller
 * kept from before may be out of date. Replacing it also forgets which unknown names were already
 * logged.
 */
#include "platform/engine/render/SortingLayers.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kDefaultLayer = "Default";

// The game's layers, back to front: scenery, pickups and obstacles, the drawn lines, the
// ball over its line, then what covers everything.
const char* const kGameLayers[] = {"Background", kDefaultLayer, "Props",  "Line",
                                   "Ball",       "Foreground",  "Effects"};

}  // namespace

SortingLayers::SortingLayers() : names_(std::begin(kGameLayers), std::end(kGameLayers)) {}

void SortingLayers::Set(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), kDefaultLayer) == backToFront.end())
    backToFront.insert(backToFront.begin(), kDefaultLayer);
  names_ = std::move(backToFront);
  reported_.clear();
}

int SortingLayers::IndexOf(std::string_view name) const {
  int defaultIndex = 0;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
    if (names_[i] == kDefaultLayer) defaultIndex = static_cast<int>(i);
  }
  // The loop has passed the whole list by now, so defaultIndex is settled: with the game's layers
  // an unknown name gives 1.
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    Log::Error("RENDER", "unknown sorting layer \"" + std::string(name) + "\", drawn as \"Default\"");
  }
  return defaultIndex;
}

void SortingLayers::SetUnlitFrom(std::string_view name) {
  unlitFrom_ = std::string(name);
}

int SortingLayers::unlitFrom() const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == unlitFrom_) return static_cast<int>(i);
  }
  // One past the last index, so no layer's position reaches it.
  return static_cast<int>(names_.size());
}

}  // namespace engine
