#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/adsdk/a/AdRequest.h"

namespace adsdk::a {

class NetworkA;

enum class AdSize { SmartBanner };  // the full width of the screen
enum class AdPosition { Bottom };

// A banner view of network A. Once loaded it shows itself at its position; Hide and Show
// toggle it, Destroy removes it. Its loaded and failed events come on the worker thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  using Handler = std::function<void()>;
  using FailHandler = std::function<void(const std::string& message)>;

  static std::shared_ptr<BannerView> Create(NetworkA& network, std::string unitId, AdSize size,
                                            AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(network, std::move(unitId), size, position));
  }
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void OnAdLoaded(Handler handler);
  void OnAdFailedToLoad(FailHandler handler);
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool loaded() const;
  bool visible() const;

 private:
  BannerView(NetworkA& network, std::string unitId, AdSize size, AdPosition position);
  void Apply();

  NetworkA& network_;
  const std::string unitId_;
  int stageId_ = 0;
  bool loading_ = false;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  Handler onLoaded_;
  FailHandler onFailed_;
  mutable std::mutex mutex_;
};

}  // namespace adsdk::a
