#pragma once

#include "platform/engine/harness/TempFolder.h"

namespace testing_support {

// The tests' temporary folder: a fresh folder removed with everything in it.
using TempDir = engine::TempFolder;

}  // namespace testing_support
