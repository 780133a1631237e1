#pragma once

#include <cstdint>

namespace inkroll {

// The ad networks. Admob is network A, Pangle network B; the other two values are kept for
// networks the game may add and are never selected.
enum class ADType : std::int32_t { Admob = 0, Pangle = 1, Reserved2 = 2, Reserved3 = 3 };

}  // namespace inkroll
