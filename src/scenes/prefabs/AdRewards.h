#pragma once

#include "ads/AdRewardTable.h"

namespace inkroll::scenes {

// The reward dispatch of the game: each purpose's status and the open screen that
// receives it. A receiver is looked up among the open screens, never created.
AdRewardTable GameAdRewards();

}  // namespace inkroll::scenes
