/*
 * Declares the callbacks through which network B reports on loads, on ads being shown, on the
 * dislike dialog and on app downloads. Load listeners receive shared pointers to the ads, which
 * the game can keep for showing them later, while the express interaction listener gets a
 * reference to the ad concerned, so one listener can serve several banners. Every method except
 * the destructors is pure virtual, so an implementer must define even the events it ignores.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace adsdk::b {

// Declarations are enough here, since the interfaces use these classes only through pointers and
// references.
class RewardVideoAd;
class FullScreenVideoAd;
class ExpressAd;

// The listener interfaces of ad network B. The game implements them; the SDK calls them
// on the main thread (it queues every callback for the frame loop) and keeps a listener
// alive as long as it may still call it.

class IRewardVideoAdListener {
 public:
  virtual ~IRewardVideoAdListener() = default;
  // Ends the load: after an error neither the loaded nor the cached call follows.
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  // Comes right after OnRewardVideoAdLoad in the same queued callback, so the ad has been handed
  // over by then.
  virtual void OnRewardVideoCached() = 0;
};

class IRewardAdInteractionListener {
 public:
  virtual ~IRewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
};

class IFullScreenVideoAdListener {
 public:
  virtual ~IFullScreenVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void OnExpressFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void OnFullScreenVideoCached() = 0;
};

// Matches the rewarded interaction listener except for the last method: a skip is reported here
// where the other reports the reward check.
class IFullScreenVideoAdInteractionListener {
 public:
  virtual ~IFullScreenVideoAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnSkippedVideo() = 0;
};

class IExpressAdListener {
 public:
  virtual ~IExpressAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  // The list holds as many ads as the slot asked for, and at least one.
  virtual void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) = 0;
};

class IExpressAdInteractionListener {
 public:
  virtual ~IExpressAdInteractionListener() = default;
  // Width and height are those of the stage's banner area, not the size asked for in the slot.
  // OnAdShow follows in the same callback.
  virtual void OnAdViewRenderSucc(ExpressAd& ad, float width, float height) = 0;
  virtual void OnAdViewRenderError(ExpressAd& ad, int code, const std::string& message) = 0;
  virtual void OnAdShow(ExpressAd& ad) = 0;
  virtual void OnAdClicked(ExpressAd& ad) = 0;
  virtual void OnAdClose(ExpressAd& ad) = 0;
};

class IDislikeInteractionListener {
 public:
  virtual ~IDislikeInteractionListener() = default;
  virtual void OnCancel() = 0;
  virtual void OnRefuse() = 0;
  // A press of the banner's dislike button arrives here with index 0, the first reason.
  virtual void OnSelected(int index, const std::string& reason) = 0;
};

class IAppDownloadListener {
 public:
  virtual ~IAppDownloadListener() = default;
  virtual void OnIdle() = 0;
  // Byte counts are 64-bit, so files of 2 GiB and more still fit.
  virtual void OnDownloadActive(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
                                const std::string& appName) = 0;
  virtual void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName,
                                  const std::string& appName) = 0;
  virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

}  // namespace adsdk::b
