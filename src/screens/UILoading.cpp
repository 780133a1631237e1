/*
 * Fills the bar over time and hands over to the title interface through Finish, where all three
 * paths end: already played, no tween system, and fill complete. Loading raises holdRefresh on the
 * scene's AdBtnManager and Finish lowers it.
 */
#include "screens/UILoading.h"

#include "ads/AdBtnManager.h"
#include "ads/AdMiddleware.h"
#include "platform/tween/TweenSystem.h"
#include "run/GameManager.h"

namespace inkroll {

void UILoading::Loading() {
  if (isLoaded) {
    Finish(false);
    return;
  }
  if (AdBtnManager* buttons = engine().FindObjectOfType<AdBtnManager>()) buttons->holdRefresh = true;
  if (engine::Slider* bar = slider.Get()) bar->SetValue(0.0f);
  tween::TweenSystem* tweens = tween::Tweens(engine());
  if (tweens == nullptr) {
    if (engine::Slider* bar = slider.Get()) bar->SetValue(1.0f);
    Finish(true);
    return;
  }
  const engine::Ref<engine::Slider> bar = slider;
  tweens
      ->Float(*this, 0.0f, 1.0f, kLoadingSeconds,
              [bar](float value) {
                if (engine::Slider* s = bar.Get()) s->SetValue(value);
              })
      .OnComplete([this] { Finish(true); });
}

void UILoading::Finish(bool count) {
  isLoaded = true;
  gameObject().SetActive(false);
  if (engine::GameObject* main = Main.Get()) main->SetActive(true);
  // The flag is tested, not just cleared, because the already-played path does not raise it; the
  // buttons are refreshed here only when a refresh was being held back.
  if (AdBtnManager* buttons = engine().FindObjectOfType<AdBtnManager>(); buttons && buttons->holdRefresh) {
    buttons->holdRefresh = false;
    if (AdMiddleware* ads = engine().FindObjectOfType<AdMiddleware>())
      AdBtnManager::RefreshAll(engine(), ads->AdIsLoaded());
  }
  if (count) GameManager::AddAdCount(engine(), true);
}

}  // namespace inkroll
