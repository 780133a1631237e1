#pragma once

#include <cstdint>
#include <string_view>

namespace inkroll {

// What a rewarded ad is for; the reward goes to the screen that asked for it.
enum class AdType : std::int32_t { AddCoin = 0, AddLives = 1, AddProgress = 2, Reborn = 3, Bonus = 4 };

}  // namespace inkroll
