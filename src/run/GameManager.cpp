#include "run/GameManager.h"

#include <algorithm>
#include <limits>

#include "ads/AdMiddleware.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/render/Camera.h"
#include "run/Common.h"

namespace inkroll {

void GameManager::Awake() {
  engine().time().SetTargetFrameRate(kTargetFrameRate);
  player = engine().FindWithTag("Player");
  const int stored = Read(Prefs(engine()), PrefKeys::Level);
  // The game only ever stores 1 or more; a hand-edited 0 or below would name a map that
  // does not exist once advanced, so such a level plays as level 1 (the save is untouched).
  if (stored < 1) {
    engine::Log::Error("RUN", "saved Level " + std::to_string(stored) + " is below 1; playing level 1");
    level = 1;
  } else {
    level = stored;
  }
}

void GameManager::Start() {
  distance = level <= kLastTunedLevel
                 ? static_cast<float>(Common::TotalDistance(engine().activeSceneName(), level))
                 : static_cast<float>(kDistancePerLevelAbove) * static_cast<float>(level);
  std::string missing;
  if (engine::Text* text = distanceText.Get()) {
    text->SetText(DistanceCaption(distance));
  } else {
    missing += " the distance text;";
  }
  if (engine::Transform* end = End.Get()) {
    end->SetPosition({WorldX(static_cast<double>(distance)), end->position().y, 0.0f});
  } else {
    missing += " the finish object (the run cannot be finished);";
  }
  if (!player) missing += " an object tagged \"Player\";";
  if (!missing.empty())
    engine::Log::Error("RUN", "the map scene lacks" + missing.substr(0, missing.size() - 1));
  collectProps = 0;
}

void GameManager::NextLevelMap() {
  level = NextLevel();
  Write(Prefs(engine()), PrefKeys::Level, level);
  engine().LoadScene(MapSceneFor(engine(), level));
  AddAdCount(engine(), true);
}

void GameManager::AddAdCount(engine::Engine& engine, bool isShow) {
  AdCount += 1;
  if (isShow && AdCount > kAdCountBeforeInterstitial) {
    // The count starts again only once an interstitial has shown: an opportunity with none
    // loaded waits for the next one instead of skipping a whole round of eight.
    AdMiddleware* ads = AdMiddleware::Instance(engine);
    if (ads != nullptr && ads->ShowInterstitialAd()) AdCount = 0;
  }
}

std::string GameManager::MapSceneFor(engine::Engine& engine, int forLevel) {
  // A level below 1 (a hand-edited save) plays on the first map, as level 1 does.
  const int n = forLevel <= kLastTunedLevel ? (std::max(forLevel, 1) - 1) / kLevelsPerMap + 1
                                            : engine.random().Range(1, kMapCount + 1);
  return "Map" + std::to_string(n);
}

std::string GameManager::DistanceCaption(float distance) {
  // The shortest text that reads back as the same float: whole numbers have no decimals.
  return engine::ShortestText(distance) + "M";
}

float GameManager::TrackX(float worldX) const {
  return static_cast<float>(static_cast<double>(worldX) - static_cast<double>(engine().worldShift().x));
}

float GameManager::WorldX(double trackX) const {
  return static_cast<float>(trackX + static_cast<double>(engine().worldShift().x));
}

engine::Vec2 GameManager::WorldToUgui(engine::Vec3 position) const {
  const engine::Camera* cam = engine::Camera::main(engine());
  const engine::RectTransform* canvas = canvasRect.Get();
  if (cam == nullptr || canvas == nullptr) return {};
  const engine::Vec3 s = cam->WorldToScreenPoint(position);
  const float w = static_cast<float>(engine().screen().width);
  const float h = static_cast<float>(engine().screen().height);
  const engine::Vec2 c = canvas->size();
  return {(s.x - w * 0.5f) / w * c.x, (s.y - h * 0.5f) / h * c.y};
}

float GameManager::CanvasWidth(engine::Engine& engine) {
  const GameManager* gm = Instance(engine);
  const engine::RectTransform* canvas = gm != nullptr ? gm->canvasRect.Get() : nullptr;
  return canvas != nullptr ? canvas->size().x : 0.0f;
}

}  // namespace inkroll
