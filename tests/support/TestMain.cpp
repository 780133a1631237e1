// The main of every test executable: a headless environment, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // No display and no sound card: SDL's dummy drivers. A caller's own choice wins.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("INKROLL_ASSETS", INKROLL_TEST_ASSETS_DIR, 0);
  setenv("INKROLL_SOURCE_DIR", INKROLL_TEST_SOURCE_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
