#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {

// The pieces the game's windows share, so that every panel looks and sounds alike. Sizes
// are canvas units; positions are from the centre of the parent.
class PanelKit {
 public:
  // The window's title ribbon, from the window's top edge, and the look of its texts.
  static constexpr float kRibbonFromTop = 30.0f;
  static constexpr float kRibbonHeight = 190.0f;
  static constexpr float kRibbonInset = 30.0f;  // on each side of the window
  // The title keeps to the band between the ribbon's ornaments, kTitleOrnamentGap sprite
  // pixels clear of them, at kTitleFontSize when it fits and smaller for a longer translation.
  static constexpr float kTitleFontSize = 64.0f;
  static constexpr float kTitleMinFontSize = 36.0f;
  static constexpr float kTitleOrnamentGap = 10.0f;
  static constexpr float kMessageFontSize = 50.0f;

  // Where a window's title sits on its ribbon: the band between the two ornaments.
  static UiPlace TitlePlace();
  // Stretches a nine-sliced sprite over its rectangle without distorting its corners.
  static void Slice(engine::UIImage& image, float border);
  // A full-screen shade that also keeps presses off whatever lies beneath.
  static engine::UIImage& Shade(engine::Engine& e, engine::Transform& parent, std::string name);
  // A window of `size` centred on its parent, with the title on a ribbon across its top edge.
  static engine::UIImage& Window(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                 std::string name, engine::Vec2 size, const char* title,
                                 const char* titleKey);
  // A dark text on a window's face.
  static engine::Text& Message(engine::Engine& e, engine::Transform& window, std::string name,
                               engine::Vec2 at, engine::Vec2 size, const char* text, const char* key);
  // A wide button with its caption; `onClick` does the screen's operation.
  static engine::Button& WideButton(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                    std::string name, const char* sprite, engine::Vec2 at, engine::Vec2 size,
                                    const char* caption, const char* key, std::function<void()> onClick);
  // The ad icon at a reward button's left end and the waiting spinner ("FailWait") at its
  // right end, the caption ("Text") kept between them; returns the spinner.
  static engine::GameObject& AdMarks(engine::Engine& e, art::ArtLibrary& art, engine::Button& button,
                                     float iconSize, float inset);
  // A horizontal bar with its fill, driven by the returned slider.
  static engine::Slider& Bar(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                             std::string name, const UiPlace& place);
  // The press sound every button makes before its operation.
  static std::function<void()> Pressed(engine::Engine& e, std::function<void()> action);
};

}  // namespace inkroll::scenes
