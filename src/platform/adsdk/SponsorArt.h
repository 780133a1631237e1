#pragma once

#include <memory>

#include "platform/engine/core/Color.h"
#include "platform/engine/render/Sprite.h"

namespace adsdk {

// The sponsors of the simulated networks, our own inventions, and their pictures, painted
// in code at the size they are shown.
struct Sponsor {
  const char* name;
  const char* tagline;
  const char* action;  // the card's call-to-action button
  engine::Color top;   // the card's gradient
  engine::Color bottom;
  engine::Color ink;  // text on the card
};

const Sponsor& SponsorAt(int index);

// The full-screen card: a rounded card with the sponsor's gradient, its emblem in the upper
// half and the empty call-to-action button near the bottom (the texts are drawn over it).
std::shared_ptr<const engine::Image> PaintSponsorCard(int sponsor, int width, int height);
// The banner strip: the gradient, the emblem at the left end.
std::shared_ptr<const engine::Image> PaintSponsorBanner(int sponsor, int width, int height);

}  // namespace adsdk

namespace adsdk {
// The close button: a white disc with a dark cross, `side` pixels square.
std::shared_ptr<const engine::Image> PaintCloseButton(int side);
}  // namespace adsdk
