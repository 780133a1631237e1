#include "autoplay/MenuPlayer.h"

#include "autoplay/StoreShopper.h"
#include "economy/CoinManager.h"
#include "foundation/Prefs.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "screens/UIBegin.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScaleToFit.h"
#include "run/GameManager.h"

namespace inkroll::autoplay {
namespace {

constexpr const char* kCanvas = "Canvas";
// The buttons pressed, by their path under the canvas.
constexpr const char* kStartButton = "Main/GameStart";
constexpr const char* kDailyClose = "Main/DailyPanel/Win/Close";
constexpr const char* kStoreButton = "Main/Store";
constexpr const char* kStoreClose = "Main/StorePanel/Win/Close";
constexpr const char* kBackButton = "Back";
constexpr const char* kReviveConfirm = "RebornPanel/Win/Confirm";
constexpr const char* kFailedRestart = "SettlePanel/FailPanel/Restart";
constexpr const char* kSuccessSkip = "SettlePanel/SuccessPanel/Win/No";
constexpr const char* kGiftSkip = "GiftPanel/Win/No";
constexpr const char* kPrizeClose = "GiftPanel/RewardWin/Close";
// Shown in full: a pop-in overshoots past 1 and settles on it.
constexpr float kFullScale = 0.999f;
// After a press, the player waits this long (in real seconds of the game's clock) for the
// screen to answer before pressing again: a closing window overshoots its full size first.
constexpr float kAnswerSeconds = 0.7f;

bool Shown(engine::Engine& engine, const std::string& path) {
  return engine.Find(std::string(kCanvas) + "/" + path) != nullptr;
}

}  // namespace

engine::GameObject* MenuPlayer::Pressable(engine::Engine& engine, const std::string& root,
                                          const std::string& path) {
  engine::GameObject* found = engine.Find(root + "/" + path);
  return found != nullptr && IsPressable(*found) ? found : nullptr;
}

bool MenuPlayer::IsPressable(engine::GameObject& element) {
  if (!element.activeInHierarchy()) return false;
  const auto* button = element.GetComponent<engine::Button>();
  if (button == nullptr || !button->IsInteractable()) return false;
  // Measured against the scale the element rests at: the canvas's, which fits the reference
  // layout to the screen, times that of any panel scaled down to fit inside the canvas.
  const engine::Vec3 scale = element.transform().lossyScale();
  engine::Vec3 rest = element.transform().root().lossyScale();
  for (engine::Transform* up = element.transform().parent(); up != nullptr; up = up->parent()) {
    if (up->gameObject().GetComponent<engine::ScaleToFit>() == nullptr) continue;
    rest.x *= up->localScale().x;
    rest.y *= up->localScale().y;
  }
  return scale.x >= kFullScale * rest.x && scale.y >= kFullScale * rest.y;
}

Screen MenuPlayer::screen() const {
  if (Shown(engine_, "Loading")) return Screen::Loading;
  if (Shown(engine_, "Main")) {
    // The daily sign-in that opens by itself on a new day holds the start button back.
    const bool ready = Pressable(engine_, kCanvas, kStartButton) != nullptr ||
                       Pressable(engine_, kCanvas, kDailyClose) != nullptr;
    return ready ? Screen::Title : Screen::Loading;
  }
  if (Shown(engine_, "GiftPanel")) return Screen::Gift;
  if (Shown(engine_, "SettlePanel/SuccessPanel")) return Screen::Success;
  if (Shown(engine_, "SettlePanel/FailPanel")) return Screen::Failed;
  if (Shown(engine_, "RebornPanel")) return Screen::Revive;
  return Screen::Map;
}

bool MenuPlayer::TapWhenReady(const std::string& root, const std::string& path) {
  engine::GameObject* button = Pressable(engine_, root, path);
  return button != nullptr && TapIfReady(*button);
}

bool MenuPlayer::TapIfReady(engine::GameObject& element) {
  if (engine_.time().unscaledTime() < nextPress_) return false;
  if (!IsPressable(element)) return false;
  nextPress_ = engine_.time().unscaledTime() + kAnswerSeconds;
  engine::GameObject* button = &element;
  const auto corners = engine::RectTransform::Of(*button).ScreenCorners();
  const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  engine_.input().FeedDown(centre);
  held_ = centre;
  return true;
}

void MenuPlayer::BeforeFrame() {
  if (held_) {
    engine_.input().FeedUp(*held_);
    held_.reset();
    return;
  }
  // A full-screen ad (the game shows an interstitial every few levels) covers everything:
  // the player waits out its countdown and closes it.
  if (adsdk::AdSdkSystem* sdk = adsdk::AdSdkSystem::Find(engine_); sdk != nullptr && sdk->stage().showing()) {
    if (sdk->stage().completed() && engine_.time().unscaledTime() >= nextPress_) {
      const engine::ScreenArea close = adsdk::AdStage::CloseButtonArea(engine_.screen());
      const engine::Vec2 centre{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
      engine_.input().FeedDown(centre);
      held_ = centre;
      nextPress_ = engine_.time().unscaledTime() + kAnswerSeconds;
    }
    return;
  }
  // A new map scene brings a new run: a fresh bot plays it.
  GameManager* run = engine_.Find("GameManager") != nullptr ? GameManager::Instance(engine_) : nullptr;
  // A weak reference: a new run controller may reuse the old one's memory.
  if (run != botScene_.Get()) {
    botScene_ = run;
    bot_ = run != nullptr ? std::make_unique<AutoplayBot>(engine_) : nullptr;
    // The way back is over once the map it was asked on has gone.
    backRequested_ = false;
  }
  const Screen now = screen();
  // A panel over the map (the revive offer, a run-end window) covers the house button: it
  // is answered first, as a person would, and the button pressed once the map is bare.
  if (backRequested_ && now == Screen::Map) {
    // The finger that draws the road may still be down: a press while it is would only
    // slide it onto the button, so it is lifted first. Then the button is pressed, and
    // pressed again while the map stays on.
    if (engine_.input().RawButton()) {
      engine_.input().FeedUp(engine_.input().mousePosition());
      return;
    }
    TapWhenReady(kCanvas, kBackButton);
    return;
  }
  switch (now) {
    case Screen::Loading:
      return;
    case Screen::Title:
      // The daily sign-in opens by itself on a new day; it is closed unclaimed.
      if (TapWhenReady(kCanvas, kDailyClose)) return;
      if (shop_ && Shop()) return;
      TapWhenReady(kCanvas, kStartButton);
      return;
    case Screen::Revive:
      TapWhenReady(kCanvas, kReviveConfirm);
      return;
    case Screen::Failed:
      TapWhenReady(kCanvas, kFailedRestart);
      return;
    case Screen::Success:
      TapWhenReady(kCanvas, kSuccessSkip);
      return;
    case Screen::Gift:
      if (!TapWhenReady(kCanvas, kPrizeClose)) TapWhenReady(kCanvas, kGiftSkip);
      return;
    case Screen::Map:
      if (WantsToShop()) {
        backRequested_ = true;
        return;
      }
      if (bot_) bot_->BeforeFrame();
      return;
  }
}

bool MenuPlayer::WantsToShop() const {
  // Only on a fresh map's start prompt: a revive's prompt is in the middle of a run.
  const bool fresh = bot_ != nullptr && bot_->strokes() == 0;
  return shop_ && fresh && !GameManager::isStart && CoinManager::totalCoin != lastShopCoins_ &&
         StoreShopper::CanAffordABall(Prefs(engine_));
}

bool MenuPlayer::Shop() {
  const std::vector<UIBegin*> titles = engine_.FindObjectsOfType<UIBegin>();
  UIBegin* title = titles.empty() ? nullptr : titles.front();
  if (title == nullptr || title == shopDone_.Get()) return false;
  UIStorePanel* store = title->storePanel.Get();
  if (store == nullptr) {
    shopDone_ = title;
    return false;
  }
  // The daily sign-in that opened by itself goes first: the store would cover its close.
  if (UIDailyPanel* daily = title->dailyPanel.Get(); daily != nullptr && daily->gameObject().activeSelf()) {
    return true;
  }
  if (!store->gameObject().activeSelf()) {
    // Checked at every frame until the start is pressed: the wallet loads its total when
    // the title first updates.
    if (CoinManager::totalCoin == lastShopCoins_ || !StoreShopper::CanAffordABall(Prefs(engine_)))
      return false;
    TapWhenReady(kCanvas, kStoreButton);
    return true;
  }
  if (!store->loaded()) return true;  // it reads the saved skins at its first frame
  if (engine::GameObject* next = StoreShopper::NextTap(*store)) {
    TapIfReady(*next);
    return true;
  }
  if (TapWhenReady(kCanvas, kStoreClose)) {
    lastShopCoins_ = CoinManager::totalCoin;
    shopDone_ = title;
  }
  return true;
}

}  // namespace inkroll::autoplay
