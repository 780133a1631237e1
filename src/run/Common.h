#pragma once

#include <string>
#include <string_view>

namespace inkroll {

// Per-map tuning and two text formats, as class-wide functions. Maps are looked up by the
// exact, case-sensitive name of the running scene ("Map1" to "Map10").
class Common {
 public:
  // Track length in world units (the finish flag's x) for levels up to 50; any other scene 100.
  static int TotalDistance(std::string_view scene, int level);
  // How many obstacles a spawn group may hold; any other scene 2.
  static int ObstacleCount(std::string_view scene);
  // The forward force on the ball while it touches a line; 7.5 on every map above level 50.
  static float SpeedByMap(std::string_view scene);
  // The level caption in the current language.
  static std::string MapLevel(int level);
  // A compact amount: below 10000 the plain number, then "12.3K", "1.0M", "2.1B".
  static std::string GetStrByIntger(int value);
  // The ASCII digits of a text as an int ("Map10" gives 10). Throws std::invalid_argument
  // when there is no digit and std::out_of_range when the number exceeds an int.
  static int FilterNumbers(std::string_view value);
};

}  // namespace inkroll
