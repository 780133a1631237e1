#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"

namespace inkroll::scenes {

// Where an element sits in its parent: anchors (min = max for a point anchor), pivot,
// offset from the anchors and size, all in canvas units.
struct UiPlace {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{100.0f, 100.0f};

  static UiPlace At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
  }
  // Stretched over the parent, inset by `inset` on every side.
  static UiPlace Fill(float inset = 0.0f) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2.0f * inset, -2.0f * inset}};
  }
};

// The game's one text look: white with a dark outline and a soft shadow, readable on bright art.
struct TextLook {
  float fontSize = 56.0f;
  engine::Color color = engine::Color::White();
  engine::Color outline = engine::Color::FromBytes(40, 52, 86);
  float outlineWidth = 4.0f;
  engine::TextAlignment alignment = engine::TextAlignment::Center;
};

// Small builders for screen elements, so scene code says only what differs.
class UiKit {
 public:
  // An empty element (a group) under `parent`.
  static engine::RectTransform& Group(engine::Engine& e, engine::Transform& parent, std::string name,
                                      const UiPlace& place);
  static engine::UIImage& Image(engine::Engine& e, engine::Transform& parent, std::string name,
                                const UiPlace& place, engine::SpriteRef sprite,
                                engine::Color color = engine::Color::White());
  static engine::Text& Label(engine::Engine& e, engine::Transform& parent, std::string name,
                             const UiPlace& place, std::string text, const TextLook& look = {},
                             std::string translationKey = {});
  static void Place(engine::RectTransform& rect, const UiPlace& place);
};

}  // namespace inkroll::scenes
