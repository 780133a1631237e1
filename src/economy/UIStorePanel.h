#pragma once

#include <vector>

#include "economy/Item.h"
#include "foundation/ItemStatusType.h"
#include "foundation/SkinInventory.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/UIImage.h"

namespace inkroll {

// The skin store of the title screen: a page of ball skins bought with coins and a page of
// line skins won from the gift bar, the previews of the picked skins, the unlock and use
// controls and a rewarded ad that pays coins. Exactly one skin of each kind is in use; its
// index is saved under "BallSkin" / "LineSkin", which the ball and the line drawer read at
// the start of every run.
class UIStorePanel : public engine::Component {
 public:
  // ShowTabAdapt: the width of the tab strip the tab positions are built for, and their
  // distance from the strip's middle there.
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kTabOffset = 270.0f;

  engine::Ref<engine::GameObject> ballPanel, linePanel;
  std::vector<engine::Ref<engine::UIImage>> tabList;  // [0] the ball tab, [1] the line tab
  std::vector<engine::SpriteRef> tabSprite;           // [0] the chosen tab's look, [1] the other's
  engine::Ref<engine::UIImage> targetBall, targetLine;
  // A picture of the ball in use outside the store (the title's ball): it shows the new
  // ball as soon as one is put in use, not only after the scene reloads. Optional.
  engine::Ref<engine::UIImage> usedBallImage;
  std::vector<engine::SpriteRef> showBallList, showLineList;
  std::vector<engine::Ref<Item>> ballList, lineList;
  std::vector<engine::Ref<engine::GameObject>> btnList;  // by ItemStatusType: unlock, use, in-use label
  engine::Ref<Item> selectedItem;
  engine::Ref<Item> usedBall, usedLine;
  std::vector<int> ballArray = std::vector<int>(SkinInventory::kBallCount, 0);
  std::vector<int> lineArray = std::vector<int>(SkinInventory::kLineCount, 0);
  int adRewardCoin = 400;  // what the rewarded ad pays (scene data)

  void Active();
  void UnActive();
  // Reads the saved skins into the items (the first start saves the first-run arrays).
  void StoreInit();
  // Moves the tabs toward the middle on screens narrower than the reference width.
  void ShowTabAdapt();
  void ChangeTab(bool isBallTab);
  void BtnStatus(ItemStatusType status);
  void ChangeBtn(int index);
  // Buys the picked ball: a locked ball and enough coins, else the wallet's tip.
  void UnlockItem();
  // Puts the picked skin in use, if it is owned and not already in use.
  void UsedItem();
  void SaveArray(bool isBall);
  void ShowTargetBall(int index);
  void ShowTargetLine(int index);
  void ViewAd();
  void AdReward();

  // An item was picked (Item::SelectedItem). A locked line cannot be picked.
  void Pick(Item& item);
  // True once the saved skins are loaded (the panel's first start).
  bool loaded() const { return loaded_; }

 protected:
  void Start() override;

 private:
  std::vector<int>& ArrayOf(bool isBall) { return isBall ? ballArray : lineArray; }
  void InitKind(bool isBall);

  std::vector<int> ballTail_, lineTail_;  // stored entries past the lists, written back unchanged
  bool loaded_ = false;
};

}  // namespace inkroll
