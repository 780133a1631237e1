/*
 * Plays network B videos on the ad stage and turns stage events into listener calls. Play opens
 * the stage with a callback into OnStage, which queues the matching virtual hook through
 * NetworkB::Deliver; the subclass hook then calls the play listener, if one is set. The flags
 * change at once, while the listeners hear of it later.
 */
#include "platform/adsdk/b/VideoAd.h"

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/b/NetworkB.h"

namespace adsdk::b {

void VideoAd::Play() {
  if (shown_) return;
  AdSdkSystem& sdk = network_.sdk();
  // The stage holds the playing video until it closes.
  std::shared_ptr<VideoAd> keep = shared_from_this();
  FullScreenShow show;
  show.rewarded = rewarded_;
  show.seconds = sdk.settings().adLength;
  show.onEvent = [keep](StageEvent event) { keep->OnStage(event); };
  // A refused Open leaves shown_ false, so a later Play can try again.
  if (sdk.stage().Open(sdk.engine(), std::move(show)) == 0) return;  // another ad is on screen
  shown_ = true;
}

void VideoAd::OnStage(StageEvent event) {
  std::shared_ptr<VideoAd> keep = shared_from_this();
  switch (event) {
    case StageEvent::Shown:
      network_.Deliver(0.0f, [keep] { keep->Shown(); });
      break;
    case StageEvent::Completed:
      completed_ = true;
      network_.Deliver(0.0f, [keep] { keep->Completed(); });
      break;
    case StageEvent::Clicked:
      network_.Deliver(0.0f, [keep] { keep->BarClicked(); });
      StartDownload();
      break;
    case StageEvent::Closed: {
      // Read at closing time and captured by value, so the queued call reports how the video stood
      // when it closed.
      const bool completed = completed_;
      network_.Deliver(0.0f, [keep, completed] { keep->Closed(completed); });
      break;
    }
  }
}

void VideoAd::StartDownload() {
  // One download per ad: later clicks still report a bar click but stop here. Without a listener
  // the flag stays false, so a click after one is set can still start it.
  if (downloading_ || !download_) return;
  downloading_ = true;
  std::shared_ptr<IAppDownloadListener> listener = download_;
  network_.Deliver(0.0f, [listener] {
    // The single progress report stands at a quarter: 4,600,000 of 18,400,000 bytes.
    listener->OnDownloadActive(kDownloadBytes, kDownloadBytes / 4, kDownloadFile, kDownloadApp);
  });
  network_.Deliver(1.0f,
                   [listener] { listener->OnDownloadFinished(kDownloadBytes, kDownloadFile, kDownloadApp); });
  network_.Deliver(1.5f, [listener] { listener->OnInstalled(kDownloadFile, kDownloadApp); });
}

void RewardVideoAd::Shown() {
  if (play_) play_->OnAdShow();
}
void RewardVideoAd::Completed() {
  if (!play_) return;
  play_->OnVideoComplete();
  play_->OnRewardVerify(true, 1, "reward");
}
void RewardVideoAd::BarClicked() {
  if (play_) play_->OnAdVideoBarClick();
}
void RewardVideoAd::Closed(bool /*completed*/) {
  if (play_) play_->OnAdClose();
}

void FullScreenVideoAd::Shown() {
  if (play_) play_->OnAdShow();
}
void FullScreenVideoAd::Completed() {
  if (play_) play_->OnVideoComplete();
}
void FullScreenVideoAd::BarClicked() {
  if (play_) play_->OnAdVideoBarClick();
}
void FullScreenVideoAd::Closed(bool completed) {
  if (!play_) return;
  if (!completed) play_->OnSkippedVideo();
  play_->OnAdClose();
}

}  // namespace adsdk::b
