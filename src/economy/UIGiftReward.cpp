/*
 * Fills a gift bar step by step across visits and, once it is full, unlocks a random locked line
 * skin. Start reads the lines and the saved fill and adds the ordinary step; an ad later replaces
 * that step with its own. The progress field keeps the fill that Start loaded, so both steps count
 * from the same base. LineIsFull has to run before a reward, because it builds the two lists
 * RandomLineSkin works from. The player moves on to the next map from Start when no line is
 * locked, otherwise from CloseAllWin.
 */
#include "economy/UIGiftReward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ads/AdMiddleware.h"
#include "foundation/IntArrayPrefs.h"
#include "foundation/ItemStatusType.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "foundation/SkinInventory.h"
#include "platform/engine/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/BackManager.h"
#include "run/GameManager.h"

namespace inkroll {
namespace {

// The scale drops to zero before the tween starts. Callers activate the object only afterwards, so
// it does not appear at full size first.
void PopIn(engine::GameObject& window, float seconds) {
  window.transform().SetLocalScale(engine::Vec3{});
  tween::DOScale(window.transform(), 1.0f, seconds).SetEase(tween::Ease::OutBack);
}

}  // namespace

void UIGiftReward::Start() {
  // A panel built without its window must not move the player on or touch the saved fill.
  if (!win) return;
  if (LineIsFull()) {
    if (GameManager* run = GameManager::Instance(engine())) run->NextLevelMap();
    return;
  }
  progress = Read(Prefs(engine()), PrefKeys::GiftProgress);
  ShowFill(progress, false);
  LabelAdButton();
  AddProgress(kStep);
}

void UIGiftReward::LabelAdButton() {
  engine::Button* ad = AdBtn.Get();
  engine::Text* label = ad != nullptr ? ad->gameObject().GetComponentInChildren<engine::Text>() : nullptr;
  if (label == nullptr) return;
  // The ad replaces this level's step: the button names the fill it leads to, not the step.
  label->translationKey = std::string(kAdLabelKey);
  label->SetText(WholePercent(std::min(progress + kAdStep, 1.0f)));
}

// Rounds down, so a fill of 0.999 reads 99%, not 100%.
std::string UIGiftReward::WholePercent(float fill) {
  return std::to_string(static_cast<long long>(std::floor(fill * 100.0f))) + "%";
}

// Keeps up to seven significant digits and drops trailing zeros: 0.125 gives 12.5% and 0.5 gives
// 50%.
std::string UIGiftReward::ProgressCaption(float fill) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(fill * 100.0f));
  return text;
}

void UIGiftReward::ShowFill(float fill, bool whole) {
  if (engine::Slider* bar = slider.Get()) bar->SetValue(fill);
  if (engine::Text* text = progressText.Get()) {
    text->SetText(whole ? WholePercent(fill) : ProgressCaption(fill));
  }
}

void UIGiftReward::Active() {
  if (engine::GameObject* window = win.Get()) PopIn(*window, kWindowSeconds);
  gameObject().SetActive(true);
}

// Besides answering, rebuilds lineArray and lockLineList together: the entries of the second are
// indexes into the first.
bool UIGiftReward::LineIsFull() {
  // Owned skins stay owned whatever the save's state: a short, long or damaged array is read
  // entry by entry (the store's own reading), never replaced by the first-run array.
  const SkinInventory lines = SkinInventory::LoadLines(Prefs(engine()));
  if (!lines.problem.empty()) engine::Log::Error("GIFT", "saved LineArray: " + lines.problem);
  lineArray = lines.Encoded();
  lockLineList.clear();
  for (std::size_t i = 0; i < lines.states.size(); ++i) {
    if (lines.states[i] == static_cast<int>(ItemStatusType::Lock))
      lockLineList.push_back(static_cast<int>(i));
  }
  return lockLineList.empty();
}

void UIGiftReward::AddProgress(float value) {
  // The sum stays out of the progress field, so a later ad step overwrites the saved ordinary step
  // instead of adding to it.
  const float newProgress = progress + value;
  Write(Prefs(engine()), PrefKeys::GiftProgress, newProgress);
  // Drops the earlier step's sequence along with any button pop-ins still waiting in it.
  fill_.Kill();
  if (tween::TweenSystem* tweens = tween::Tweens(engine())) {
    fill_ = tweens->NewSequence(*this);
    fill_.Append(
        tweens->Float(*this, progress, newProgress, kFillSeconds, [this](float t) { ShowFill(t, true); }));
  } else {
    // Without animation the bar shows its new fill and the buttons their full size at once.
    fill_ = {};
    ShowFill(newProgress, true);
  }
  // A full bar opens the gift at once, without waiting for the fill animation, and queues no
  // button pop-ins.
  if (newProgress >= 1.0f) {
    OpenRewardGift();
    return;
  }
  fill_.AppendInterval(kFillSeconds);
  if (engine::Button* ad = AdBtn.Get()) fill_.Append(tween::DOScale(ad->transform(), 1.0f, kButtonSeconds));
  fill_.AppendInterval(kFillSeconds);
  if (engine::Button* skip = noBtn.Get())
    fill_.Append(tween::DOScale(skip->transform(), 1.0f, kButtonSeconds));
}

// Only requests the ad; the fill changes in ADToProgress.
void UIGiftReward::ViewAd() {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowRewardAd(AdType::AddProgress);
}

void UIGiftReward::ADToProgress() {
  if (closed_ || !win) return;
  if (engine::Button* ad = AdBtn.Get()) ad->gameObject().SetActive(false);
  if (engine::Button* skip = noBtn.Get()) skip->gameObject().SetActive(false);
  AddProgress(kAdStep);
  // Repeats AddProgress's sum, which still holds because progress is unchanged. A full bar has
  // just opened the gift window, so the panel must not close by itself then.
  if (progress + kAdStep < 1.0f) {
    if (tween::TweenSystem* tweens = tween::Tweens(engine())) {
      tweens->DelayedCall(*this, kCloseAfterAd, [this] { CloseAllWin(); });
    } else {
      CloseAllWin();
    }
  }
}

void UIGiftReward::OpenRewardGift() {
  // Lives to the end of the method, so it spans both the unlocked line's write and the fill's
  // removal.
  SaveTogether together(Prefs(engine()));
  RandomLineSkin();
  if (engine::GameObject* window = win.Get()) window->SetActive(false);
  if (engine::GameObject* prize = rewardWin.Get()) {
    PopIn(*prize, kWindowSeconds);
    prize->SetActive(true);
  }
  Delete(Prefs(engine()), PrefKeys::GiftProgress);
}

void UIGiftReward::RandomLineSkin() {
  if (lockLineList.empty()) return;
  const int pick = engine().random().Range(0, static_cast<int>(lockLineList.size()));
  const int index = lockLineList[static_cast<std::size_t>(pick)];
  lineArray[static_cast<std::size_t>(index)] = static_cast<int>(ItemStatusType::Free);
  SetIntArray(Prefs(engine()), PrefKeys::LineArray, lineArray);
  const GameManager* run = GameManager::Instance(engine());
  engine::UIImage* image = giftSprite.Get();
  // Without a matching sprite the picture stays as it was, but the unlock is already written.
  if (image != nullptr && run != nullptr && static_cast<std::size_t>(index) < run->LineSpriteList.size())
    image->sprite = run->LineSpriteList[static_cast<std::size_t>(index)];
}

void UIGiftReward::CloseAllWin() {
  if (closed_) return;
  // Set before anything else, so a button press and the delayed close cannot both advance the map.
  closed_ = true;
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  if (tween::TweenSystem* tweens = tween::Tweens(engine())) tweens->KillAll();
  gameObject().SetActive(false);
  if (GameManager* run = GameManager::Instance(engine())) run->NextLevelMap();
}

}  // namespace inkroll
