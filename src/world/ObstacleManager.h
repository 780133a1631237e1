#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec3.h"

namespace inkroll {

class TrackCuller;

// Spawns what fills the track ahead of the ball: obstacle groups, each obstacle with its
// warning tip and each group with a rotating obstacle, and gifts with a companion. Every
// object comes from the scene's Pool; only the companion ever goes back to it.
class ObstacleManager : public Singleton<ObstacleManager> {
 public:
  // Obstacles land kObstacleAhead ahead of the ball and up to kGroupRise × index above
  // or kGroupDrop × index below it (index 0 at the ball's height); the rotating obstacle
  // kRotatingAhead ahead within kSpread of its height. Integer ranges are inclusive.
  static constexpr int kObstacleAheadMin = 10;
  static constexpr int kObstacleAheadMax = 24;
  static constexpr int kGroupDrop = 3;
  static constexpr int kGroupRise = 6;
  static constexpr int kRotatingAheadMin = 15;
  static constexpr int kRotatingAheadMax = 29;
  static constexpr float kSpread = 3.0f;
  static constexpr float kGiftAhead = 20.0f;
  static constexpr int kPropAheadMin = 10;
  static constexpr int kPropAheadMax = 17;
  static constexpr float kPropRise = 3.0f;
  // Every placed object's height is clamped to this band.
  static constexpr float kMinY = -3.0f;
  static constexpr float kMaxY = 18.0f;
  static constexpr int kDefaultObsCount = 2;

  engine::TemplateRef tips;                       // the warning tip, a UI element
  std::vector<engine::TemplateRef> obstacleList;  // the obstacle kinds, each with Obstacle
  engine::Ref<engine::Transform> tipsPanel;       // parent of every tip, in the canvas frame
  engine::TemplateRef rotateObs;
  engine::TemplateRef gift;
  engine::TemplateRef props;        // the companion
  int obsCount = kDefaultObsCount;  // largest group; the map's value from the first update

  // One group of 1 to obsCount obstacles ahead of the ball.
  void SpawnObstacle();
  // The index-th obstacle of a group, its tip and one rotating obstacle.
  void CreateObstacle(int index);
  // One gift, then one companion.
  void SpawnGift();
  void SpawnProp();
  // Clamps a placed object's height into kMinY..kMaxY (z becomes 0).
  static void LimitVector(engine::Transform& t);

 protected:
  void Start() override;

 private:
  // The ball's position, or nothing (logged once) when the scene has no ball.
  bool BallPosition(engine::Vec3& out);
  // A pooled object (or a copy) of `recipe` under this object, placed and clamped.
  engine::GameObject* Place(const engine::TemplateRef& recipe, engine::Vec3 at, const char* what);
  // A copy of `recipe` from the scene's pool, or a fresh one when the scene has no pool.
  engine::GameObject& Take(const engine::Template& recipe, engine::Transform* parent);
  // Logs a fault of the scene data once per scene, however often the spawner meets it.
  void ReportOnce(const std::string& message);

  // Parks what the ball has left far behind (added to this object on the first spawn).
  TrackCuller& Culler();

  std::unordered_set<std::string> reported_;
  engine::Ref<TrackCuller> culler_;
};

}  // namespace inkroll
