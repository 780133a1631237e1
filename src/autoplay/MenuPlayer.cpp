#include "autoplay/MenuPlayer.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"

namespace inkroll::autoplay {
namespace {

constexpr const char* kCanvas = "Canvas";
// The buttons pressed, by their path under the canvas.
constexpr const char* kStartButton = "Main/GameStart";
constexpr const char* kDailyClose = "Main/DailyPanel/Win/Close";
constexpr const char* kBackButton = "Back";
constexpr const char* kReviveConfirm = "RebornPanel/Win/Confirm";
constexpr const char* kFailedRestart = "SettlePanel/FailPanel/Restart";
constexpr const char* kSuccessSkip = "SettlePanel/SuccessPanel/Win/No";
constexpr const char* kGiftSkip = "GiftPanel/Win/No";
constexpr const char* kPrizeClose = "GiftPanel/RewardWin/Close";
// Shown in full: a pop-in overshoots past 1 and settles on it.
constexpr float kFullScale = 0.999f;

bool Shown(engine::Engine& engine, const std::string& path) {
  return engine.Find(std::string(kCanvas) + "/" + path) != nullptr;
}

}  // namespace

engine::GameObject* MenuPlayer::Pressable(engine::Engine& engine, const std::string& root,
                                          const std::string& path) {
  engine::GameObject* found = engine.Find(root + "/" + path);
  if (found == nullptr) return nullptr;
  const auto* button = found->GetComponent<engine::Button>();
  if (button == nullptr || !button->IsInteractable()) return nullptr;
  const engine::Vec3 scale = found->transform().lossyScale();
  return scale.x >= kFullScale && scale.y >= kFullScale ? found : nullptr;
}

Screen MenuPlayer::screen() const {
  if (Shown(engine_, "Loading")) return Screen::Loading;
  if (Shown(engine_, "Main")) {
    return Pressable(engine_, kCanvas, kStartButton) != nullptr ? Screen::Title : Screen::Loading;
  }
  if (Shown(engine_, "GiftPanel")) return Screen::Gift;
  if (Shown(engine_, "SettlePanel/SuccessPanel")) return Screen::Success;
  if (Shown(engine_, "SettlePanel/FailPanel")) return Screen::Failed;
  if (Shown(engine_, "RebornPanel")) return Screen::Revive;
  return Screen::Map;
}

bool MenuPlayer::TapWhenReady(const std::string& root, const std::string& path) {
  engine::GameObject* button = Pressable(engine_, root, path);
  if (button == nullptr) return false;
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
  // A new map scene brings a new run: a fresh bot plays it.
  const GameManager* run = engine_.Find("GameManager") != nullptr ? GameManager::Instance(engine_) : nullptr;
  if (run != botScene_) {
    botScene_ = run;
    bot_ = run != nullptr ? std::make_unique<AutoplayBot>(engine_) : nullptr;
  }
  if (backRequested_ && run != nullptr) {
    if (TapWhenReady(kCanvas, kBackButton)) backRequested_ = false;
    return;
  }
  switch (screen()) {
    case Screen::Loading:
      return;
    case Screen::Title:
      // The daily sign-in opens by itself on a new day; it is closed unclaimed.
      if (!TapWhenReady(kCanvas, kDailyClose)) TapWhenReady(kCanvas, kStartButton);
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
      if (bot_) bot_->BeforeFrame();
      return;
  }
}

}  // namespace inkroll::autoplay
