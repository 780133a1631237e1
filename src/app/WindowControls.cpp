/*
 * Turns SDL window and key events into three flags, a count of back presses and full screen
 * switches. Handle is fed the events; the caller then collects the presses and asks whether the
 * window is away. The flags are separate, so a window that is shown again but still lacks focus
 * stays away.
 */
#include "app/WindowControls.h"

#include <string>

#include "platform/engine/core/Log.h"

namespace app {

bool WindowControls::Handle(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        break;
      case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
        hidden_ = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
      default:
        break;
    }
    return false;
  }
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  const SDL_Keycode key = e.key.keysym.sym;
  const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
  const bool fullScreenKey = key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
  const bool backKey = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
  if (!fullScreenKey && !backKey) return false;
  // Only the first press acts. Repeats of a held key and its release still return true, so holding
  // F11 does not flip the mode back and forth and the game sees no stray half of the key.
  if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
    if (fullScreenKey) ToggleFullScreen();
    if (backKey) ++backPresses_;
  }
  return true;
}

// Reading empties the count, so each press is handed out once.
int WindowControls::TakeBackPresses() {
  const int n = backPresses_;
  backPresses_ = 0;
  return n;
}

void WindowControls::ToggleFullScreen() {
  // The desktop's own mode: no mode switch, the picture keeps its proportions within it.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    engine::Log::Error("APP", std::string("cannot switch full screen: ") + SDL_GetError());
  }
}

}  // namespace app
