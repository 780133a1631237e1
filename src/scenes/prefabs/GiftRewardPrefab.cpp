/*
 * Builds the gift panel from its layout and fills in the fields UIGiftReward works with: the
 * progress window with its bar, ad and skip buttons, and the prize window. The three click
 * listeners share one Ref to the panel and test it on each press, so they do nothing once the
 * panel is gone. The finished panel is stored in the UIMain passed in and returned with the ad
 * button.
 */
#include "scenes/prefabs/GiftRewardPrefab.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "screens/FailWait.h"

namespace inkroll::scenes {

GiftRewardObjects BuildGiftReward(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                                  UIMain& ui) {
  const BuiltPanel built = PanelBuilder::Build(engine, art, "GiftPanel", canvas.transform());
  auto& gift = built.root().AddComponent<UIGiftReward>();
  const engine::Ref<UIGiftReward> panel = &gift;

  gift.win = &built.Get("Win");
  auto& bar = built.Get<engine::Slider>("Win/Bar");
  bar.fillRect = &engine::RectTransform::Of(built.Get("Win/Bar/Fill"));
  // Set after fillRect, so that the bar has its fill to work on when the value goes to zero.
  bar.SetValue(0.0f);
  gift.slider = &bar;
  gift.progressText = &built.Get<engine::Text>("Win/Bar/Progress");
  // The ad and the skip grow in once the bar has filled (UIGiftReward).
  auto& ad = built.Get<engine::Button>("Win/Ad");
  ad.onClick.AddListener([panel] {
    if (UIGiftReward* p = panel.Get()) p->ViewAd();
  });
  built.Get("Win/Ad/FailWait").AddComponent<FailWait>();
  ad.transform().SetLocalScale(engine::Vec3{});
  gift.AdBtn = &ad;
  auto& skip = built.Get<engine::Button>("Win/No");
  skip.onClick.AddListener([panel] {
    if (UIGiftReward* p = panel.Get()) p->CloseAllWin();
  });
  // Zero scale, as for the ad: the button exists and is wired but has no visible size yet.
  skip.transform().SetLocalScale(engine::Vec3{});
  gift.noBtn = &skip;

  gift.rewardWin = &built.Get("RewardWin");
  gift.giftSprite = &built.Get<engine::UIImage>("RewardWin/Prize");
  built.Get<engine::Button>("RewardWin/Close").onClick.AddListener([panel] {
    if (UIGiftReward* p = panel.Get()) p->CloseAllWin();
  });
  ui.giftRewardPanel = &gift;
  return {gift, ad};
}

}  // namespace inkroll::scenes
