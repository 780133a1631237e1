#pragma once

#include <memory>

#include "platform/adsdk/AdStage.h"
#include "platform/adsdk/b/Listeners.h"

namespace adsdk::b {

class NetworkB;

// What network B's reward and full-screen videos share: shown once, full screen; a press
// on the sponsor card reports a bar click and starts an app download, reported to the
// download listener.
class VideoAd : public std::enable_shared_from_this<VideoAd> {
 public:
  virtual ~VideoAd() = default;
  VideoAd(const VideoAd&) = delete;
  VideoAd& operator=(const VideoAd&) = delete;

  void SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener) {
    download_ = std::move(listener);
  }
  bool shown() const { return shown_; }

  // The app a click on the card downloads: its size and names.
  static constexpr std::int64_t kDownloadBytes = 18'400'000;
  static constexpr const char* kDownloadFile = "sponsor.apk";
  static constexpr const char* kDownloadApp = "Sponsor";

 protected:
  VideoAd(NetworkB& network, bool rewarded) : network_(network), rewarded_(rewarded) {}
  // Puts the video on screen once; later calls do nothing.
  void Play();
  virtual void Shown() = 0;
  virtual void Completed() = 0;
  virtual void BarClicked() = 0;
  virtual void Closed(bool completed) = 0;
  NetworkB& network_;

 private:
  void OnStage(StageEvent event);
  void StartDownload();

  const bool rewarded_;
  bool shown_ = false;
  bool completed_ = false;
  bool downloading_ = false;
  std::shared_ptr<IAppDownloadListener> download_;
};

// A loaded reward video of network B. Play events: OnAdShow when it opens, OnVideoComplete
// and then OnRewardVerify when its countdown ends, OnAdClose when the player closes it.
class RewardVideoAd : public VideoAd {
 public:
  explicit RewardVideoAd(NetworkB& network) : VideoAd(network, true) {}
  void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) {
    play_ = std::move(listener);
  }
  void ShowRewardVideoAd() { Play(); }

 private:
  void Shown() override;
  void Completed() override;
  void BarClicked() override;
  void Closed(bool completed) override;
  std::shared_ptr<IRewardAdInteractionListener> play_;
};

// A loaded full-screen video of network B, its interstitial: OnAdShow, OnVideoComplete
// when the countdown ends (or OnSkippedVideo when closed before), then OnAdClose.
class FullScreenVideoAd : public VideoAd {
 public:
  explicit FullScreenVideoAd(NetworkB& network) : VideoAd(network, false) {}
  void SetFullScreenVideoAdInteractionListener(
      std::shared_ptr<IFullScreenVideoAdInteractionListener> listener) {
    play_ = std::move(listener);
  }
  void ShowFullScreenVideoAd() { Play(); }

 private:
  void Shown() override;
  void Completed() override;
  void BarClicked() override;
  void Closed(bool completed) override;
  std::shared_ptr<IFullScreenVideoAdInteractionListener> play_;
};

// A loaded express ad, network B's banner: placed and removed through the native ad
// manager by its handle.
class ExpressAd {
 public:
  explicit ExpressAd(int handle) : handle_(handle) {}
  // The simulated banner shows one picture, so it has nothing to rotate.
  void SetSlideIntervalTime(int /*milliseconds*/) {}
  int handle() const { return handle_; }

 private:
  int handle_;
};

}  // namespace adsdk::b
