#include "screens/UIFailPanel.h"

#include "ads/AdMiddleware.h"
#include "presentation/BackManager.h"
#include "run/GameManager.h"
#include "screens/RunEndActions.h"

namespace inkroll {

void UIFailPanel::Active() {
  // Two deadly contacts in one physics step each schedule the fail view; the panel is
  // opened, and the opening counted toward the interstitial, once.
  if (gameObject().activeInHierarchy()) return;
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Whoosh", kWhooshVolume);
  RunEndActions::PopIn(transform());
  gameObject().SetActive(true);
  GameManager::AddAdCount(engine(), true);
}

void UIFailPanel::ViewAd() {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowRewardAd(AdType::Reborn);
}

void UIFailPanel::Reborn() {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  UnActive();
  RunEndActions::Revive(engine());
}

void UIFailPanel::Restart() {
  GameManager::isStart = false;
  UnActive();
  RunEndActions::ReloadScene(engine());
}

void UIFailPanel::UnActive() {
  gameObject().SetActive(false);
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace inkroll
