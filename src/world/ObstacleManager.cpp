/*
 * Places objects at random offsets from the ball's current position. SpawnObstacle rolls a group
 * size and calls CreateObstacle for each index; SpawnGift ends by calling SpawnProp. Track objects
 * go through Place, which takes one, clamps its height and registers it with the culler, while
 * tips are taken straight into the UI panel and handed to their obstacle. Missing templates are
 * logged once and cost only the piece that needed them.
 */
#include "world/ObstacleManager.h"

#include <algorithm>
#include <string>

#include "foundation/Pool.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "run/Common.h"
#include "run/GameManager.h"
#include "world/LoopControl.h"
#include "world/Obstacle.h"
#include "world/TrackCuller.h"

namespace inkroll {

void ObstacleManager::Start() {
  obsCount = Common::ObstacleCount(engine().activeSceneName());
}

// The culler must sit on this object, because it ignores anything that is not a direct child of
// its own transform, and that is where Place puts objects.
TrackCuller& ObstacleManager::Culler() {
  if (TrackCuller* culler = culler_.Get()) return *culler;
  TrackCuller& made = gameObject().AddComponent<TrackCuller>();
  culler_ = &made;
  return made;
}

engine::GameObject& ObstacleManager::Take(const engine::Template& recipe, engine::Transform* parent) {
  if (Pool* pool = Pool::Instance(engine())) return pool->GetObject(recipe, parent);
  return engine().Instantiate(recipe, parent, true);
}

void ObstacleManager::ReportOnce(const std::string& message) {
  // The text is the key: insert reports true only the first time, so messages that differ in
  // wording are each logged once.
  if (reported_.insert(message).second) engine::Log::Error("WORLD", message);
}

bool ObstacleManager::BallPosition(engine::Vec3& out) {
  const GameManager* gm = GameManager::Instance(engine());
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  if (ball == nullptr) {
    ReportOnce("the run has no ball; nothing is spawned on the track");
    return false;
  }
  out = ball->transform().position();
  return true;
}

void ObstacleManager::LimitVector(engine::Transform& t) {
  const engine::Vec3 p = t.position();
  t.SetPosition({p.x, std::clamp(p.y, kMinY, kMaxY), 0.0f});
}

engine::GameObject* ObstacleManager::Place(const engine::TemplateRef& recipe, engine::Vec3 at,
                                           const char* what) {
  if (recipe == nullptr) {
    ReportOnce(std::string("the spawner has no ") + what + " template; it is left out");
    return nullptr;
  }
  engine::GameObject& obj = Take(*recipe, &transform());
  obj.transform().SetPosition(at);
  // Must follow SetPosition, since the clamp reads the position back: a height of 20 becomes 18.
  LimitVector(obj.transform());
  Culler().Track(obj);
  return &obj;
}

void ObstacleManager::SpawnObstacle() {
  // The upper bound is exclusive, hence the + 1: an obsCount of 3 gives 1 to 3 obstacles, and 0
  // still gives one.
  const int n = engine().random().Range(1, std::max(obsCount, 1) + 1);
  for (int i = 0; i < n; ++i) CreateObstacle(i);
}

void ObstacleManager::CreateObstacle(int index) {
  engine::Vec3 p;
  if (!BallPosition(p)) return;
  engine::Random& random = engine().random();

  engine::GameObject* tip = nullptr;
  if (tips == nullptr) {
    ReportOnce("the spawner has no tip template; obstacles come unannounced");
  } else if (tipsPanel.Get() == nullptr) {
    // A tip outside the canvas would be placed in world units and never seen.
    ReportOnce("the spawner has no tips panel; obstacles come unannounced");
  } else {
    // From here on the tip needs an owner: each branch below that does not pass it to Init
    // switches it off, or it would stay on the canvas with nothing to move or hide it.
    tip = &Take(*tips, tipsPanel.Get());
  }

  if (obstacleList.empty()) {
    ReportOnce("the spawner has no obstacle kinds; groups bring only their rotating obstacle");
    if (tip != nullptr) tip->SetActive(false);
  } else {
    const int kind = random.Range(0, static_cast<int>(obstacleList.size()));
    const int a = random.Range(kObstacleAheadMin, kObstacleAheadMax + 1);
    // Empty for the first of a group (index 0), which therefore sits at the ball's height.
    const int b = random.Range(-kGroupDrop * index, kGroupRise * index);
    const engine::Vec3 at{p.x + static_cast<float>(a), p.y + static_cast<float>(b), 0.0f};
    engine::GameObject* obstacle = Place(obstacleList[static_cast<std::size_t>(kind)], at, "obstacle");
    Obstacle* behaviour = obstacle != nullptr ? obstacle->GetComponent<Obstacle>() : nullptr;
    if (behaviour != nullptr) {
      // Init has to come after Place, because it uses the obstacle's position to remove it near
      // the finish and to set the tip's height.
      behaviour->Init(tip != nullptr ? &tip->transform() : nullptr);
    } else {
      if (obstacle != nullptr) ReportOnce("an obstacle kind has no Obstacle behaviour; it cannot kill");
      if (tip != nullptr) tip->SetActive(false);
    }
  }

  // This runs for each index, whatever became of the obstacle above, so a group of three asks for
  // three rotating obstacles.
  const int c = random.Range(kRotatingAheadMin, kRotatingAheadMax + 1);
  const float y = random.Range(p.y - kSpread, p.y + kSpread);
  Place(rotateObs, {p.x + static_cast<float>(c), y, 0.0f}, "rotating obstacle");
}

void ObstacleManager::SpawnGift() {
  engine::Vec3 p;
  if (BallPosition(p)) {
    const float y = engine().random().Range(p.y - kSpread, p.y + kSpread);
    Place(gift, {p.x + kGiftAhead, y, 0.0f}, "gift");
  }
  // LoopControl raises this flag before calling here and asks for no gift while it is up. It is
  // therefore cleared even when there was no ball; otherwise gifts would stop for good.
  if (LoopControl* loop = LoopControl::Instance(engine())) loop->isSpawnGift = false;
  SpawnProp();
}

void ObstacleManager::SpawnProp() {
  engine::Vec3 p;
  if (!BallPosition(p)) return;
  engine::Random& random = engine().random();
  const int a = random.Range(kPropAheadMin, kPropAheadMax + 1);
  const float y = random.Range(p.y, p.y + kPropRise);
  Place(props, {p.x + static_cast<float>(a), y, 0.0f}, "companion");
}

}  // namespace inkroll
