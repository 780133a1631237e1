/*
 * Lets the first row whose status matches decide the result alone; a later row with the same
 * status is not tried.
 */
#include "ads/AdRewardTable.h"

#include "platform/engine/core/Log.h"

namespace inkroll {

bool AdRewardTable::Dispatch(engine::Engine& engine, std::string_view status) const {
  for (const Row& row : rows) {
    if (row.status != status) continue;
    // An empty receiver counts as a refusal, since calling an empty std::function would throw.
    if (row.receive && row.receive(engine)) return true;
    engine::Log::Error("ADS", "the " + std::string(status) + " reward has no open " + row.receiver +
                                  " to receive it; the reward is dropped");
    return false;
  }
  return false;
}

}  // namespace inkroll
