/*
 * Holds one full-screen ad and a list of banners, and turns presses on them into callbacks to
 * their owners. Changes to either go through UpdateCovers, which tells the input system what part
 * of the screen is taken from the game. Tick advances the countdown and acts on a press only when
 * it ends on the same area it began on. Shows and banners draw their ids from one counter that
 * starts at 1, which leaves 0 to mean that no show is open.
 */
#include "platform/adsdk/AdStage.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace adsdk {
int AdStage::Open(engine::Engine& engine, FullScreenShow show) {
  if (showing()) return 0;
  show_ = {};
  show_.id = nextId_++;
  show_.rewarded = show.rewarded;
  show_.seconds = show.seconds;
  show_.sponsor = nextSponsor_;
  show_.onEvent = std::move(show.onEvent);
  // Shows and banners take turns from the same rotation: 0, 1, 2, then 0 again.
  nextSponsor_ = (nextSponsor_ + 1) % kSponsorCount;
  // A press that began before the ad opened must not count as a press on it when the finger lifts.
  pressed_ = Press::None;
  UpdateCovers(engine);
  // Kept aside because the Shown handler may change show_ before the id is returned.
  const int id = show_.id;
  if (show_.onEvent) show_.onEvent(StageEvent::Shown);
  return id;
}

void AdStage::Close(engine::Engine& engine, int showId) {
  // An outdated id is ignored, so destroying an old ad cannot take down a newer one. Zero needs
  // its own test, since an idle stage also has id 0.
  if (showId == 0 || show_.id != showId) return;
  show_ = {};
  pressed_ = Press::None;
  UpdateCovers(engine);
}

int AdStage::AddBanner(std::function<void()> onDismiss) {
  Banner b;
  b.id = nextId_++;
  b.sponsor = nextSponsor_;
  nextSponsor_ = (nextSponsor_ + 1) % kSponsorCount;
  b.onDismiss = std::move(onDismiss);
  banners_.push_back(std::move(b));
  return banners_.back().id;
}

void AdStage::SetBannerVisible(engine::Engine& engine, int bannerId, bool visible) {
  Banner* b = FindBanner(bannerId);
  if (b == nullptr) return;
  // Only a change from hidden to visible takes a new number; showing a banner that is already
  // visible does not raise it above the others.
  if (visible && !b->visible) b->shownAt = ++showCounter_;
  b->visible = visible;
  UpdateCovers(engine);
}

void AdStage::RemoveBanner(engine::Engine& engine, int bannerId) {
  std::erase_if(banners_, [bannerId](const Banner& b) { return b.id == bannerId; });
  UpdateCovers(engine);
}

float AdStage::remaining() const {
  if (!showing() || show_.completed) return 0.0f;
  return std::max(0.0f, show_.seconds - show_.elapsed);
}

int AdStage::visibleBanners() const {
  return static_cast<int>(
      std::count_if(banners_.begin(), banners_.end(), [](const Banner& b) { return b.visible; }));
}

const AdStage::Banner* AdStage::TopBanner() const {
  const Banner* top = nullptr;
  for (const Banner& b : banners_) {
    if (b.visible && (top == nullptr || b.shownAt > top->shownAt)) top = &b;
  }
  return top;
}

int AdStage::topBannerSponsor() const {
  const Banner* b = TopBanner();
  return b != nullptr ? b->sponsor : 0;
}

bool AdStage::topBannerDismissible() const {
  const Banner* b = TopBanner();
  return b != nullptr && static_cast<bool>(b->onDismiss);
}

AdStage::Banner* AdStage::FindBanner(int id) {
  for (Banner& b : banners_) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

// The button sits in the top right corner, sized by the width alone. On a 1000 by 2000 screen it
// is 110 pixels square with its lower left corner at (860, 1860).
engine::ScreenArea AdStage::CloseButtonArea(const engine::Screen& s) {
  const float w = static_cast<float>(s.width);
  const float h = static_cast<float>(s.height);
  const float side = 0.11f * w;
  return {w - side - 0.03f * w, h - side - 0.03f * w, side, side};
}

engine::ScreenArea AdStage::CardArea(const engine::Screen& s) {
  const float w = static_cast<float>(s.width);
  const float h = static_cast<float>(s.height);
  const float cardW = 0.84f * w;
  // The card is 1.25 times as tall as wide until that exceeds 62% of the screen height. At 1000 by
  // 2000 it is 840 by 1050; at 2000 by 1000 the limit applies and it is 1680 by 620.
  const float cardH = std::min(0.62f * h, cardW * 1.25f);
  return {(w - cardW) * 0.5f, (h - cardH) * 0.5f - 0.03f * h, cardW, cardH};
}

engine::ScreenArea AdStage::BannerArea(const engine::Screen& s) {
  // A banner is as tall as on a phone of the screen's shorter side, so that a landscape or
  // square screen does not give it a quarter of its height.
  const float w = static_cast<float>(s.width);
  const float shorter = static_cast<float>(std::min(s.width, s.height));
  // At 1920 by 1080 this gives 168.75 pixels, where the width would have given 300.
  return {0.0f, 0.0f, w, shorter * kBannerHeightPerWidth};
}

engine::ScreenArea AdStage::BannerDismissArea(const engine::Screen& s) {
  const engine::ScreenArea strip = BannerArea(s);
  const float side = strip.height * 0.42f;
  return {strip.width - side, strip.height - side, side, side};
}

// The stage's own address and that of its banner list serve as two separate keys, so either cover
// can be lifted while the other stays.
void AdStage::UpdateCovers(engine::Engine& engine) {
  engine::Input& input = engine.input();
  const engine::Screen& s = engine.screen();
  if (showing()) {
    input.Cover(this, {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)});
  } else {
    input.Uncover(this);
  }
  if (visibleBanners() > 0) {
    input.Cover(&banners_, BannerArea(s));
  } else {
    input.Uncover(&banners_);
  }
}

AdStage::Press AdStage::PressAt(const engine::Screen& s, engine::Vec2 p) const {
  if (showing()) {
    // The button is tested before the card because they can overlap: at 2000 by 1000 the card
    // reaches x 1840 and y 780, while the button starts at (1720, 720).
    if (CloseButtonArea(s).Contains(p)) return Press::Close;
    if (CardArea(s).Contains(p)) return Press::Card;
    return Press::Elsewhere;
  }
  if (topBannerDismissible() && BannerDismissArea(s).Contains(p)) return Press::Dismiss;
  return BannerArea(s).Contains(p) ? Press::Elsewhere : Press::None;
}

void AdStage::Tick(engine::Engine& engine, float dt) {
  UpdateCovers(engine);  // the screen may have been resized
  if (showing()) {
    show_.elapsed += dt;
    // The flag limits Completed to one report per show, as elapsed keeps growing until the ad is
    // closed.
    if (!show_.completed && show_.elapsed >= show_.seconds) {
      show_.completed = true;
      if (show_.onEvent) show_.onEvent(StageEvent::Completed);
    }
  }
  const engine::Input& input = engine.input();
  const engine::Vec2 p = input.mousePosition();
  // The press is recorded before the release is looked at, so a tap that starts and ends within
  // one frame still counts. A press outside the covers belongs to the game and is not followed.
  if (input.RawButtonDown() && input.pressCovered()) pressed_ = PressAt(engine.screen(), p);
  if (!input.RawButtonUp() || pressed_ == Press::None) return;
  const Press released = PressAt(engine.screen(), p);
  const Press began = pressed_;
  pressed_ = Press::None;
  if (released != began) return;  // a finger that slid off its button presses nothing
  if (began == Press::Close && showing()) {
    // The handler is moved out and the show cleared before the call, so that the handler finds the
    // stage free and can open the next ad at once.
    std::function<void(StageEvent)> onEvent = std::move(show_.onEvent);
    show_ = {};
    UpdateCovers(engine);
    if (onEvent) onEvent(StageEvent::Closed);
  } else if (began == Press::Card && showing()) {
    if (show_.onEvent) show_.onEvent(StageEvent::Clicked);
  } else if (began == Press::Dismiss) {
    const Banner* top = TopBanner();
    if (top != nullptr && top->onDismiss) {
      // Called through a copy, because the handler may remove its own banner and with it the
      // stored function.
      std::function<void()> onDismiss = top->onDismiss;
      onDismiss();
    }
  }
}

}  // namespace adsdk
