/*
 * Paints the current state of the stage with SDL, without changing that state. Draw chooses the
 * banner or the full-screen ad; a running show hides the banners. Card, strip and close button are
 * painted pixel by pixel in software, so each is kept in a Picture and painted again only when its
 * sponsor or size changes. Texts come from the UI system's text pictures and are laid over the
 * artwork at shares of its size, so positions here must agree with the layout painted in
 * SponsorArt. Areas arrive with the origin at the bottom left and pass through ToSdl before use.
 */
#include "platform/adsdk/AdStagePass.h"

#include <cmath>
#include <string>

#include "platform/adsdk/AdStage.h"
#include "platform/adsdk/SponsorArt.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/ui/UiSystem.h"

namespace adsdk {
namespace {

std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// An area of the stage (origin bottom left) in SDL's pixels (origin top left).
SDL_FRect ToSdl(engine::ScreenArea a, int height) {
  // On a screen 1000 high, an area at y 0 with height 100 gets its top edge at 900.
  return {a.x, static_cast<float>(height) - a.y - a.height, a.width, a.height};
}

}  // namespace

void AdStagePass::Draw(engine::Engine& engine, engine::RenderContext& context) {
  // The text images of the previous frame are held up to this point and released here.
  texts_.clear();
  if (stage_.visibleBanners() > 0 && !stage_.showing()) DrawBanner(engine, context);
  if (stage_.showing()) DrawFullScreen(engine, context);
}

void AdStagePass::Blit(engine::RenderContext& context, const engine::Image& image, float x, float y, float w,
                       float h) {
  SDL_Texture* texture = context.textures.Get(image);
  // An image without a texture is left out; the rest of the ad still draws.
  if (texture == nullptr) return;
  const SDL_FRect dst{x, y, w, h};
  SDL_RenderCopyF(context.sdl, texture, nullptr, &dst);
}

void AdStagePass::DrawText(engine::Engine& engine, engine::RenderContext& context, const std::string& text,
                           int pixelSize, float cx, float cy, bool dark) {
  engine::UiSystem* ui = engine::UiSystem::Find(engine);
  // Without a UI system the ad appears without its texts. An empty text is a normal case: the
  // countdown of an unrewarded ad is empty once it has ended.
  if (ui == nullptr || text.empty()) return;
  engine::TextPaint paint;
  paint.color = dark ? engine::Color::FromBytes(40, 40, 52) : engine::Color::White();
  // Light text gets a shadow of 6 percent of its size, 3 pixels at size 50; dark text has none.
  if (!dark) paint.shadowOffset = {0.0f, -static_cast<float>(pixelSize) * 0.06f};
  const engine::TextBitmap bitmap = ui->textPictures().Get(text, pixelSize, 0, paint);
  if (!bitmap.image) return;
  texts_.push_back(bitmap.image);
  const float w = static_cast<float>(bitmap.image->width);
  const float h = static_cast<float>(bitmap.image->height);
  // The text block, not the picture with its shadow margin, is centred.
  const float left = cx - bitmap.blockSize.x * 0.5f - bitmap.padding.x;
  // With a block 100 wide, padding 4 and cx 200, the left edge of the picture falls at 146, which
  // puts the text itself at 150 to 250.
  const float top = cy - bitmap.blockSize.y * 0.5f - bitmap.padding.y;
  Blit(context, *bitmap.image, left, top, w, h);
}

void AdStagePass::DrawBanner(engine::Engine& engine, engine::RenderContext& context) {
  const engine::Screen screen{context.width, context.height};
  const SDL_FRect strip = ToSdl(AdStage::BannerArea(screen), context.height);
  const int sponsor = stage_.topBannerSponsor();
  const int w = static_cast<int>(strip.w);
  const int h = static_cast<int>(strip.h);
  // A new Picture has sponsor -1, which no stage sponsor equals, so the first banner is always
  // painted.
  if (banner_.sponsor != sponsor || banner_.width != w || banner_.height != h)
    banner_ = {sponsor, w, h, PaintSponsorBanner(sponsor, w, h)};
  Blit(context, *banner_.image, strip.x, strip.y, strip.w, strip.h);
  const Sponsor& s = SponsorAt(sponsor);
  // The texts are centred a little left of the middle of the space right of the emblem, away from
  // the dismiss button. A strip 640 by 100 gives 120 + 520 * 0.45 = 354.
  const float textX = strip.x + strip.h * 1.2f + (strip.w - strip.h * 1.2f) * 0.45f;
  DrawText(engine, context, s.name, static_cast<int>(strip.h * 0.34f), textX, strip.y + strip.h * 0.34f);
  DrawText(engine, context, s.tagline, static_cast<int>(strip.h * 0.22f), textX, strip.y + strip.h * 0.72f);
  DrawText(engine, context, "Ad", static_cast<int>(strip.h * 0.2f), strip.x + strip.h * 0.18f,
           strip.y + strip.h * 0.18f);
  if (stage_.topBannerDismissible()) {
    const SDL_FRect x = ToSdl(AdStage::BannerDismissArea(screen), context.height);
    const int side = static_cast<int>(x.w);
    if (close_.width != side) close_ = {0, side, side, PaintCloseButton(side)};
    Blit(context, *close_.image, x.x, x.y, x.w, x.h);
  }
}

void AdStagePass::DrawFullScreen(engine::Engine& engine, engine::RenderContext& context) {
  const engine::Screen screen{context.width, context.height};
  const Sponsor& s = SponsorAt(stage_.sponsor());
  // The backdrop is the sponsor's lower colour taken 60 percent of the way to black. It is opaque
  // and fills the whole target, so nothing of the game shows around the card.
  const engine::Color back = engine::Color::Lerp(s.bottom, engine::Color::Black(), 0.6f);
  SDL_SetRenderDrawBlendMode(context.sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(context.sdl, Byte(back.r), Byte(back.g), Byte(back.b), 255);
  SDL_RenderFillRect(context.sdl, nullptr);

  const SDL_FRect card = ToSdl(AdStage::CardArea(screen), context.height);
  const int cw = static_cast<int>(card.w);
  const int ch = static_cast<int>(card.h);
  if (card_.sponsor != stage_.sponsor() || card_.width != cw || card_.height != ch)
    card_ = {stage_.sponsor(), cw, ch, PaintSponsorCard(stage_.sponsor(), cw, ch)};
  Blit(context, *card_.image, card.x, card.y, card.w, card.h);
  const float cx = card.x + card.w * 0.5f;
  DrawText(engine, context, s.name, static_cast<int>(card.w * 0.11f), cx, card.y + card.h * 0.66f);
  DrawText(engine, context, s.tagline, static_cast<int>(card.w * 0.055f), cx, card.y + card.h * 0.75f);
  // 0.86 of the card height is also where PaintSponsorCard centres the white button, so the two
  // must change together. The button is white, hence the dark text.
  DrawText(engine, context, s.action, static_cast<int>(card.w * 0.06f), cx, card.y + card.h * 0.86f, true);

  const float unit = static_cast<float>(context.width);
  std::string countdown;
  // Rounded up, so 4.2 seconds left reads 5 and the count does not show 0 while time remains.
  const int seconds = static_cast<int>(std::ceil(stage_.remaining()));
  if (stage_.rewardedShowing()) {
    countdown = stage_.completed() ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
  } else if (!stage_.completed()) {
    countdown = "Ad " + std::to_string(seconds);
  }
  const SDL_FRect close = ToSdl(AdStage::CloseButtonArea(screen), context.height);
  DrawText(engine, context, countdown, static_cast<int>(unit * 0.05f), unit * 0.3f, close.y + close.h * 0.5f);
  DrawText(engine, context, "Sponsored", static_cast<int>(unit * 0.035f), cx, card.y - unit * 0.05f);
  const int side = static_cast<int>(close.w);
  // close_ is shared with the banner's dismiss button. The two are not drawn in the same frame, so
  // a different size costs a repaint only when the stage switches between them.
  if (close_.width != side) close_ = {0, side, side, PaintCloseButton(side)};
  Blit(context, *close_.image, close.x, close.y, close.w, close.h);
}

}  // namespace adsdk
