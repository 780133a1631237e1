/*
 * Builds the mesh of a rectangle showing a sprite, a rounded shape or a plain colour. Populate()
 * first describes the whole picture as quads in local units, then mirrors them if needed, and last
 * cuts them to the filled part. That order lets a horizontal fill start from the right of an
 * already mirrored picture. A radial fill leaves this path and draws its own triangle fan over the
 * full rectangle.
 */
#include "platform/engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ShapeCache.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {

// The axes run opposite ways vertically: uvTL belongs to the corner (min.x, max.y) and uvBR to
// (max.x, min.y).
struct Quad {
  Vec2 min, max;    // local, y up
  Vec2 uvTL, uvBR;  // texture, v down
};

// Nine quads between the outer rectangle and the insets (local units and texture fractions).
std::vector<Quad> NineSlice(Vec2 min, Vec2 max, SliceBorder local, SliceBorder uv) {
  const float xs[4] = {min.x, min.x + local.left, max.x - local.right, max.x};
  const float ys[4] = {min.y, min.y + local.bottom, max.y - local.top, max.y};
  const float us[4] = {0.0f, uv.left, 1.0f - uv.right, 1.0f};
  const float vs[4] = {1.0f, 1.0f - uv.bottom, uv.top, 0.0f};  // bottom to top
  std::vector<Quad> out;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Row j runs from vs[j] at its bottom to vs[j + 1] at its top, so the top-left corner takes
      // the latter. With a bottom inset of 10 units and 0.25 of the texture, the lowest row covers
      // 10 units and shows v from 0.75 to 1.
      out.push_back({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}});
    }
  }
  return out;
}

// Cuts a quad to fromX <= x <= limitX and y <= limitY, keeping texture coordinates in step.
bool Clip(Quad& q, float fromX, float limitX, float limitY) {
  // Rejecting quads that only touch a limit also guarantees that the divisions below never see a
  // zero extent.
  if (q.min.x >= limitX || q.max.x <= fromX || q.min.y >= limitY) return false;
  if (q.min.x < fromX) {
    const float t = (fromX - q.min.x) / (q.max.x - q.min.x);
    q.uvTL.x = q.uvTL.x + (q.uvBR.x - q.uvTL.x) * t;
    q.min.x = fromX;
  }
  // Works from the left edge as already cut. For x 0 to 100 with u 0 to 1, kept from 20 to 60, the
  // first cut gives u 0.2, then t is 40 / 80 and the right end gets u 0.6.
  if (q.max.x > limitX) {
    const float t = (limitX - q.min.x) / (q.max.x - q.min.x);
    q.uvBR.x = q.uvTL.x + (q.uvBR.x - q.uvTL.x) * t;
    q.max.x = limitX;
  }
  if (q.max.y > limitY) {
    const float t = (limitY - q.min.y) / (q.max.y - q.min.y);
    // The bottom edge stays put and v falls towards the top: keeping the lowest quarter of a full
    // quad moves the top's v from 0 to 0.75.
    q.uvTL.y = q.uvBR.y + (q.uvTL.y - q.uvBR.y) * t;
    q.max.y = limitY;
  }
  return true;
}

// The insets shrunk in proportion when they would overlap in a small rectangle.
SliceBorder FitBorder(SliceBorder b, Vec2 size) {
  // Left and right insets of 30 in a width of 40 are scaled by 40 / 60 to 20 each, leaving a
  // middle column of no width. Each axis shrinks on its own.
  const float sx = b.left + b.right > size.x && b.left + b.right > 0 ? size.x / (b.left + b.right) : 1.0f;
  const float sy = b.bottom + b.top > size.y && b.bottom + b.top > 0 ? size.y / (b.bottom + b.top) : 1.0f;
  return {b.left * sx, b.bottom * sy, b.right * sx, b.top * sy};
}

}  // namespace

void UIImage::SetNativeSize() {
  if (!sprite || !sprite->image) return;
  // A multiplier of zero or less counts as 1. At 2, a picture 200 pixels wide becomes 100 units
  // wide.
  const float m = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  rectTransform().SetSize(
      {static_cast<float>(sprite->image.width()) / m, static_cast<float>(sprite->image.height()) / m});
}

void UIImage::Populate(UiMesh& mesh, UiSystem& ui, float pixelsPerUnit) {
  const RectTransform::Rect r = rectTransform().rect();
  Vec2 min = r.min;
  Vec2 max = r.max();
  // The aspect test below and the texture coordinates in AddRadial() divide by these sizes, so an
  // empty rectangle must stop here.
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (type == ImageType::Filled && amount <= 0.0f) return;
  const bool hasSprite = sprite && sprite->image && !sprite->image->empty();

  std::vector<Quad> quads;
  if (hasSprite) {
    mesh.texture = sprite->image;
    const Image& img = *sprite->image;
    // Filled images with a border are sliced too, and the fill then cuts through the nine pieces.
    const bool sliced = type != ImageType::Simple && (sliceBorder.left > 0 || sliceBorder.right > 0 ||
                                                      sliceBorder.top > 0 || sliceBorder.bottom > 0);
    if (sliced) {
      const float m = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
      const SliceBorder local = FitBorder(
          {sliceBorder.left / m, sliceBorder.bottom / m, sliceBorder.right / m, sliceBorder.top / m}, r.size);
      // Texture fractions come from the unscaled border, so shrinking the insets on screen
      // squeezes the corners without cropping them. A border of 20 on a 100 pixel picture is 0.2
      // here, whatever the multiplier.
      const SliceBorder uv{sliceBorder.left / img.width, sliceBorder.bottom / img.height,
                           sliceBorder.right / img.width, sliceBorder.top / img.height};
      quads = NineSlice(min, max, local, uv);
    } else {
      if (preserveAspect && type == ImageType::Simple) {
        const float aspect = static_cast<float>(img.width) / static_cast<float>(img.height);
        Vec2 size = r.size;
        // The picture fits inside the rectangle: a square one in 200 by 100 becomes 100 by 100,
        // centred with 50 free on each side.
        if (size.x / size.y > aspect) {
          size.x = size.y * aspect;
        } else {
          size.y = size.x / aspect;
        }
        min = r.center() - size * 0.5f;
        max = r.center() + size * 0.5f;
      }
      quads.push_back({min, max, {0, 0}, {1, 1}});
    }
  } else if (cornerRadius > 0.0f && !(type == ImageType::Filled && fillMethod == FillMethod::Radial360)) {
    // A rounded rectangle from a picture with corners drawn at the on-screen radius.
    const float radius = std::min({cornerRadius, r.size.x * 0.5f, r.size.y * 0.5f});
    const int px = std::max(1, static_cast<int>(std::lround(radius * pixelsPerUnit)));
    mesh.texture = ui.shapes().RoundedSquare(px);
    const float edge = static_cast<float>(mesh.texture->width);
    // The corner's share of the texture is capped at kMaxRadius, while its size on screen stays
    // `radius`. As radius is at most half of either side, the insets cannot cross and need no
    // FitBorder().
    const float f = std::min(static_cast<float>(px), static_cast<float>(ShapeCache::kMaxRadius)) / edge;
    quads = NineSlice(min, max, {radius, radius, radius, radius}, {f, f, f, f});
  } else {
    // A corner radius gets here only with a radial fill, whose fan stretches one texture over the
    // whole rectangle and cannot use nine pieces.
    if (cornerRadius > 0.0f) mesh.texture = ui.shapes().Disc();
    quads.push_back({min, max, {0, 0}, {1, 1}});
  }

  if (hasSprite && sprite->mirrorsRightToLeft && rectTransform().mirrored()) {
    // A picture with a side turns round with the layout: each piece is mirrored about the
    // rectangle's middle and shows its texture from the other end.
    const float about = r.min.x + r.max().x;
    // In a rectangle from 0 to 100, a piece at 0 to 30 moves to 70 to 100. Swapping u flips the
    // picture within the piece, and Clip() copes with u running backwards.
    for (Quad& q : quads) {
      const float left = about - q.max.x;
      q.max.x = about - q.min.x;
      q.min.x = left;
      std::swap(q.uvTL.x, q.uvBR.x);
    }
  }
  if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
    AddRadial(mesh, min, max, amount, color);  // the whole picture, stretched, is swept
    return;
  }
  // The lowest float means no cut on the left. At a quarter of a 200 wide rectangle starting at 0,
  // the fill keeps x up to 50, or from 150 when mirrored.
  float fromX = std::numeric_limits<float>::lowest();
  float limitX = max.x;
  float limitY = max.y;
  if (type == ImageType::Filled && fillMethod == FillMethod::Horizontal) {
    // From the start of the line: the left, or the right in a mirrored layout.
    if (rectTransform().mirrored()) {
      fromX = max.x - (max.x - min.x) * amount;
    } else {
      limitX = min.x + (max.x - min.x) * amount;
    }
  }
  if (type == ImageType::Filled && fillMethod == FillMethod::Vertical)
    limitY = min.y + (max.y - min.y) * amount;
  for (Quad q : quads) {
    if (Clip(q, fromX, limitX, limitY)) mesh.AddQuad(q.min, q.max, q.uvTL, q.uvBR, color);
  }
}

// Relies on Populate() for a rectangle with area and an amount above 0 and at most 1.
void UIImage::AddRadial(UiMesh& mesh, Vec2 min, Vec2 max, float amount, Color tint) const {
  // A fan around the centre, clockwise from the top, through the rectangle's corners.
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  auto boundary = [&](float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    Vec2 d{std::cos(a), std::sin(a)};
    // Dividing by the larger component turns the 45 degree direction into (1, 1), which lands
    // exactly on the rectangle's corner whatever its proportions.
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    d = d / m;  // onto the unit square's edge
    return Vec2{centre.x + d.x * half.x, centre.y + d.y * half.y};
  };
  auto vertex = [&](Vec2 p) {
    return UiVertex{p, {(p.x - min.x) / (max.x - min.x), 1.0f - (p.y - min.y) / (max.y - min.y)}, tint};
  };
  const float start = 90.0f;
  const float end = 90.0f - 360.0f * amount;
  std::vector<float> angles{start};
  for (float corner : {45.0f, -45.0f, -135.0f, -225.0f}) {
    // Strict comparisons avoid doubling a point when the sweep ends on a corner, as at amount
    // 0.125. At 0.5 the rim angles are 90, 45, -45 and -90.
    if (corner < start && corner > end) angles.push_back(corner);
  }
  angles.push_back(end);
  mesh.quadsOnly = false;
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(vertex(centre));
  for (float a : angles) mesh.vertices.push_back(vertex(boundary(a)));
  // Rim point i sits at base + i, after the centre, so four angles give three triangles. Starting
  // from base keeps the indices right when the mesh already holds vertices.
  for (std::size_t i = 1; i + 1 < angles.size() + 1; ++i) {
    mesh.indices.insert(mesh.indices.end(),
                        {base, base + static_cast<int>(i), base + static_cast<int>(i) + 1});
  }
}

}  // namespace engine
