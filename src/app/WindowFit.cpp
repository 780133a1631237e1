/*
 * Shrinks a preferred window size, in proportion, to fit a share of the display.
 */
#include "app/WindowFit.h"

#include <algorithm>

namespace app {

WindowSize FitWindow(WindowSize preferred, WindowSize usable) {
  if (usable.width <= 0 || usable.height <= 0 || preferred.width <= 0 || preferred.height <= 0)
    return preferred;
  // The tighter side decides: 540x960 on a usable 1366x728 gives min(2.28, 0.68), so 368x655 with
  // the fractions cut off.
  const float room =
      std::min(kDisplayShare * static_cast<float>(usable.width) / static_cast<float>(preferred.width),
               kDisplayShare * static_cast<float>(usable.height) / static_cast<float>(preferred.height));
  if (room >= 1.0f) return preferred;
  return {std::max(1, static_cast<int>(static_cast<float>(preferred.width) * room)),
          std::max(1, static_cast<int>(static_cast<float>(preferred.height) * room))};
}

}  // namespace app
