/*
 * One test that always passes once the engine header compiles.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"

namespace {
TEST(Placeholder, Builds) { SUCCEED(); }
}  // namespace
