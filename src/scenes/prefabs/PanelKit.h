#pragma once

#include <functional>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {

// The pieces the game's windows share, so that every panel looks and sounds alike.
class PanelKit {
 public:
  // A window title keeps to the band between its ribbon's ornaments, kTitleOrnamentGap
  // sprite pixels clear of them.
  static constexpr float kTitleOrnamentGap = 10.0f;

  // Where a window's title sits on its ribbon: the band between the two ornaments.
  static UiPlace TitlePlace();
  // Stretches a nine-sliced sprite over its rectangle without distorting its corners.
  static void Slice(engine::UIImage& image, float border);
  // The press sound every button makes before its operation.
  static std::function<void()> Pressed(engine::Engine& e, std::function<void()> action);
};

}  // namespace inkroll::scenes
