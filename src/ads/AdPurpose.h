#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace inkroll {

// What a rewarded ad is for; the reward goes to the screen that asked for it.
enum class AdType : std::int32_t { AddCoin = 0, AddLives = 1, AddProgress = 2, Reborn = 3, Bonus = 4 };

// The status text of an earned reward: the member's name ("AddCoin" ... "Bonus"); nothing
// for a value outside the enumeration.
constexpr std::optional<std::string_view> AdTypeName(AdType type) {
  switch (type) {
    case AdType::AddCoin:
      return "AddCoin";
    case AdType::AddLives:
      return "AddLives";
    case AdType::AddProgress:
      return "AddProgress";
    case AdType::Reborn:
      return "Reborn";
    case AdType::Bonus:
      return "Bonus";
  }
  return std::nullopt;
}

// The status of a rewarded ad from its request until its reward is earned.
inline constexpr std::string_view kAdStatusNull = "Null";

}  // namespace inkroll
