/*
 * Builds the gift popup as one full-screen shade with two sibling windows, and wires the
 * UIGiftReward component on the shade to the parts it drives. The component is added first because
 * both window builders store their objects in its fields and their buttons call back into it. The
 * progress window also passes its ad button out, so the caller receives it next to the panel. The
 * shade is switched off last, and the finished panel is then handed to the main UI.
 */
#include "scenes/prefabs/GiftRewardPrefab.h"

#include "platform/engine/core/Ref.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {
namespace {

using engine::Vec2;
using L = GiftRewardLayout;

constexpr Vec2 kCentre{0.5f, 0.5f};

void BuildProgressWindow(engine::Engine& e, art::ArtLibrary& art, engine::Transform& shade,
                         UIGiftReward& gift, engine::Button*& adButton) {
  // The button callbacks hold this Ref instead of a plain reference: they ask it for the panel at
  // click time and do nothing if it yields null.
  const engine::Ref<UIGiftReward> panel = &gift;
  engine::UIImage& window =
      PanelKit::Window(e, art, shade, "Win", L::kWindowSize, "Gift Progress", "GiftProgress");
  gift.win = &window.gameObject();
  engine::Transform& face = window.transform();
  UiKit::Image(e, face, "Gift", UiPlace::At(kCentre, L::kGift, {L::kGiftSize, L::kGiftSize}),
               art.Get("icon/gift"));
  engine::Slider& bar = PanelKit::Bar(e, art, face, "Bar", UiPlace::At(kCentre, L::kBar, L::kBarSize));
  gift.slider = &bar;
  TextLook look;
  look.fontSize = L::kProgressFontSize;
  // The label is a child of the bar and fills it, so the percentage is drawn across the bar and
  // moves with it.
  gift.progressText = &UiKit::Label(e, bar.transform(), "Progress", UiPlace::Fill(), "0%", look);
  engine::Button& ad = PanelKit::WideButton(e, art, face, "Ad", "ui/button_green", L::kAdButton,
                                            L::kAdButtonSize, "+25%", "", [panel] {
                                              if (UIGiftReward* p = panel.Get()) p->ViewAd();
                                            });
  // Must follow the creation of the button, since it adds children to it and narrows the caption
  // already there.
  PanelKit::AdMarks(e, art, ad, L::kAdMarkSize, L::kAdMarkInset);
  // Zero scale hides the button while its object stays active, so growing the scale is enough to
  // reveal it; the skip button below starts the same way.
  ad.transform().SetLocalScale(engine::Vec3{});
  gift.AdBtn = &ad;
  adButton = &ad;
  engine::Button& skip = PanelKit::WideButton(e, art, face, "No", "ui/button_gray", L::kSkipButton,
                                              L::kSkipButtonSize, "No, thanks", "NoThanks", [panel] {
                                                if (UIGiftReward* p = panel.Get()) p->CloseAllWin();
                                              });
  skip.transform().SetLocalScale(engine::Vec3{});
  gift.noBtn = &skip;
}

void BuildPrizeWindow(engine::Engine& e, art::ArtLibrary& art, engine::Transform& shade, UIGiftReward& gift) {
  const engine::Ref<UIGiftReward> panel = &gift;
  engine::UIImage& window =
      PanelKit::Window(e, art, shade, "RewardWin", L::kWindowSize, "New line unlocked!", "NewLineSkin");
  // The prize picture starts with no sprite; the component keeps a pointer to the image so that
  // one can be set once the prize is known.
  gift.giftSprite = &UiKit::Image(e, window.transform(), "Prize",
                                  UiPlace::At(kCentre, L::kPrize, {L::kPrizeSize, L::kPrizeSize}), nullptr);
  PanelKit::WideButton(e, art, window.transform(), "Close", "ui/button_green", L::kCloseButton,
                       L::kCloseButtonSize, "Next", "Next", [panel] {
                         if (UIGiftReward* p = panel.Get()) p->CloseAllWin();
                       });
  gift.rewardWin = &window.gameObject();
  // Inactive in its own right, so switching the shade on shows the progress window alone.
  window.gameObject().SetActive(false);
}

}  // namespace

GiftRewardObjects BuildGiftReward(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                                  UIMain& ui) {
  engine::UIImage& shade = PanelKit::Shade(engine, canvas.transform(), "GiftPanel");
  auto& gift = shade.gameObject().AddComponent<UIGiftReward>();
  // Filled in by BuildProgressWindow and dereferenced in the return below, so that call has to
  // come first.
  engine::Button* adButton = nullptr;
  BuildProgressWindow(engine, art, shade.transform(), gift, adButton);
  BuildPrizeWindow(engine, art, shade.transform(), gift);
  shade.gameObject().SetActive(false);
  ui.giftRewardPanel = &gift;
  return {gift, *adButton};
}

}  // namespace inkroll::scenes
