#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/engine/render/RenderPass.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/ui/UiMesh.h"

namespace engine {

class UiSystem;

// Draws every canvas over the world (order 100): each graphic's triangles placed on the
// screen through its transform, tinted, with its picture from the renderer's texture
// cache. Pictures that no graphic holds any more (a text that changed) give their
// textures back at the end of the pass.
class UiRenderPass : public RenderPass {
 public:
  static constexpr int kOrder = 100;

  explicit UiRenderPass(UiSystem& ui) : ui_(ui) {}
  int order() const override { return kOrder; }
  void Draw(Engine& engine, RenderContext& context) override;
  // True when a plain opaque panel covers the whole frame (the loading screen): what lies
  // under it, in the world and in the interface, is not drawn.
  bool HidesEarlierPasses(Engine& engine, const RenderContext& context) override;

 private:
  void DrawItem(const UiDrawItem& item, RenderContext& context, float pixelsPerUnit);
  // Whether every quad of the mesh is upright, on the screen's axes, and of one colour.
  bool UprightOneColour() const;
  bool CopyAxisAligned(RenderContext& context, const Image& image, SDL_Texture* texture);
  bool FillAxisAligned(RenderContext& context);
  void ReleaseUnused(RenderContext& context);

  // Whether the mesh just populated fills the whole frame with one opaque colour and no
  // picture (after the item's tint).
  bool CoversFrame(const UiDrawItem& item, const RenderContext& context);

  UiSystem& ui_;
  UiDrawList list_;
  bool listReady_ = false;      // HidesEarlierPasses rebuilt the list for this frame's Draw
  std::size_t firstShown_ = 0;  // the items under the covering panel are not drawn
  UiMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::unordered_map<const Image*, std::shared_ptr<const Image>> uploaded_;
};

}  // namespace engine
