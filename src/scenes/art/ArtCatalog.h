#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Vec2.h"
#include "scenes/art/Canvas.h"

namespace inkroll::art {

// How one sprite is made: its pixel size, how it sits in the world and the code that
// draws it.
struct SpriteRecipe {
  std::string name;
  int width = 128;
  int height = 128;
  float pixelsPerUnit = 100.0f;
  engine::Vec2 pivot{0.5f, 0.5f};
  std::function<void(Canvas&)> draw;
  // Pixels per drawing unit: the recipe draws in width × height units and comes out at
  // this many times the resolution (pixelsPerUnit counts drawing units).
  float detail = 1.0f;
};

// Every recipe of the game by its stable name, in the order they were added (the order
// of the contact sheet).
class ArtCatalog {
 public:
  // Asserts on a repeated name: two recipes under one name is a programming error.
  void Add(SpriteRecipe recipe);
  const SpriteRecipe* Find(std::string_view name) const;
  const std::vector<SpriteRecipe>& recipes() const { return recipes_; }

 private:
  std::vector<SpriteRecipe> recipes_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace inkroll::art
