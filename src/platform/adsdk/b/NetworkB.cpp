/*
 * Tracks express ads by handle from their making to their destruction, and links each to its
 * banner on the stage. Callbacks to listeners go through Deliver into the SDK's timed queue, even
 * those with no delay, so a listener is not called from inside the call that caused the event.
 */
#include "platform/adsdk/b/NetworkB.h"

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/b/AdNative.h"
#include "platform/adsdk/b/VideoAd.h"
#include "platform/engine/core/Engine.h"

namespace adsdk::b {

std::shared_ptr<AdNative> NetworkB::CreateAdNative() {
  return std::make_shared<AdNative>(*this);
}

void NetworkB::Deliver(float seconds, std::function<void()> callback) {
  sdk_.After(seconds, std::move(callback));
}

bool NetworkB::DrawFill() {
  return sdk_.DrawFill(loads_);
}

std::shared_ptr<ExpressAd> NetworkB::MakeExpressAd() {
  const int handle = nextHandle_++;
  auto ad = std::make_shared<ExpressAd>(handle);
  // A bannerId of 0 means the ad is made but not yet placed.
  express_[handle] = {ad, 0};
  return ad;
}

void NetworkB::ShowExpressBannerAd(Activity /*activity*/, int handle,
                                   const std::shared_ptr<IExpressAdInteractionListener>& interaction,
                                   const std::shared_ptr<IDislikeInteractionListener>& dislike) {
  auto found = express_.find(handle);
  // An unknown handle or an ad already placed is ignored, and its listeners hear nothing.
  if (found == express_.end() || found->second.bannerId != 0) return;
  AdStage& stage = sdk_.stage();
  // The dislike button answers with the first reason of the dialog.
  const int bannerId = stage.AddBanner([this, dislike] {
    if (dislike) Deliver(0.0f, [dislike] { dislike->OnSelected(0, "Not interested"); });
  });
  found->second.bannerId = bannerId;
  stage.SetBannerVisible(sdk_.engine(), bannerId, true);
  // The queued callback shares the ad, so the reference it passes stays valid even if
  // DestroyExpressAd drops the entry first.
  std::shared_ptr<ExpressAd> ad = found->second.ad;
  if (interaction) {
    const float width = static_cast<float>(AdStage::BannerArea(sdk_.engine().screen()).width);
    const float height = static_cast<float>(AdStage::BannerArea(sdk_.engine().screen()).height);
    Deliver(0.0f, [interaction, ad, width, height] {
      interaction->OnAdViewRenderSucc(*ad, width, height);
      interaction->OnAdShow(*ad);
    });
  }
}

void NetworkB::DestroyExpressAd(int handle) {
  auto found = express_.find(handle);
  if (found == express_.end()) return;
  // The banner goes first, since its id is lost once the entry is erased. A second call with the
  // same handle finds nothing and returns.
  if (found->second.bannerId != 0) sdk_.stage().RemoveBanner(sdk_.engine(), found->second.bannerId);
  express_.erase(found);
}

}  // namespace adsdk::b
