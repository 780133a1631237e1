/*
 * Draws each load's fill from the SDK with this network's count.
 */
#include "platform/adsdk/a/NetworkA.h"

#include "platform/adsdk/AdSdkSystem.h"

namespace adsdk::a {

bool NetworkA::DrawFill() {
  return sdk_.DrawFill(loads_);
}

}  // namespace adsdk::a
