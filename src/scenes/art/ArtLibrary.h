#pragma once

#include <filesystem>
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
// The build draws every sprite once into a PNG file (`inkroll_art_bake`, under the
// assets' "Art" folder); the library gives a sprite the first time it is asked for and
// shares it afterwards, and reads the sprite's file only when its pixels are first needed
// (it is first drawn), so start-up costs only what the first frame shows. A file that is
// missing, unreadable or of the wrong size is drawn in code instead, with one log line.
class ArtLibrary : public engine::EngineSystem {
 public:
  // `baked`: the folder of the build's PNG files; empty, every sprite is drawn in code.
  explicit ArtLibrary(std::filesystem::path baked = {});

  // The sprite of that name. An unknown name logs one error line (once per name) and
  // gives a visible magenta "missing" sprite, so a typo in scene data shows on screen
  // instead of stopping the game.
  engine::SpriteRef Get(std::string_view name);
  bool Has(std::string_view name) const { return catalog_.Find(name) != nullptr; }
  // How the sprite of that name is drawn; nullptr for an unknown name.
  const SpriteRecipe* Recipe(std::string_view name) const { return catalog_.Find(name); }
  std::vector<std::string> Names() const;

  // Draws a recipe into a new sprite (no caching).
  static engine::SpriteRef Draw(const SpriteRecipe& recipe);
  // The baked file of a sprite under `folder` ("ball/classic" is folder/ball/classic.png).
  static std::filesystem::path BakedFile(const std::filesystem::path& folder, std::string_view name);
  // Where the build's PNG files lie below an assets folder.
  static constexpr std::string_view kBakedFolder = "Art";

  static constexpr std::string_view kMissingName = "missing";

 private:
  // The recipe's picture from its baked file; null (and one log line) when it has none.
  engine::SpriteRef LoadBaked(const SpriteRecipe& recipe);

  std::filesystem::path baked_;
  bool reportedNoFolder_ = false;
  ArtCatalog catalog_;
  std::unordered_map<std::string, engine::SpriteRef> cache_;
  std::unordered_set<std::string> reported_;
  engine::SpriteRef missing_;
};

// Adds the art library to the engine, reading the baked pictures under the assets folder
// `assets` (empty: drawn in code); game code reaches it with ArtOf.
ArtLibrary& InstallArt(engine::Engine& engine, const std::filesystem::path& assets = {});
// The installed art library, or nullptr (after one logged line per engine) when none was
// installed; nothing installs it on first use. A scene built without it is left empty.
ArtLibrary* ArtOf(engine::Engine& engine);

}  // namespace inkroll::art
