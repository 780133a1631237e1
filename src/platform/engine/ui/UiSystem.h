#pragma once

#include <filesystem>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/LayoutQueue.h"
#include "platform/engine/ui/ShapeCache.h"
#include "platform/engine/ui/TextPictureCache.h"
#include "platform/engine/ui/TextRasterizer.h"
#include "platform/engine/ui/TextShaper.h"
#include "platform/engine/ui/UiDrawList.h"

namespace engine {

class Button;
class Engine;
class Graphic;
class TextTranslator;

// The UI's share of every frame: fits the root canvases to the screen, lays out the
// elements that changed (LayoutQueue: never a walk over every element), and turns the
// primary pointer into button presses and clicks (after every behaviour's Update, so
// listeners run in the frame in which the finger lifts; time scale 0 does not stop it).
// It owns the fonts and the text shaper that every Text uses, and hands the render system
// the UI's pass, whichever of the two was installed first.
class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(std::filesystem::path fontsDir);
  static UiSystem* Find(const Engine& engine);

  FontLibrary& fonts() { return fonts_; }
  TextShaper& shaper() { return shaper_; }
  TextRasterizer& rasterizer() { return rasterizer_; }
  ShapeCache& shapes() { return shapes_; }
  TextPictureCache& textPictures() { return textPictures_; }
  // The elements to lay out again at the next fit (RectTransform queues itself).
  LayoutQueue& layout() { return layout_; }

  // Who translates texts with a translation key; nullptr for none. Not owned.
  void SetTranslator(const TextTranslator* translator) { translator_ = translator; }
  const TextTranslator* translator() const { return translator_; }

  // Whether the interface reads right to left (an Arabic interface): every element is then
  // laid out mirrored (RectTransform), texts aligned to a side swap sides and horizontal
  // fills grow from the right. With a translator the direction follows its language,
  // taken at every fit of the canvases (twice a frame), so a language chosen by a press is
  // laid out before the frame is drawn. Switching lays every canvas out again at once.
  void SetRightToLeft(Engine& engine, bool rightToLeft);
  bool rightToLeft() const { return rightToLeft_; }

  // The topmost graphic that would take a press at the screen point, and the button it
  // belongs to (nullptr when none, or when that button is switched off).
  Graphic* Raycast(Engine& engine, Vec2 screenPixels);
  Button* ButtonAt(Engine& engine, Vec2 screenPixels);
  // True when the primary pointer is over a graphic that takes presses (a game behaviour
  // that reads the pointer can leave such presses to the UI).
  bool IsPointerOverUi(Engine& engine);

  // Gives the render system (once there is one) the UI's pass; InstallUi calls it, and the
  // UI system retries every frame until a render system has been installed.
  void ConnectRenderer(Engine& engine);
  bool drawn() const { return connected_; }

  void Update(Engine& engine, float dt) override;
  void AfterLateUpdate(Engine& engine) override;

 private:
  void FitCanvases(Engine& engine);
  static Button* ButtonFor(Graphic* hit);

  FontLibrary fonts_;
  TextShaper shaper_;
  TextRasterizer rasterizer_;
  ShapeCache shapes_;
  TextPictureCache textPictures_;
  const TextTranslator* translator_ = nullptr;
  UiDrawList hits_;
  LayoutQueue layout_;
  Ref<Button> pressed_;
  bool connected_ = false;
  bool rightToLeft_ = false;
  bool laidOutAll_ = false;  // elements made before the UI system existed were laid out
};

}  // namespace engine
