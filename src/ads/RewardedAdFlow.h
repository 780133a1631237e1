#pragma once

#include <string>

#include "ads/AdPurpose.h"
#include "ads/AdRewardTable.h"

namespace engine {
class Engine;
}

namespace inkroll {

// The steps of a rewarded ad that both adapters take alike.
struct RewardedAdFlow {
  // The reward signal: `status` becomes the purpose's name; a purpose outside the
  // enumeration leaves it as it is.
  static void Earn(AdType purpose, std::string& status);
  // The close: the music resumes when the sound switch ("Voice") is on, then the status
  // is dispatched and spent, so that nothing can pay it a second time.
  static void Close(engine::Engine& engine, std::string& status, const AdRewardTable& rewards);
};

}  // namespace inkroll
