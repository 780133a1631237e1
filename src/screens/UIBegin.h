#pragma once

#include <vector>

#include "economy/UIDailyPanel.h"
#include "economy/UIStorePanel.h"
#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "presentation/UISetUp.h"

namespace inkroll {

// The title screen of the scene "Main": it slides its buttons in, shows the coin total,
// the hearts (or the offer of an ad for lives) and the magnet upgrade with its price, opens
// the daily sign-in by itself on a new day, opens the settings, store and daily panels, sells
// magnet levels and starts the game on the map of the saved level.
//
// Every entry into the title scene runs the opening again and reads every value afresh.
// A panel the scene does not hold is not opened; its button does nothing.
class UIBegin : public Singleton<UIBegin> {
 public:
  // The opening sequence (seconds from the first update) and where it slides things to.
  static constexpr float kLogoSeconds = 1.0f;
  static constexpr float kSlideAt = 1.0f;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kStartAt = 2.0f;
  static constexpr float kStartSeconds = 1.0f;
  static constexpr float kLeftButtonsX = 108.0f;    // store and daily, from the left edge
  static constexpr float kRightButtonsX = -300.0f;  // lives offer and magnet, from the right edge
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 1.0f;
  // The magnet's last purchase takes it past this level: from then on its button is
  // disabled and reads "Max", at once and on every later visit.
  static constexpr int kMaxMagnetLevel = 50;
  static constexpr int kMaxLives = 2;

  engine::Ref<UISetUp> setUpPanel;
  engine::Ref<UIStorePanel> storePanel;
  engine::Ref<engine::RectTransform> store;  // the store button
  engine::Ref<engine::Transform> logo;
  engine::Ref<engine::RectTransform> daily;  // the daily sign-in button
  engine::Ref<UIDailyPanel> dailyPanel;
  engine::Ref<engine::Transform> gameStart;  // the start button
  engine::Ref<engine::Text> totalCoinText;
  int totalCoin = 0;
  engine::Ref<engine::GameObject> livesUpgrade;  // the offer of an ad for lives
  std::vector<engine::Ref<engine::GameObject>> heartList;
  engine::Ref<engine::Button> magneto;
  engine::Ref<engine::Text> upgradelevelText;
  engine::Ref<engine::Text> upgradeCoinText;
  int upgradeCoin = 0;
  int upgradeLevel = 0;
  int mapLevel = 1;

  void UIInit();
  void DataInit();
  // Opens the daily sign-in when today is a later calendar day than the last claim.
  void IsShowDaily();
  // Hides the banner, stops every tween and loads the map of the saved level.
  void GameStart();
  void OpenDaily();
  void OpenSetUp();
  void OpenStore();
  // Asks for a rewarded ad for lives; with lives saved it asks for nothing and shows them.
  void ViewAd();
  // The lives ad's reward: the lives become 2 (not 2 more).
  void RewardLives();
  // Shows hearts 0 to num - 1; never hides any.
  void ShowHeart(int num);
  // Buys one magnet level for its price; a total equal to the price is enough. At the
  // maximum it buys nothing.
  void Upgrade();

  // The price of going from magnet level `level` to the next: the single-precision power
  // 1.2 to the level, truncated, times 100. A price past the int range reads as the
  // largest int, which no wallet holds; a level below 0 is priced as level 0.
  static int UpgradePrice(int level);

 protected:
  void Start() override;

 private:
  // With saved lives, their hearts and no lives offer; without, the offer.
  void ShowLivesOrOffer();
  int SavedLives();
  // The magnet at its maximum: the button disabled, its level reading "Max".
  void ShowMagnetMax();

  tween::Sequence opening_;
};

}  // namespace inkroll
