/*
 * Carries a banner from load request to a place on the stage: a load waits out the latency, then
 * places the banner and raises the outcome on the worker thread. Loading, Show and Hide all end in
 * Apply, which does nothing until the banner is loaded, so a Hide made before the answer still
 * holds when it comes.
 */
#include "platform/adsdk/a/BannerView.h"

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/a/NetworkA.h"

namespace adsdk::a {

BannerView::BannerView(NetworkA& network, std::string unitId, AdSize /*size*/, AdPosition /*position*/)
    : network_(network), unitId_(std::move(unitId)) {}

BannerView::~BannerView() = default;

void BannerView::OnAdLoaded(Handler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  onLoaded_ = std::move(handler);
}

void BannerView::OnAdFailedToLoad(FailHandler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  onFailed_ = std::move(handler);
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
  if (destroyed_ || loading_) return;
  loading_ = true;
  // Drawn before the wait, so fills are dealt out in the order of the LoadAd calls.
  const bool fills = network_.DrawFill();
  std::shared_ptr<BannerView> keep = shared_from_this();
  network_.sdk().After(network_.sdk().settings().latency, [keep, fills] {
    BannerView& view = *keep;
    view.loading_ = false;
    if (view.destroyed_) return;
    if (fills) {
      {
        std::lock_guard<std::mutex> hold(view.mutex_);
        view.loaded_ = true;
      }
      view.Apply();
    }
    view.network_.Raise([keep, fills] {
      Handler loaded;
      FailHandler failed;
      {
        std::lock_guard<std::mutex> hold(keep->mutex_);
        // Destroy may run while this job is queued, so the flag is read again. The handlers are
        // copied out and called without the lock, so one may call back into the banner.
        if (keep->destroyed_) return;
        loaded = keep->onLoaded_;
        failed = keep->onFailed_;
      }
      if (fills && loaded) loaded();
      if (!fills && failed) failed("No fill");
    });
  });
}

void BannerView::Show() {
  hidden_ = false;
  Apply();
}

void BannerView::Hide() {
  hidden_ = true;
  Apply();
}

void BannerView::Destroy() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
    onLoaded_ = nullptr;
    onFailed_ = nullptr;
  }
  if (stageId_ != 0) network_.sdk().stage().RemoveBanner(network_.sdk().engine(), stageId_);
  stageId_ = 0;
}

bool BannerView::loaded() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return loaded_;
}

bool BannerView::visible() const {
  return stageId_ != 0 && !hidden_ && !destroyed_;
}

void BannerView::Apply() {
  if (destroyed_ || !loaded()) return;
  AdStage& stage = network_.sdk().stage();
  // Id 0 means not on the stage yet; a repeated load reuses the banner already there.
  if (stageId_ == 0) stageId_ = stage.AddBanner();
  stage.SetBannerVisible(network_.sdk().engine(), stageId_, !hidden_);
}

}  // namespace adsdk::a
