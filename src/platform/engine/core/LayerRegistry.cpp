/*
 * Finds layers by scanning a table of names indexed by layer number, and builds masks from those
 * lookups.
 */
#include "platform/engine/core/LayerRegistry.h"

#include <utility>

namespace engine {

LayerRegistry::LayerRegistry() {
  names_[0] = "Default";
}

bool LayerRegistry::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return false;
  names_[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

int LayerRegistry::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match one.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::uint32_t LayerRegistry::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // Layers 0 and 3 give 1 | 8 = 9; skipping -1 avoids an undefined shift.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
