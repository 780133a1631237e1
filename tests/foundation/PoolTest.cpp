#include <gtest/gtest.h>

#include "foundation/Pool.h"

namespace {
TEST(PoolPlaceholder, Builds) { SUCCEED(); }
}  // namespace
