#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/Input.h"
#include "platform/engine/core/Screen.h"

namespace engine {
class Engine;
}

namespace adsdk {

// What happens to an ad on the stage, in this order: Shown when it opens, Completed when
// its countdown ends (the reward is earned), Clicked for a press on the sponsor card, and
// Closed when the player closes it. Closing before the countdown ends skips Completed.
enum class StageEvent { Shown, Completed, Clicked, Closed };

// A full-screen ad to put on the stage.
struct FullScreenShow {
  bool rewarded = false;  // the countdown reads "Reward in N s" and ends in "Reward earned"
  float seconds = 5.0f;   // length of the countdown
  std::function<void(StageEvent)> onEvent;
};

// Where the networks draw: one full-screen ad at a time over the whole game (a sponsor card
// of our own, its countdown and a close button) and banners, strips along the bottom of the
// screen. While a full-screen ad shows, the whole screen is covered and the game under it
// receives no input; a visible banner covers its strip. Everything runs on the main thread.
class AdStage {
 public:
  static constexpr int kSponsorCount = 3;
  // Banner height as a share of the screen's shorter side (a 320-wide phone's 50-pixel banner).
  static constexpr float kBannerHeightPerWidth = 50.0f / 320.0f;

  // Puts the ad on screen and reports Shown; 0 (nothing shown) while another ad shows,
  // else the show's id.
  int Open(engine::Engine& engine, FullScreenShow show);
  // Takes the show off screen without any event (its ad was destroyed).
  void Close(engine::Engine& engine, int showId);

  // A banner strip: added hidden; `onDismiss`, when given, adds a dismiss button to it.
  int AddBanner(std::function<void()> onDismiss = nullptr);
  void SetBannerVisible(engine::Engine& engine, int bannerId, bool visible);
  void RemoveBanner(engine::Engine& engine, int bannerId);

  // One frame: counts down, follows the pointer on the ad and the banners.
  void Tick(engine::Engine& engine, float dt);

  bool showing() const { return show_.id != 0; }
  bool rewardedShowing() const { return showing() && show_.rewarded; }
  bool completed() const { return show_.completed; }
  // Seconds left on the countdown (0 once it ended, or when nothing shows).
  float remaining() const;
  int sponsor() const { return show_.sponsor; }
  int visibleBanners() const;
  int topBannerSponsor() const;
  bool topBannerDismissible() const;

  // Screen areas in pixels, origin bottom left, for the pass and for a finger.
  static engine::ScreenArea CloseButtonArea(const engine::Screen& screen);
  static engine::ScreenArea CardArea(const engine::Screen& screen);
  static engine::ScreenArea BannerArea(const engine::Screen& screen);
  static engine::ScreenArea BannerDismissArea(const engine::Screen& screen);

 private:
  struct Show {
    int id = 0;
    bool rewarded = false;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    bool completed = false;
    int sponsor = 0;
    std::function<void(StageEvent)> onEvent;
  };
  struct Banner {
    int id = 0;
    bool visible = false;
    int sponsor = 0;
    std::uint64_t shownAt = 0;  // order of showing; the latest is drawn on top
    std::function<void()> onDismiss;
  };
  enum class Press { None, Close, Card, Dismiss, Elsewhere };

  void UpdateCovers(engine::Engine& engine);
  Press PressAt(const engine::Screen& screen, engine::Vec2 p) const;
  Banner* FindBanner(int id);
  const Banner* TopBanner() const;

  Show show_;
  std::vector<Banner> banners_;
  int nextId_ = 1;
  int nextSponsor_ = 0;
  std::uint64_t showCounter_ = 0;
  Press pressed_ = Press::None;
};

}  // namespace adsdk
