#include "autoplay/AdWatcher.h"

#include "ads/AdBtnManager.h"
#include "economy/UIStorePanel.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiSystem.h"

namespace inkroll::autoplay {
namespace {

// The store's free-coins ad is a purchase of its own, offered again after every ad: taking
// it stands in for no skip, and a player who took it every time would never leave the store.
bool InStore(const engine::Button& button) {
  for (const engine::Transform* at = &button.transform(); at != nullptr; at = at->parent()) {
    if (at->gameObject().GetComponent<UIStorePanel>() != nullptr) return true;
  }
  return false;
}

}  // namespace

bool AdWatcher::adOnScreen() const {
  adsdk::AdSdkSystem* sdk = adsdk::AdSdkSystem::Find(engine_);
  return sdk != nullptr && sdk->stage().showing();
}

// Only presses; the next BeforeFrame lifts at the same point, so press and release fall in
// separate frames.
void AdWatcher::Tap(engine::Vec2 screen) {
  engine_.input().FeedDown(screen);
  last_ = screen;
  releasePending_ = true;
}

bool AdWatcher::BeforeFrame() {
  if (releasePending_) {
    engine_.input().FeedUp(last_);
    releasePending_ = false;
    return true;
  }
  adsdk::AdSdkSystem* sdk = adsdk::AdSdkSystem::Find(engine_);
  if (sdk == nullptr) return false;
  adsdk::AdStage& stage = sdk->stage();
  if (stage.showing()) {
    sawAd_ = true;
    if (stage.completed()) {
      const engine::ScreenArea close = adsdk::AdStage::CloseButtonArea(engine_.screen());
      Tap({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    }
    return true;
  }
  if (sawAd_) {
    sawAd_ = false;
    ++watched_;
    settle_ = kSettleFrames;
  }
  if (settle_ > 0) {
    --settle_;
    return false;
  }
  const AdBtnManager* buttons = engine_.FindObjectOfType<AdBtnManager>();
  engine::UiSystem* ui = engine::UiSystem::Find(engine_);
  if (buttons == nullptr || ui == nullptr) return false;
  for (const engine::Ref<engine::Button>& ref : buttons->BtnList) {
    engine::Button* button = ref.Get();
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    if (InStore(*button)) continue;
    const auto corners = engine::RectTransform::Of(button->gameObject()).ScreenCorners();
    const engine::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
    // Only a button a finger would reach: on top, and its window done scaling in.
    if (ui->ButtonAt(engine_, middle) != button) continue;
    if (button->transform().parent() != nullptr && button->transform().parent()->localScale().x < 0.999f)
      continue;
    Tap(middle);
    settle_ = kSettleFrames;
    return true;
  }
  return false;
}

}  // namespace inkroll::autoplay
