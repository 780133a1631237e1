#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/render/Sprite.h"
#include "scenes/art/ArtCatalog.h"

namespace engine {
class Engine;
}

namespace inkroll::art {

// Every sprite of the game, drawn in code and looked up by a stable name
// ("ball/football", "map3/ground", "icon/settings"; docs/art.md lists them all).
// A sprite is drawn the first time it is asked for and shared afterwards, so start-up
// costs only what the first scene shows.
class ArtLibrary : public engine::EngineSystem {
 public:
  ArtLibrary();

  // The sprite of that name. An unknown name logs one error line (once per name) and
  // gives a visible magenta "missing" sprite, so a typo in scene data shows on screen
  // instead of stopping the game.
  engine::SpriteRef Get(std::string_view name);
  bool Has(std::string_view name) const { return catalog_.Find(name) != nullptr; }
  std::vector<std::string> Names() const;

  // Draws a recipe into a new sprite (no caching).
  static engine::SpriteRef Draw(const SpriteRecipe& recipe);

  static constexpr std::string_view kMissingName = "missing";

 private:
  ArtCatalog catalog_;
  std::unordered_map<std::string, engine::SpriteRef> cache_;
  std::unordered_set<std::string> reported_;
  engine::SpriteRef missing_;
};

// Adds the art library to the engine; game code reaches it with
// engine.GetSystem<inkroll::art::ArtLibrary>().
ArtLibrary& InstallArt(engine::Engine& engine);

}  // namespace inkroll::art
