#pragma once

#include <cstdint>

namespace inkroll {

// The state of one skin, stored as its number in "BallArray" and "LineArray".
enum class ItemStatusType : std::int32_t {
  Lock = 0,  // not owned
  Free = 1,  // owned, not in use
  Use = 2,   // owned and in use; one per kind
};

}  // namespace inkroll
