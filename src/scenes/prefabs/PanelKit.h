#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The pieces every window of the game is made of: a shade over the screen, the window with
// its title ribbon, wide captioned buttons and the press sound.
class PanelKit {
 public:
  // A nine-sliced sprite stretched over its rectangle without distorting its corners.
  static void Slice(engine::UIImage& image, float border);
  // A full-screen shade that also keeps presses off whatever is beneath.
  static engine::UIImage& Shade(engine::Engine& e, engine::Transform& parent, std::string name);
  // The window, centred: a panel of `size` with the title on a ribbon across its top edge
  // (`ribbonY` above the centre, `ribbonSize`).
  static engine::UIImage& Window(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                 std::string name, engine::Vec2 size, engine::Vec2 ribbon,
                                 engine::Vec2 ribbonSize, const char* title, const char* titleKey);
  // A wide button with its caption at `at` from the parent's centre.
  static engine::Button& WideButton(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                                    std::string name, const char* sprite, engine::Vec2 at, engine::Vec2 size,
                                    const char* caption, const char* key, std::function<void()> onClick);
  // The press sound every button makes before its operation.
  static std::function<void()> Pressed(engine::Engine& e, std::function<void()> action);
};

}  // namespace inkroll::scenes
