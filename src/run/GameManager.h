#pragma once

#include <limits>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace inkroll {

// The run controller of a map scene: loads the saved level when the scene is created,
// measures the track and places the finish flag on the first update, and moves the player
// on to the next level. It also holds the state the run's components share.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kTargetFrameRate = 60;
  // Levels up to this one use the per-map track table; above it every map is random and
  // the track is kDistancePerLevelAbove × level units long.
  static constexpr int kLastTunedLevel = 50;
  static constexpr int kDistancePerLevelAbove = 60;
  static constexpr int kLevelsPerMap = 5;
  static constexpr int kMapCount = 10;
  // Every eighth counted opportunity shows an interstitial.
  static constexpr int kAdCountBeforeInterstitial = 7;

  // Process-wide run state. isStart: the ball is in motion. level: the current level, 0
  // until the first map scene is created. AdCount: opportunities since the last interstitial.
  static inline bool isStart = false;
  static inline int level = 0;
  static inline int AdCount = 0;
  // Not moving, no level, no counted opportunity: the state a new process starts with.
  static void ResetClassWideState() {
    isStart = false;
    level = 0;
    AdCount = 0;
  }

  engine::Ref<engine::GameObject> player;  // the object tagged "Player"
  float distance = 0.0f;                   // track length; the finish flag's x
  engine::Ref<engine::Text> distanceText;
  float nowDistance = 0.0f;  // the furthest x the ball has reached in this run
  engine::Ref<engine::Transform> End;
  int collectProps = 0;  // companions collected in this run
  engine::Ref<engine::RectTransform> canvasRect;
  std::vector<engine::TemplateRef> LineList;      // drawn-line templates by line skin
  std::vector<engine::SpriteRef> LineSpriteList;  // line-skin pictures, same order

  // Saves the next level and loads its map; counts one interstitial opportunity.
  void NextLevelMap();
  // The level after this one (a hand-edited level at the very top of the range stays there).
  static int NextLevel() { return level < std::numeric_limits<int>::max() ? level + 1 : level; }
  // Counts one interstitial opportunity; with isShow, the eighth shows an interstitial.
  static void AddAdCount(engine::Engine& engine, bool isShow);
  // Where a world x lies along the track, and back. The track starts at x = 0 of the map
  // scene; once the ball is far out the world is shifted back toward the origin
  // (PlayerControl), so distances along the track (distance, nowDistance, the spawner's
  // intervals) and world positions differ by the shift.
  float TrackX(float worldX) const;
  float WorldX(double trackX) const;
  // A world position as an offset from the canvas centre, in canvas units.
  engine::Vec2 WorldToUgui(engine::Vec3 position) const;
  // The width of the current map's canvas; 0 when the scene has no canvas.
  static float CanvasWidth(engine::Engine& engine);

  // The map scene that plays `level`: "Map1" to "Map10" in order up to level 50, a random
  // one above (drawn from the engine's random numbers); "Map1" for a level below 1.
  static std::string MapSceneFor(engine::Engine& engine, int forLevel);
  // The caption of a track length: "50M", "3060M".
  static std::string DistanceCaption(float distance);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace inkroll
