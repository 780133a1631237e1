#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/RenderPass.h"
#include "platform/engine/render/Sprite.h"

namespace adsdk {

class AdStage;

// Draws the stage over everything else (the game's world and its UI): the banners along
// the bottom, and the full-screen ad with its card, countdown and close button.
class AdStagePass : public engine::RenderPass {
 public:
  static constexpr int kOrder = 1000;

  explicit AdStagePass(const AdStage& stage) : stage_(stage) {}
  int order() const override { return kOrder; }
  void Draw(engine::Engine& engine, engine::RenderContext& context) override;

 private:
  struct Picture {
    int sponsor = -1;
    int width = 0;
    int height = 0;
    std::shared_ptr<const engine::Image> image;
  };
  void DrawBanner(engine::Engine& engine, engine::RenderContext& context);
  void DrawFullScreen(engine::Engine& engine, engine::RenderContext& context);
  // A text centred on (cx, cy) in SDL pixels (y down).
  void DrawText(engine::Engine& engine, engine::RenderContext& context, const std::string& text,
                int pixelSize, float cx, float cy, bool dark = false);
  void Blit(engine::RenderContext& context, const engine::Image& image, float x, float y, float w, float h);

  const AdStage& stage_;
  Picture card_;
  Picture banner_;
  Picture close_;
  std::vector<std::shared_ptr<const engine::Image>> texts_;  // this frame's, kept till the next
};

}  // namespace adsdk
