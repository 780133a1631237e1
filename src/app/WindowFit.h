#pragma once

namespace app {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The window's default size: the phone-shaped `preferred` size, made smaller in its own
// proportions where it would not fit in `kDisplayShare` of the display's usable area (the
// desktop less its panels). A display that reports no area leaves `preferred` as it is.
inline constexpr float kDisplayShare = 0.9f;
WindowSize FitWindow(WindowSize preferred, WindowSize usable);

}  // namespace app
