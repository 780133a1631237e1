#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 physics layers. Layer 0 is "Default"; scenes name the others.
class LayerRegistry {
 public:
  static constexpr int kCount = 32;

  LayerRegistry();
  // Gives `layer` a name; returns false for a layer outside 0..31.
  bool SetName(int layer, std::string name);
  // The layer of that name, or -1 when no layer has it.
  int NameToLayer(std::string_view name) const;
  // A bit mask of the named layers; unknown names add nothing.
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
