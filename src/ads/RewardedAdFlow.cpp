/*
 * Hands a reward earned during an ad to the reward table at the close, through a status string
 * that the caller keeps between the two calls.
 */
#include "ads/RewardedAdFlow.h"

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "presentation/BackManager.h"

namespace inkroll {

void RewardedAdFlow::Earn(AdType purpose, std::string& status) {
  if (const auto name = AdTypeName(purpose)) status = std::string(*name);
}

void RewardedAdFlow::Close(engine::Engine& engine, std::string& status, const AdRewardTable& rewards) {
  if (Read(Prefs(engine), PrefKeys::Voice) == 1) {
    if (BackManager* music = BackManager::Instance(engine)) music->PlayAudio();
  }
  // The name is copied before the reset, so the dispatch already runs with a spent status.
  const std::string earned = status;
  status = std::string(kAdStatusNull);
  rewards.Dispatch(engine, earned);
}

}  // namespace inkroll
