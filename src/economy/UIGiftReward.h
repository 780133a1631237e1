#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/tween/Sequence.h"

namespace inkroll {

// The gift progress panel that follows every won level: a bar that fills by 15 % per win
// (25 % with its rewarded ad) and, on reaching 100 %, gives one random line skin that is
// still locked, shown in a prize window; the bar then starts again from zero. With every
// line skin owned the panel is skipped and play moves straight on to the next map.
class UIGiftReward : public Singleton<UIGiftReward> {
 public:
  static constexpr float kStep = 0.15f;
  static constexpr float kAdStep = 0.25f;
  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kButtonSeconds = 1.0f;
  static constexpr float kWindowSeconds = 0.5f;
  static constexpr float kCloseAfterAd = 1.0f;
  // The ad button's text: the fill the ad leads to, in the current language.
  static constexpr std::string_view kAdLabelKey = "GiftAdTarget";

  engine::Ref<engine::GameObject> win;  // the progress window
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Button> AdBtn;
  engine::Ref<engine::Button> noBtn;
  float progress = 0.0f;                      // the fill read when the panel opened
  engine::Ref<engine::GameObject> rewardWin;  // the prize window
  engine::Ref<engine::UIImage> giftSprite;
  std::vector<int> lineArray;  // the line skins' states
  std::vector<int> lockLineList;

  void Active();
  // True when no line skin is locked. Reads the saved line skins afresh.
  bool LineIsFull();
  // Saves the opening fill + value, then animates the bar to it and opens the prize at 100 %.
  void AddProgress(float value);
  void ViewAd();
  // The progress ad's reward: this level's step becomes 25 % instead of 15 %.
  void ADToProgress();
  void OpenRewardGift();
  // Gives one locked line skin, picked uniformly, and saves it as owned.
  void RandomLineSkin();
  // Stops every tween, hides the panel and moves on to the next map (once).
  void CloseAllWin();

  // The bar's caption: the fill in percent with at most seven significant digits ("45%").
  static std::string ProgressCaption(float fill);
  // The bar's caption while it moves: the whole percent ("45%").
  static std::string WholePercent(float fill);

 protected:
  void Start() override;

 private:
  void ShowFill(float fill, bool whole);
  // The ad button says where the ad takes the bar: the opening fill + kAdStep, at most 100 %.
  void LabelAdButton();

  tween::Sequence fill_;
  bool closed_ = false;
};

}  // namespace inkroll
