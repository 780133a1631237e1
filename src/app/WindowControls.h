#pragma once

#include <SDL.h>

namespace app {

// The desktop window's own keys and states, beside the pointer: F11 and Alt+Enter toggle
// full screen; Escape and the Android Back key ask for the game's back; the game holds
// (no frame runs, nothing is heard) while the window is minimised, hidden or unfocused,
// and goes on when it is shown and focused again.
class WindowControls {
 public:
  explicit WindowControls(SDL_Window* window) : window_(window) {}

  // Takes one event; true when it was one of the window's own keys, which the pointer and
  // the game then do not see.
  bool Handle(const SDL_Event& e);
  // Whether the game should hold now.
  bool away() const { return minimised_ || hidden_ || !focused_; }
  // Presses of the back key since the last call.
  int TakeBackPresses();

 private:
  void ToggleFullScreen();

  SDL_Window* window_;
  bool minimised_ = false;
  bool hidden_ = false;
  bool focused_ = true;  // until the window manager says otherwise
  int backPresses_ = 0;
};

}  // namespace app
