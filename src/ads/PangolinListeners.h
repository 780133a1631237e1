/*
 * Turns network B's callbacks into calls on the adapter. The load listeners pass on a finished ad
 * or, for the videos, an error; the interaction listeners report how a video ended; the dislike
 * callback removes the banner. Callbacks the adapter has no use for are overridden with empty
 * bodies. The adapter makes a new listener for each load, each loaded video and each banner shown,
 * so a listener serves one request or one ad.
 */
#pragma once

#include "ads/PangolinController.h"
#include "platform/adsdk/b/VideoAd.h"

namespace inkroll {

// Network B's listeners, nested in the adapter. Each reports to the adapter it was made
// for; once that adapter is gone its callbacks do nothing.

class PangolinController::RewardVideoAdListener : public adsdk::b::IRewardVideoAdListener {
 public:
  explicit RewardVideoAdListener(PangolinController& owner) : pangolin(&owner) {}
  // Ends the attempt and arms the retry timer. The code and the message are not used.
  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<adsdk::b::RewardVideoAd> ad) override;
  void OnExpressRewardVideoAdLoad(std::shared_ptr<adsdk::b::RewardVideoAd>) override {}
  // Nothing to do: the adapter already counts the video as loaded from OnRewardVideoAdLoad.
  void OnRewardVideoCached() override {}
  engine::Ref<PangolinController> pangolin;
};

// Made in RewardLoaded, one for each video, and passes its video's address along so that the
// adapter can ignore events of a video that is not playing.
class PangolinController::RewardAdInteractionListener : public adsdk::b::IRewardAdInteractionListener {
 public:
  RewardAdInteractionListener(PangolinController& owner, const adsdk::b::RewardVideoAd* ad)
      : pangolin(&owner), ad_(ad) {}
  void OnAdShow() override {}
  void OnAdVideoBarClick() override {}
  // Settles the reward, drops the video and starts loading the next one.
  void OnAdClose() override;
  // Counts only before OnAdClose: the close clears playing_, and a later completion no longer
  // matches.
  void OnVideoComplete() override;
  void OnVideoError() override {}
  // The reward comes from OnVideoComplete, never from here.
  void OnRewardVerify(bool, int, const std::string&) override {}
  engine::Ref<PangolinController> pangolin;

 private:
  // Used only for comparison, never dereferenced here. As a raw pointer it does not keep the video
  // alive.
  const adsdk::b::RewardVideoAd* ad_;  // the video these events are about
};

class PangolinController::FullScreenVideoAdListener : public adsdk::b::IFullScreenVideoAdListener {
 public:
  explicit FullScreenVideoAdListener(PangolinController& owner) : pangolin(&owner) {}
  // Leads to a retry with the full-screen video's own backoff.
  void OnError(int code, const std::string& message) override;
  void OnFullScreenVideoAdLoad(std::shared_ptr<adsdk::b::FullScreenVideoAd> ad) override;
  void OnExpressFullScreenVideoAdLoad(std::shared_ptr<adsdk::b::FullScreenVideoAd>) override {}
  void OnFullScreenVideoCached() override {}
  engine::Ref<PangolinController> pangolin;
};

// Only the close matters here: it drops the held video and loads the next one. Watching to the
// end, skipping or an error changes nothing in the adapter.
class PangolinController::FullScreenAdInteractionListener
    : public adsdk::b::IFullScreenVideoAdInteractionListener {
 public:
  explicit FullScreenAdInteractionListener(PangolinController& owner) : pangolin(&owner) {}
  void OnAdShow() override {}
  void OnAdVideoBarClick() override {}
  void OnAdClose() override;
  void OnVideoComplete() override {}
  void OnVideoError() override {}
  void OnSkippedVideo() override {}
  engine::Ref<PangolinController> pangolin;
};

class PangolinController::ExpressAdListener : public adsdk::b::IExpressAdListener {
 public:
  ExpressAdListener(PangolinController& owner, int kind) : pangolin(&owner), type(kind) {}
  // A failed banner load is not retried, and a banner already held stays. The next attempt is the
  // next call of LoadExpressBannerAd.
  void OnError(int, const std::string&) override {}
  void OnExpressAdLoad(std::vector<std::shared_ptr<adsdk::b::ExpressAd>> ads) override;
  engine::Ref<PangolinController> pangolin;
  // OnExpressAdLoad takes ads only when this is 1, the value LoadExpressBannerAd passes.
  int type;
};

// Handed to the network with each banner shown. Its callbacks are all empty, so render results,
// clicks and closes leave the held banner as it is.
class PangolinController::ExpressAdInteractionListener : public adsdk::b::IExpressAdInteractionListener {
 public:
  ExpressAdInteractionListener(PangolinController& owner, int kind) : pangolin(&owner), type(kind) {}
  void OnAdViewRenderSucc(adsdk::b::ExpressAd&, float, float) override {}
  void OnAdViewRenderError(adsdk::b::ExpressAd&, int, const std::string&) override {}
  void OnAdShow(adsdk::b::ExpressAd&) override {}
  void OnAdClicked(adsdk::b::ExpressAd&) override {}
  void OnAdClose(adsdk::b::ExpressAd&) override {}
  engine::Ref<PangolinController> pangolin;
  int type;
};

// Only picking a reason removes the banner; cancelling or refusing keeps it.
class PangolinController::ExpressAdDislikeCallback : public adsdk::b::IDislikeInteractionListener {
 public:
  ExpressAdDislikeCallback(PangolinController& owner, int kind) : pangolin(&owner), type(kind) {}
  void OnCancel() override {}
  void OnRefuse() override {}
  void OnSelected(int index, const std::string& reason) override;
  engine::Ref<PangolinController> pangolin;
  int type;
};

// Attached to each loaded reward video and full-screen video, but not to banners. Its callbacks
// write log lines and do not use the adapter.
class PangolinController::AppDownloadListener : public adsdk::b::IAppDownloadListener {
 public:
  explicit AppDownloadListener(PangolinController& owner) : pangolin(&owner) {}
  void OnIdle() override {}
  void OnDownloadActive(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
                        const std::string& appName) override;
  void OnDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
                        const std::string& appName) override;
  void OnDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
                        const std::string& appName) override;
  void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName,
                          const std::string& appName) override;
  void OnInstalled(const std::string& fileName, const std::string& appName) override;
  engine::Ref<PangolinController> pangolin;
};

}  // namespace inkroll
