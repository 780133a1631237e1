#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names of the sorting layers, back to front. A renderer on a layer drawn later covers
// one on a layer drawn earlier, whatever their orders. An unknown name sorts as "Default"
// and is reported once. It starts with the game's layers: "Background", "Default",
// "Props", "Line", "Ball", "Foreground", "Effects".
class SortingLayers {
 public:
  SortingLayers();
  // Replaces the list; "Default" is added at the front when missing.
  void Set(std::vector<std::string> backToFront);
  const std::vector<std::string>& names() const { return names_; }
  // Position of the layer in drawing order; "Default"'s position for an unknown name.
  int IndexOf(std::string_view name) const;
  // The 2D lights shade the layers before this one only: it and the layers after it are
  // drawn at full light, over the lit ones. Unset (or unknown): every layer is lit.
  void SetUnlitFrom(std::string_view name);
  int unlitFrom() const;

 private:
  std::vector<std::string> names_;
  std::string unlitFrom_;
  mutable std::vector<std::string> reported_;
};

}  // namespace engine
