#pragma once

#include "scenes/art/ArtLibrary.h"

namespace inkroll::art {

// One library for all art tests: drawing every sprite is the slow part, so it is done
// once per test run.
inline ArtLibrary& SharedArtLibrary() {
  static ArtLibrary library;
  return library;
}

}  // namespace inkroll::art
