/*
 * Keeps converted, tinted, scaled and turned versions of images between frames so that repeated
 * draws become plain copies. SourceOf turns an image into a premultiplied picture, CopyOf answers
 * with that picture or a scaled copy built through VariantOf, and TurnedOf keeps turned versions
 * of a given picture. An empty answer means no copy is available for this draw. Each kind is
 * counted in pixels against a limit, so whatever adds or drops a picture must also adjust its
 * counter. EndFrame has to close every frame: it ages entries, renews the frame's budget and
 * advances the frame number the other methods compare with.
 */
#include "platform/engine/render/CopyCache.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/ColorBytes.h"

namespace engine {

// Finds or converts the picture for an image, keyed by the image's address. Size and fingerprint
// must match as well, so changed pixels or a new image at an old address cause a new conversion.
// Returns null for an empty image or one with fewer than four bytes per pixel.
const CompositorPicture* CopyCache::SourceOf(const Image& image) {
  if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
    return nullptr;
  Source& source = sources_[&image];
  source.lastUsed = frame_;
  const std::uint32_t fingerprint = engine::Fingerprint(image);
  if (source.picture && source.width == image.width && source.height == image.height &&
      source.fingerprint == fingerprint)
    return source.picture.get();
  // New, or another picture at a freed image's address: its old copies go too.
  DropCopiesOf(&image);
  // Turned copies are keyed by the picture's address, so they go before the picture is replaced; a
  // later picture could be given the same address.
  if (source.picture) {
    DropTurnedOf(source.picture.get());
    sourcePixels_ -= source.picture->pixelCount();
  }
  source.width = image.width;
  source.height = image.height;
  source.fingerprint = fingerprint;
  source.picture = NewPicture(image.width, image.height);
  // The entry stays without a picture, so the next call tries again.
  if (!source.picture) return nullptr;
  sourcePixels_ += source.picture->pixelCount();
  std::vector<std::uint32_t>& pixels = source.picture->pixels;
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Premultiplied(&image.rgba[i * 4]);
  source.picture->uniform =
      std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t v) { return v == pixels[0]; });
  ClassifyRows(*source.picture);
  return source.picture.get();
}

// A pure lookup: it neither converts nor marks the source as used, so calling it does not keep a
// source from ageing out. The byte count is checked before the fingerprint is computed.
const CompositorPicture* CopyCache::KnownSource(const Image& image) const {
  const auto found = sources_.find(&image);
  if (found == sources_.end() || !found->second.picture) return nullptr;
  const Source& source = found->second;
  if (source.width != image.width || source.height != image.height ||
      image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4 ||
      source.fingerprint != engine::Fingerprint(image))
    return nullptr;
  return source.picture.get();
}

const CompositorPicture* CopyCache::VariantOf(const Image& image, const CompositorPicture& source,
                                              const CompositorPlacement& p) {
  const std::uint8_t r = ChannelByte(p.tint.r);
  const std::uint8_t g = ChannelByte(p.tint.g);
  const std::uint8_t b = ChannelByte(p.tint.b);
  const SDL_Rect part = PartOf(source, p.source);
  const bool whole = part.x == 0 && part.y == 0 && part.w == source.width && part.h == source.height;
  // An untinted whole image needs no variant, so the source serves directly.
  if (whole && r == 255 && g == 255 && b == 255) return &source;
  // Mirroring is left out of this key, so draws that differ only in mirroring share one variant;
  // the scaling step mirrors it.
  const CopyKey key{&image, part.w, part.h, Variant(false, false, r, g, b), part.x, part.y, part.w, part.h};
  VariantSource& variant = variants_[key];
  variant.lastUsed = frame_;
  // A variant that could not be made stays as an empty entry and is tried again at the next
  // request.
  if (!variant.picture) {
    variant.picture = VariantCopy(source, part, r, g, b);
    if (variant.picture) sourcePixels_ += variant.picture->pixelCount();
  }
  return variant.picture.get();
}

// The part is normalised first, so an empty part and the full rectangle give the same key. Tints
// that round to the same bytes share a key too, and the tint's alpha is not in it, so a fading
// picture keeps its copy.
CopyCache::CopyKey CopyCache::KeyOf(const Image& image, const CompositorPicture& source, int width,
                                    int height, const CompositorPlacement& p) {
  const SDL_Rect part = PartOf(source, p.source);
  return {
      &image, width,
      height, Variant(p.flipX, p.flipY, ChannelByte(p.tint.r), ChannelByte(p.tint.g), ChannelByte(p.tint.b)),
      part.x, part.y,
      part.w, part.h};
}

// An entry may exist without a picture, either just noted or still being made in bands; both
// answer null.
const CopyCache::Copy* CopyCache::KeptCopy(const CopyKey& key) const {
  const auto it = copies_.find(key);
  return it != copies_.end() && it->second.picture ? &it->second : nullptr;
}

// Returns a picture to draw from and where its corner lies within the whole scaled picture. `left`
// and `top` place that scaled picture on the target and decide which part shows. A copy is made
// only when the size recurs, the memory limit allows it and the frame's budget has room; otherwise
// the answer is empty.
CopyCache::Found CopyCache::CopyOf(const Image& image, const CompositorPicture& source, int width, int height,
                                   int left, int top, const CompositorPlacement& p) {
  const std::uint8_t r = ChannelByte(p.tint.r);
  const std::uint8_t g = ChannelByte(p.tint.g);
  const std::uint8_t b = ChannelByte(p.tint.b);
  const SDL_Rect part = PartOf(source, p.source);
  const bool whole = part.x == 0 && part.y == 0 && part.w == source.width && part.h == source.height;
  const bool plain = whole && !p.flipX && !p.flipY && r == 255 && g == 255 && b == 255;
  // Drawn as it is, the source is its own copy. A mirrored draw at the same size still needs one.
  if (plain && width == source.width && height == source.height) return {&source, 0, 0};
  const CopyKey key = KeyOf(image, source, width, height, p);
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    // Seen at this size for the first time: noted, drawn from the source. A size that
    // changes every frame (a scale tween) would make a copy per frame for nothing. The
    // first frame of a scene, which carries the scene's loading anyway, makes them at once.
    it = copies_.emplace(key, Copy{PicturePtr(nullptr, nullptr), frame_, 0, 0, 1}).first;
    if (!firstFrame_) return {};
  }
  Copy& copy = it->second;
  // Both flags must be read before lastUsed is overwritten below. The streak grows once per frame
  // however often the copy is drawn: noted in frame 10 it is 1, and any draws in frame 11 make it
  // 2.
  const bool again = copy.lastUsed + 1 == frame_ || firstFrame_;
  const bool current = copy.lastUsed == frame_;
  if (copy.lastUsed + 1 == frame_) ++copy.streak;
  copy.lastUsed = frame_;
  // The part of the whole scaled picture that shows on the target.
  const int showX0 = std::clamp(-left, 0, width);
  const int showY0 = std::clamp(-top, 0, height);
  const int showX1 = std::clamp(targetW_ - left, 0, width);
  const int showY1 = std::clamp(targetH_ - top, 0, height);
  // A kept copy may be a window of the scaled picture, so it serves only if it covers all that
  // shows. With left -300, width 2000 and a target 800 wide, columns 300 to 1100 show.
  if (copy.picture) {
    const CompositorPicture& held = *copy.picture;
    if (showX0 >= copy.x && showY0 >= copy.y && showX1 <= copy.x + held.width &&
        showY1 <= copy.y + held.height)
      return {&held, copy.x, copy.y};
    if (current) return {};  // drawn twice this frame far apart: no copy chasing both
  } else if (!again) {
    return {};
  }
  const std::size_t all = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  SDL_Rect window{0, 0, width, height};
  // A large picture gets only its visible part plus a margin, so that small movements stay inside
  // the copy. If columns 300 to 1100 show and marginX is 100, the window runs from 200 to 1200.
  if (all > kMaxWholeCopyPixels) {
    const int marginX = static_cast<int>(static_cast<float>(targetW_) * kWindowMargin);
    const int marginY = static_cast<int>(static_cast<float>(targetH_) * kWindowMargin);
    const int x0 = std::max(showX0 - marginX, 0);
    const int y0 = std::max(showY0 - marginY, 0);
    window = {x0, y0, std::min(showX1 + marginX, width) - x0, std::min(showY1 + marginY, height) - y0};
    if (window.w <= 0 || window.h <= 0) return {};
  }
  if (copy.making) {
    // A copy being made band by band goes on for its window while what shows stays inside.
    const SDL_Rect& w = copy.makingWindow;
    if (showX0 >= w.x && showY0 >= w.y && showX1 <= w.x + w.w && showY1 <= w.y + w.h) window = w;
  }
  const std::size_t pixels = static_cast<std::size_t>(window.w) * static_cast<std::size_t>(window.h);
  const std::size_t held = copy.picture ? copy.picture->pixelCount() : 0;
  const std::size_t making = copy.making ? copy.making->pixelCount() : 0;
  // The size test comes first, so a picture too large to keep does not push others out. The pixels
  // this copy already holds count as replaced.
  if (pixels > kMaxWholeCopyPixels * 2 || !MakeRoom(pixels, held + making)) return {};
  // A picture larger than what one frame makes gets its copy band by band once its size has
  // settled, in frames that make little else.
  const bool banded = !firstFrame_ && pixels > kCopyPixelsPerFrame;
  if (!firstFrame_ && !banded && madeThisFrame_ + pixels > kCopyPixelsPerFrame) return {};
  if (banded && (copy.streak < kSettledFrames || madeThisFrame_ >= kCopyPixelsPerFrame)) return {};
  // Asked for only after the checks above, so a refused copy does not cost a variant.
  const CompositorPicture* from = VariantOf(image, source, p);
  if (from == nullptr) return {};
  // The variant already carries the tint and the cut, so only the mirroring is left for the
  // scaling step.
  CompositorPlacement untinted = p;
  untinted.tint = Color::White();
  untinted.source = {};
  PicturePtr made(nullptr, nullptr);
  if (banded) {
    // What shows has left the window being made, so its finished rows are of no use and the work
    // starts again.
    if (copy.making && !SDL_RectEquals(&copy.makingWindow, &window)) {
      copy.making.reset();
      makingPixels_ = 0;
    }
    if (!copy.making) {
      // One banded copy is made at a time. A nonzero makingPixels_ marks that place as taken, so
      // every path that drops a half-made copy has to reset it.
      if (makingPixels_ > 0) return {};  // another copy is being made
      copy.making = NewPicture(window.w, window.h);
      if (!copy.making) return {};
      copy.makingWindow = window;
      copy.madeRows = 0;
      makingPixels_ = pixels;
    }
    // At least one row is made, so a very wide window still advances, and at most the rows that
    // remain. A finished copy leaves `making` at once, so at least one row always remains here.
    const int rows = std::clamp(static_cast<int>(kBandPixelsPerFrame / static_cast<std::size_t>(window.w)), 1,
                                window.h - copy.madeRows);
    ScaleRowsInto(*from, width, height, window, untinted, *copy.making, copy.madeRows, rows);
    copy.madeRows += rows;
    madeThisFrame_ += static_cast<std::size_t>(rows) * static_cast<std::size_t>(window.w);
    if (copy.madeRows < window.h) return {};
    // Rows can be classified only once the last band is in.
    ClassifyRows(*copy.making);
    made = std::move(copy.making);
    makingPixels_ = 0;
  } else {
    made = ScaledCopy(*from, width, height, window, untinted);
    if (!made) return {};
    madeThisFrame_ += pixels;
  }
  // The old picture's pixels leave the total as the new ones enter. Its turned copies are dropped
  // while its address still identifies them.
  copyPixels_ = copyPixels_ - held + pixels;
  if (copy.picture) DropTurnedOf(copy.picture.get());
  copy.picture = std::move(made);
  copy.x = window.x;
  copy.y = window.y;
  return {copy.picture.get(), copy.x, copy.y};
}

CopyCache::Found CopyCache::TurnedOf(const CompositorPicture& picture, const CompositorPlacement& p) {
  const int halfDegrees = HalfDegrees(p.degrees);
  // Angles are matched in half degrees and pivots in sixteenths of a pixel, so nearly equal turns
  // share a copy: pivots 10.01 and 10.03 both become 160.
  const TurnKey key{&picture, halfDegrees, static_cast<int>(std::lround(p.pivot.x * 16.0f)),
                    static_cast<int>(std::lround(p.pivot.y * 16.0f))};
  auto it = turned_.find(key);
  if (it == turned_.end()) {
    // Asked for the first time: noted, turned as drawn. Only a turn drawn again (a sprite
    // turning back and forth, or several turned alike) pays for a copy.
    turned_.emplace(key, Turned{PicturePtr(nullptr, nullptr), frame_, 0, 0});
    return {};
  }
  if (!it->second.picture) {
    // The flips in `p` are not applied here, so a mirrored draw must pass a picture that is
    // already mirrored.
    const TurnedBounds b = TurnAround(picture.width, picture.height, p, halfDegrees, false);
    const std::size_t pixels = static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height);
    // MakeRoom erases only entries that hold a picture; this one has none yet, so `it` stays
    // valid.
    if (!MakeRoom(pixels, 0)) return {};
    PicturePtr made = TurnedCopy(picture, b);
    if (!made) return {};
    turnedPixels_ += pixels;
    // The stored corner is measured from the pivot, not from the picture's top left.
    it->second = Turned{std::move(made), frame_, b.x0, b.y0};
  }
  Turned& turned = it->second;
  turned.lastUsed = frame_;
  return {turned.picture.get(), turned.x, turned.y};
}

// Makes room by dropping turned copies that were not used this frame, oldest first; scaled copies
// are left alone. With a limit of 100, copies 60, turned 30, replaced 20 and 40 wanted, the sum is
// 110, and dropping the turned ones brings it to 80. It can still fail after dropping some.
bool CopyCache::MakeRoom(std::size_t pixels, std::size_t replaced) {
  auto fits = [&] {
    // `replaced` is already part of these totals, so the unsigned subtraction cannot wrap.
    return copyPixels_ + turnedPixels_ + makingPixels_ - replaced + pixels <= kMaxKeptPixels;
  };
  if (fits()) return true;
  // Keys are gathered first because the map must not be erased from while it is being walked.
  std::vector<std::pair<std::uint64_t, TurnKey>> idle;
  for (const auto& [key, turned] : turned_) {
    if (turned.picture && turned.lastUsed < frame_) idle.emplace_back(turned.lastUsed, key);
  }
  std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& item : idle) {
    if (fits()) break;
    const auto it = turned_.find(item.second);
    turnedPixels_ -= it->second.picture->pixelCount();
    turned_.erase(it);
  }
  return fits();
}

// Drops the turned copies made from one picture, or all of them when `base` is null. Call it
// before that picture is freed.
void CopyCache::DropTurnedOf(const CompositorPicture* base) {
  std::erase_if(turned_, [this, base](auto& item) {
    if (base != nullptr && item.first.base != base) return false;
    if (item.second.picture) turnedPixels_ -= item.second.picture->pixelCount();
    return true;
  });
}

void CopyCache::EndFrameTurned() {
  std::erase_if(turned_, [this](auto& item) {
    // Adding to lastUsed avoids an unsigned wrap in the first frames. If kTurnedFrames were 3, a
    // copy last used in frame 10 would survive the end of frame 13 and go at the end of frame 14.
    if (item.second.lastUsed + kTurnedFrames >= frame_) return false;
    if (item.second.picture) turnedPixels_ -= item.second.picture->pixelCount();
    return true;
  });
}

void CopyCache::EndFrame() {
  std::erase_if(copies_, [this](auto& item) {
    // A scaled copy is dropped at the end of the first frame that does not use it, which also ends
    // its streak.
    if (item.second.lastUsed >= frame_) return false;
    if (item.second.picture) {
      DropTurnedOf(item.second.picture.get());
      copyPixels_ -= item.second.picture->pixelCount();
    }
    if (item.second.making) makingPixels_ = 0;
    return true;
  });
  EndFrameTurned();
  firstFrame_ = false;
  madeThisFrame_ = 0;
  std::erase_if(variants_, [this](auto& item) {
    if (item.second.lastUsed + kSourceFrames >= frame_) return false;
    if (item.second.picture) sourcePixels_ -= item.second.picture->pixelCount();
    return true;
  });
  std::erase_if(sources_, [this](auto& item) {
    if (item.second.lastUsed + kSourceFrames >= frame_) return false;
    if (item.second.picture) {
      DropTurnedOf(item.second.picture.get());
      sourcePixels_ -= item.second.picture->pixelCount();
    }
    return true;
  });
  // Trimming follows ageing, so it removes only what is still over the limit. The frame number
  // advances last because the tests above compare with the frame being closed.
  TrimSources();
  ++frame_;
}

// Drops sources and variants not used this frame, oldest first, until the total fits. Those used
// this frame are never listed, so the total may stay above the limit.
void CopyCache::TrimSources() {
  if (sourcePixels_ <= maxSourcePixels_) return;
  // Variants first at equal age: a tinted part is made again from its source in one pass.
  struct Idle {
    std::uint64_t lastUsed;
    bool variant;
    // For a source only the image in this key has meaning.
    CopyKey key;
  };
  std::vector<Idle> idle;
  for (const auto& [key, variant] : variants_) {
    if (variant.picture && variant.lastUsed < frame_) idle.push_back({variant.lastUsed, true, key});
  }
  for (const auto& [image, source] : sources_) {
    if (source.picture && source.lastUsed < frame_)
      idle.push_back({source.lastUsed, false, CopyKey{image, 0, 0, 0, 0, 0, 0, 0}});
  }
  std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) {
    // With a source and a variant both last used in frame 7, the variant goes first; a source from
    // frame 5 goes before either.
    return a.lastUsed != b.lastUsed ? a.lastUsed < b.lastUsed : a.variant > b.variant;
  });
  for (const Idle& item : idle) {
    if (sourcePixels_ <= maxSourcePixels_) break;
    if (item.variant) {
      const auto it = variants_.find(item.key);
      if (it == variants_.end()) continue;  // gone with its source
      sourcePixels_ -= it->second.picture->pixelCount();
      variants_.erase(it);
    } else {
      // Its copies and tinted parts go with it: a source made again drops them anyway.
      const auto it = sources_.find(item.key.image);
      DropCopiesOf(item.key.image);
      DropTurnedOf(it->second.picture.get());
      sourcePixels_ -= it->second.picture->pixelCount();
      sources_.erase(it);
    }
  }
}

// Drops the variants and scaled copies of an image, with the turned versions of those scaled
// copies. The source entry and its own turned copies are left to the caller.
void CopyCache::DropCopiesOf(const Image* image) {
  std::erase_if(variants_, [this, image](auto& item) {
    if (item.first.image != image) return false;
    if (item.second.picture) sourcePixels_ -= item.second.picture->pixelCount();
    return true;
  });
  std::erase_if(copies_, [this, image](auto& item) {
    if (item.first.image != image) return false;
    if (item.second.picture) {
      DropTurnedOf(item.second.picture.get());
      copyPixels_ -= item.second.picture->pixelCount();
    }
    if (item.second.making) makingPixels_ = 0;
    return true;
  });
}

// Empties everything and returns to first-frame behaviour, so the next frame makes its copies at
// once. DropTurnedOf brings turnedPixels_ down itself; the other counters are reset here.
void CopyCache::Clear() {
  firstFrame_ = true;
  DropTurnedOf(nullptr);
  copies_.clear();
  copyPixels_ = 0;
  makingPixels_ = 0;
  madeThisFrame_ = 0;
  variants_.clear();
  sources_.clear();
  sourcePixels_ = 0;
}

// Entries merely noted or still being made in bands are not counted.
std::size_t CopyCache::copyCount() const {
  return static_cast<std::size_t>(std::count_if(
      copies_.begin(), copies_.end(), [](const auto& item) { return item.second.picture != nullptr; }));
}

CopyCache::Held CopyCache::held() const {
  // Sizes are in bytes, four per pixel. One counter covers sources and variants together, so the
  // variants are summed and subtracted to get the sources. A copy still being made is not
  // included.
  Held held;
  for (const auto& [key, variant] : variants_) {
    if (variant.picture) held.variants += variant.picture->pixelCount() * 4;
  }
  held.sources = sourcePixels_ * 4 - held.variants;
  held.copies = copyPixels_ * 4;
  held.turned = turnedPixels_ * 4;
  return held;
}

}  // namespace engine
