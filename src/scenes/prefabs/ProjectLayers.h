#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace inkroll::scenes {

// The physics layers of every scene, by name, and which of them touch.
//   Ball          the ball's own circle
//   Magnet        the ball's pickup circle (a trigger)
//   Line          a line being drawn, and the edge colliders of every drawn line
//   CantDrawOver  finished lines (the line object moves there when its stroke ends)
//   Obstacle      obstacles and the rotating obstacle
//   Pickup        gifts, companions and the finish trigger
// The ball touches lines, obstacles and pickups; the magnet senses pickups and lines; lines,
// obstacles and pickups pass through each other.
struct ProjectLayers {
  static constexpr int kDefault = 0;
  static constexpr int kLine = 8;
  static constexpr int kCantDrawOver = 9;
  static constexpr int kBall = 10;
  static constexpr int kMagnet = 11;
  static constexpr int kObstacle = 12;
  static constexpr int kPickup = 13;

  static constexpr std::string_view kLineName = "Line";
  static constexpr std::string_view kCantDrawOverName = "CantDrawOver";

  // Sorting layers of the world, back to front.
  static constexpr std::string_view kSortingOrder[] = {"Sky",  "Back",  "Ground", "Default",
                                                       "Line", "Props", "Ball",   "Effects"};
  // A map's light (the moonrise's dusk) shades its sky, scenery and ground only: the lines,
  // obstacles, pickups, ball and effects stay at full light, so they read on every map.
  static constexpr std::string_view kFirstUnlitSorting = "Line";

  // Names the layers and sets the collision matrix of the engine's physics world and the
  // sorting layers of its render system (each when installed). Safe to call again.
  static void Configure(engine::Engine& engine);
};

}  // namespace inkroll::scenes
