#pragma once

#include <SDL.h>

#include "platform/engine/core/Engine.h"

namespace app {

// The window a replay is watched in: every frame the game drew headless, at the
// recording's screen size (the pointer's pixels mean the same there), is shown scaled into
// it at the recording's pace (one fixed frame time per frame).
class ReplayWindow {
 public:
  ReplayWindow() = default;
  ~ReplayWindow();
  ReplayWindow(const ReplayWindow&) = delete;
  ReplayWindow& operator=(const ReplayWindow&) = delete;

  // A window of windowWidth x windowHeight for frames of frameWidth x frameHeight; false,
  // with one line on stderr, where none can be opened.
  bool Open(int windowWidth, int windowHeight, int frameWidth, int frameHeight);
  // Shows the frame the engine drew last and waits out the rest of the frame time; false
  // once the window has been closed.
  bool ShowFrame(engine::Engine& engine);

 private:
  void Close();

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
};

}  // namespace app
