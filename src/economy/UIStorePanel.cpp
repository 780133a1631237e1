/*
 * Runs the skin store: it loads the saved state of each ball and line skin into the items, then
 * lets the player preview, buy and equip them. StoreInit fills the state arrays that the later
 * steps change. Pick sets selectedItem, which UnlockItem and UsedItem then act on, so a pick has
 * to come first. A purchase or a change of skin updates the item, its entry in the array and the
 * visible control together, and SaveArray then writes the whole array back.
 */
#include "economy/UIStorePanel.h"

#include <string>

#include "ads/AdMiddleware.h"
#include "economy/CoinManager.h"
#include "foundation/IntArrayPrefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "presentation/BackManager.h"

namespace inkroll {
namespace {

constexpr float kUnlockHapticIntensity = 0.1f;
constexpr float kUnlockHapticSharpness = 0.1f;

// Without a BackManager the sound is skipped and the caller carries on.
void PlaySound(engine::Engine& engine, const char* name) {
  if (BackManager* music = BackManager::Instance(engine)) music->PlaySound(name, 1.0f);
}

}  // namespace

void UIStorePanel::Start() {
  ShowTabAdapt();
  StoreInit();
}

// The store's window reaches down to the bottom of the screen, where the title's banner
// runs: the banner goes while the store is open, so that it never covers the Buy button and
// the ad button, and comes back when the store closes.
void UIStorePanel::Active() {
  PlaySound(engine(), "Active");
  // Tested before SetActive below changes the answer: the banner is hidden only when the store
  // goes from closed to open, so a repeated call leaves it alone.
  if (!gameObject().activeSelf()) {
    if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->HideBannerAd();
  }
  gameObject().SetActive(true);
}

void UIStorePanel::UnActive() {
  PlaySound(engine(), "UnActive");
  // The mirror of Active: closing a store that is already closed must not bring the banner up.
  if (gameObject().activeSelf()) {
    if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowBannerAd();
  }
  gameObject().SetActive(false);
}

// The tabs are placed from the ends of the strip they sit in; a strip narrower than the
// reference brings them in, so that they keep their distance from its middle.
void UIStorePanel::ShowTabAdapt() {
  if (tabList.size() < 2 || tabList[0].Get() == nullptr) return;
  engine::Transform* parent = tabList[0]->transform().parent();
  if (parent == nullptr) return;
  auto* parentRect = parent->gameObject().GetComponent<engine::RectTransform>();
  if (parentRect == nullptr) return;
  const float w = parentRect->size().x;
  if (w >= kReferenceWidth) return;
  // Half of the missing width comes off each side. A strip 960 wide gives d = 60, so the tabs go
  // to 210 and -210; at the reference width d would be 0 and the offsets 270 and -270.
  const float d = (kReferenceWidth - w) * 0.5f;
  if (engine::UIImage* ball = tabList[0].Get())
    ball->rectTransform().SetAnchoredPosition({kTabOffset - d, 0.0f});
  if (engine::UIImage* line = tabList[1].Get())
    line->rectTransform().SetAnchoredPosition({d - kTabOffset, 0.0f});
}

void UIStorePanel::StoreInit() {
  InitKind(true);
  InitKind(false);
  loaded_ = true;
}

void UIStorePanel::InitKind(bool isBall) {
  prefs::PreferenceStore* store = Prefs(engine());
  const SkinInventory inventory = isBall ? SkinInventory::LoadBalls(store) : SkinInventory::LoadLines(store);
  const IntArrayPref key = isBall ? PrefKeys::BallArray : PrefKeys::LineArray;
  if (!inventory.problem.empty()) {
    // Shown repaired; the save keeps its text until a purchase or a use writes the array.
    engine::Log::Error("STORE", "saved " + std::string(key.key) + " repaired: " + inventory.problem);
  }
  // The array and its tail are filled before anything else, because SaveArray at the end of this
  // method writes exactly these two.
  std::vector<int>& array = ArrayOf(isBall);
  array = inventory.states;
  (isBall ? ballTail_ : lineTail_) = inventory.tail;
  std::vector<engine::Ref<Item>>& items = isBall ? ballList : lineList;
  engine::Ref<Item>& usedItem = isBall ? usedBall : usedLine;
  // Cleared first, so that a reload in which no item is in use does not keep the earlier one.
  usedItem = nullptr;
  for (std::size_t i = 0; i < items.size() && i < array.size(); ++i) {
    Item* item = items[i].Get();
    if (item == nullptr) continue;
    item->ItemInit(static_cast<ItemStatusType>(array[i]));
    if (array[i] == static_cast<int>(ItemStatusType::Use)) usedItem = item;
  }
  if (isBall) {
    ShowTargetBall(inventory.used);
  } else {
    ShowTargetLine(inventory.used);
  }
  // Nothing was stored yet, so the starting states are written now and the next launch finds an
  // array.
  if (!inventory.stored) SaveArray(isBall);
}

void UIStorePanel::ChangeTab(bool isBallTab) {
  PlaySound(engine(), "Active");
  if (engine::GameObject* page = ballPanel.Get()) page->SetActive(isBallTab);
  if (engine::GameObject* page = linePanel.Get()) page->SetActive(!isBallTab);
  if (tabList.size() >= 2 && tabSprite.size() >= 2) {
    if (engine::UIImage* ball = tabList[0].Get()) ball->sprite = tabSprite[isBallTab ? 0 : 1];
    if (engine::UIImage* line = tabList[1].Get()) line->sprite = tabSprite[isBallTab ? 1 : 0];
  }
  // With no selection UsedItem does nothing and UnlockItem buys nothing, so neither can act on an
  // item of the page just hidden.
  selectedItem = nullptr;
}

void UIStorePanel::Pick(Item& item) {
  // A locked line is won, never bought: it has nothing to offer when picked.
  if (!item.isBall && !item.Owned()) return;
  if (engine::GameObject* marker = item.selected.Get()) marker->SetActive(true);
  Item* previous = selectedItem.Get();
  // Picking the same item again must leave its marker on, so only a different previous item loses
  // it.
  if (previous != nullptr && previous != &item) {
    if (engine::GameObject* marker = previous->selected.Get()) marker->SetActive(false);
  }
  if (item.isBall) {
    ShowTargetBall(item.Index());
  } else {
    ShowTargetLine(item.Index());
  }
  selectedItem = &item;
  BtnStatus(item.status);
}

void UIStorePanel::BtnStatus(ItemStatusType status) {
  // The status number is the position in btnList: Lock (0) shows the unlock control, Free (1) use,
  // Use (2) the in-use label.
  ChangeBtn(static_cast<int>(status));
}

void UIStorePanel::ChangeBtn(int index) {
  // At most one control stays visible; an index outside the list hides them all.
  for (std::size_t k = 0; k < btnList.size(); ++k) {
    if (engine::GameObject* control = btnList[k].Get()) control->SetActive(static_cast<int>(k) == index);
  }
}

void UIStorePanel::UnlockItem() {
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine())) {
    vibration->PlayTransient(kUnlockHapticIntensity, kUnlockHapticSharpness);
  }
  Item* item = selectedItem.Get();
  // Only a locked ball is for sale: an owned skin is never charged again, a line never.
  if (item != nullptr && (!item->isBall || item->Owned())) return;
  // No selection and too few coins end in the same tip. The null test comes first because the
  // price is read through item. A balance equal to the price is enough: 500 coins buy a ball
  // priced 500, 499 do not.
  if (item == nullptr || CoinManager::totalCoin < item->price) {
    if (CoinManager* wallet = CoinManager::Instance(engine())) wallet->ShowTips();
    return;
  }
  PlaySound(engine(), "Buy");
  SaveTogether together(Prefs(engine()));
  CoinManager::CoinCount(engine(), -item->price);
  // A bought ball becomes owned but not worn; UsedItem has to be called to put it in use.
  item->ChangeStatus(ItemStatusType::Free);
  ChangeBtn(static_cast<int>(ItemStatusType::Free));
  const auto index = static_cast<std::size_t>(item->Index());
  if (index < ballArray.size()) ballArray[index] = static_cast<int>(ItemStatusType::Free);
  // Only balls get past the checks above, hence the fixed true.
  SaveArray(true);
}

void UIStorePanel::UsedItem() {
  Item* item = selectedItem.Get();
  if (item == nullptr) return;
  // Only an owned skin can be used; the one in use already is.
  if (item->status != ItemStatusType::Free) return;
  PlaySound(engine(), "Active");
  const bool isBall = item->isBall;
  std::vector<int>& array = ArrayOf(isBall);
  engine::Ref<Item>& usedItem = isBall ? usedBall : usedLine;
  // The old skin steps down before the new one is marked, which keeps a single Use entry per kind:
  // using item 1 turns 2|1|0 into 1|1|0 and then 1|2|0.
  if (Item* old = usedItem.Get(); old != nullptr && old != item) {
    old->ChangeStatus(ItemStatusType::Free);
    const auto oldIndex = static_cast<std::size_t>(old->Index());
    if (oldIndex < array.size()) array[oldIndex] = static_cast<int>(ItemStatusType::Free);
  }
  item->ChangeStatus(ItemStatusType::Use);
  ChangeBtn(static_cast<int>(ItemStatusType::Use));
  usedItem = item;
  const int index = item->Index();
  if (static_cast<std::size_t>(index) < array.size())
    array[static_cast<std::size_t>(index)] = static_cast<int>(ItemStatusType::Use);
  // The choice is saved twice, as an index and as the Use entry in the array; both must change
  // together to agree.
  Write(Prefs(engine()), isBall ? PrefKeys::BallSkin : PrefKeys::LineSkin, index);
  SaveArray(isBall);
  engine::UIImage* shown = usedBallImage.Get();
  if (isBall && shown != nullptr && static_cast<std::size_t>(index) < showBallList.size())
    shown->sprite = showBallList[static_cast<std::size_t>(index)];
}

void UIStorePanel::SaveArray(bool isBall) {
  // Works on a copy, so the tail reaches the save without lengthening the array in memory: states
  // 2, 0, 1 with a tail of 0 are stored as "2|0|1|0".
  std::vector<int> all = ArrayOf(isBall);
  const std::vector<int>& tail = isBall ? ballTail_ : lineTail_;
  all.insert(all.end(), tail.begin(), tail.end());
  SetIntArray(Prefs(engine()), isBall ? PrefKeys::BallArray : PrefKeys::LineArray, all);
}

void UIStorePanel::ShowTargetBall(int index) {
  engine::UIImage* preview = targetBall.Get();
  // An index without a picture leaves the preview as it was.
  if (preview == nullptr || index < 0 || static_cast<std::size_t>(index) >= showBallList.size()) return;
  preview->sprite = showBallList[static_cast<std::size_t>(index)];
}

void UIStorePanel::ShowTargetLine(int index) {
  engine::UIImage* preview = targetLine.Get();
  if (preview == nullptr || index < 0 || static_cast<std::size_t>(index) >= showLineList.size()) return;
  preview->sprite = showLineList[static_cast<std::size_t>(index)];
}

void UIStorePanel::ViewAd() {
  PlaySound(engine(), "Active");
  // Only asks for the ad; the coins are added in AdReward.
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->ShowRewardAd(AdType::AddCoin);
}

void UIStorePanel::AdReward() {
  CoinManager::CoinCount(engine(), adRewardCoin);
}

}  // namespace inkroll
