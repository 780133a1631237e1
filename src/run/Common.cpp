/*
 * Map figures come from one table searched by scene name, and each lookup has its own constant for
 * a scene without a row. SpeedByMap also reads GameManager::level, so its result depends on shared
 * run state and the level must be loaded first. The remaining functions turn numbers into text and
 * text into a number.
 */
#include "run/Common.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "presentation/Localization.h"
#include "run/GameManager.h"

namespace inkroll {
namespace {

struct MapTuning {
  std::string_view name;
  int distancePerLevel;
  int distanceBase;
  int obstacleCount;
  float speed;
};

// Track length = distancePerLevel × level + distanceBase.
constexpr std::array<MapTuning, 10> kMaps{{
    {"Map1", 10, 40, 2, 4.0f},
    {"Map2", 10, 50, 3, 4.5f},
    {"Map3", 12, 58, 3, 5.0f},
    {"Map4", 14, 56, 3, 6.0f},
    {"Map5", 15, 35, 4, 7.0f},
    {"Map6", 15, 35, 4, 7.0f},
    {"Map7", 16, 44, 5, 7.5f},
    {"Map8", 18, 52, 5, 8.0f},
    {"Map9", 20, 70, 6, 8.0f},
    {"Map10", 20, 80, 6, 8.0f},
}};

constexpr int kOtherSceneDistance = 100;
constexpr int kOtherSceneObstacles = 2;
constexpr float kOtherSceneSpeed = 5.0f;
constexpr int kLastTunedLevel = 50;
constexpr float kSpeedAboveTunedLevels = 7.5f;

// Compares whole names, so "Map1" does not match "Map10". The pointer leads into the constant
// table and stays valid; null means that the scene has no row.
const MapTuning* Find(std::string_view scene) {
  for (const auto& m : kMaps) {
    if (m.name == scene) return &m;
  }
  return nullptr;
}

std::string FixedOne(float value, char suffix) {
  // One decimal, a tie rounded away from zero (10.25 gives 10.3), always with a point: the
  // compact amounts use the invariant culture. The float's exact value times ten fits a
  // double exactly, so the tie test is exact too. Amounts here are never negative.
  const auto tenths = static_cast<long long>(std::floor(static_cast<double>(value) * 10.0 + 0.5));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

}  // namespace

int Common::TotalDistance(std::string_view scene, int level) {
  const MapTuning* m = Find(scene);
  // Level 12 on "Map3" gives 12 × 12 + 58 = 202.
  return m != nullptr ? m->distancePerLevel * level + m->distanceBase : kOtherSceneDistance;
}

int Common::ObstacleCount(std::string_view scene) {
  const MapTuning* m = Find(scene);
  return m != nullptr ? m->obstacleCount : kOtherSceneObstacles;
}

float Common::SpeedByMap(std::string_view scene) {
  // Tested before the lookup, so above level 50 the table is not consulted, even for a scene
  // without a row. Level 50 itself still uses its map's speed.
  if (GameManager::level > kLastTunedLevel) return kSpeedAboveTunedLevels;
  const MapTuning* m = Find(scene);
  return m != nullptr ? m->speed : kOtherSceneSpeed;
}

std::string Common::MapLevel(int level) {
  const std::string number = std::to_string(level);
  switch (Localization::currentLanguage) {
    case LanguageType::Chinese:
      return "关卡等级 " + number;
    case LanguageType::Arabic:
      return number + " مستوى الخريطة";
    case LanguageType::English:
      break;
  }
  return "Map Level " + number;
}

std::string Common::GetStrByIntger(int value) {
  // The band is chosen on the whole number before dividing: 12345 becomes 12.345, then 123 tenths,
  // then "12.3K". Values below 10000, negative ones included, match no band and are printed in
  // full, which keeps negatives out of FixedOne.
  if (value >= 10000 && value <= 999999) return FixedOne(static_cast<float>(value) / 1000.0f, 'K');
  if (value >= 1000000 && value <= 999999999) {
    return FixedOne(static_cast<float>(value) / 1000.0f / 1000.0f, 'M');
  }
  if (value >= 1000000000) return FixedOne(static_cast<float>(value) / 1000.0f / 1000.0f / 1000.0f, 'B');
  return std::to_string(value);
}

int Common::FilterNumbers(std::string_view value) {
  std::string digits;
  for (char c : value) {
    // Digits from separate places are joined and a minus sign is dropped: "1a2" gives 12 and "-5"
    // gives 5.
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  if (digits.empty())
    throw std::invalid_argument("FilterNumbers: no digit in \"" + std::string(value) + "\"");
  long long n = 0;
  for (char c : digits) {
    n = n * 10 + (c - '0');
    // Checked after each digit, so n is at most the int limit before the next step and n * 10 + 9
    // cannot overflow a long long, however long the text is.
    if (n > std::numeric_limits<int>::max()) {
      throw std::out_of_range("FilterNumbers: \"" + std::string(value) + "\" exceeds an int");
    }
  }
  return static_cast<int>(n);
}

}  // namespace inkroll
