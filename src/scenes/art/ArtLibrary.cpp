/*
 * Turns sprite names into shared sprites, preferring baked PNG files and falling back to drawing
 * the recipe in code. A request goes through Get: first the cache, then the catalogue, then
 * LoadBaked, and finally Draw when no file is found. A baked sprite is returned before its pixels
 * exist; ReadBaked supplies them later and can itself fall back to Draw. Both routes must
 * therefore describe the same size, scale and pivot for a recipe.
 */
#include "scenes/art/ArtLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <system_error>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/LineArt.h"
#include "scenes/art/MapArt.h"
#include "scenes/art/ObstacleArt.h"
#include "scenes/art/ParticleArt.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/UiArt.h"

namespace inkroll::art {
namespace {

// A checkerboard of 4 × 4 cells, each 16 units wide, magenta where x + y is odd. At 64 pixels per
// unit the 64-pixel picture is one world unit across.
SpriteRecipe MissingRecipe() {
  return {std::string(ArtLibrary::kMissingName), 64, 64, 64.0f, {0.5f, 0.5f}, [](Canvas& c) {
            for (int y = 0; y < 4; ++y) {
              for (int x = 0; x < 4; ++x) {
                const Vec2 centre{x * 16.0f + 8, y * 16.0f + 8};
                c.Fill(Shape::RoundRect(centre, {8, 8}, 0), (x + y) % 2 ? Hex(0xff00ff) : Hex(0x202020));
              }
            }
          }};
}

// The pixels of a baked file; when it cannot be read or is of another size than the
// recipe draws (a file of another recipe), the recipe drawn in code, with one log line.
std::shared_ptr<const engine::Image> ReadBaked(const std::filesystem::path& file,
                                               const SpriteRecipe& recipe) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  // Converting to RGBA32 gives four bytes per pixel in R, G, B, A order whatever format the PNG
  // had, which the row copy below relies on.
  SDL_Surface* rgba =
      loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  // The expected size is in pixels, not drawing units: a 128-unit recipe with detail 2 needs a
  // file 256 pixels wide.
  if (rgba == nullptr || rgba->w != Canvas::Pixels(recipe.width, recipe.detail) ||
      rgba->h != Canvas::Pixels(recipe.height, recipe.detail)) {
    engine::Log::Error("ART",
                       "cannot use " + file.string() + " (" +
                           (rgba == nullptr ? std::string(IMG_GetError()) : std::string("wrong size")) +
                           "); drawing \"" + recipe.name + "\" in code");
    if (rgba != nullptr) SDL_FreeSurface(rgba);
    return ArtLibrary::Draw(recipe)->image.shared();
  }
  auto image = std::make_shared<engine::Image>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied one at a time because a surface's pitch may include padding, while the image's
  // rows are packed at width × 4 bytes.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image->rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

// Registering adds recipes to the catalogue, and the order of these calls is the order Names
// returns. The marker is drawn at once, so Get has something to return for an unknown name.
ArtLibrary::ArtLibrary(std::filesystem::path baked)
    : engine::EngineSystem(engine::SystemPlace::kArt), baked_(std::move(baked)) {
  BallArt::Register(catalog_);
  LineArt::Register(catalog_);
  MapArt::Register(catalog_);
  ObstacleArt::Register(catalog_);
  PickupArt::Register(catalog_);
  ParticleArt::Register(catalog_);
  IconArt::Register(catalog_);
  UiArt::Register(catalog_);
  missing_ = Draw(MissingRecipe());
}

engine::SpriteRef ArtLibrary::Draw(const SpriteRecipe& recipe) {
  Canvas canvas(recipe.width, recipe.height, recipe.detail);
  recipe.draw(canvas);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = recipe.name;
  sprite->image = std::make_shared<const engine::Image>(canvas.ToImage());
  // Scaling by detail keeps the world size unchanged: 128 units at 200 per unit with detail 2
  // become 256 pixels at 400 per unit, still 0.64 units across.
  sprite->pixelsPerUnit = recipe.pixelsPerUnit * recipe.detail;
  sprite->pivot = recipe.pivot;
  sprite->mirrorsRightToLeft = UiArt::IsSided(recipe.name);
  return sprite;
}

// A slash in the name becomes a subfolder.
std::filesystem::path ArtLibrary::BakedFile(const std::filesystem::path& folder, std::string_view name) {
  return folder / (std::string(name) + ".png");
}

engine::SpriteRef ArtLibrary::LoadBaked(const SpriteRecipe& recipe) {
  // Without a baked folder, drawing in code is the intended mode, so nothing is logged.
  if (baked_.empty()) return nullptr;
  const std::filesystem::path file = BakedFile(baked_, recipe.name);
  // The error-code overloads make a filesystem error count as "not found" instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    // A missing folder would affect every sprite, so it is reported once; a single missing file is
    // reported by name.
    if (!std::filesystem::is_directory(baked_, ec)) {
      if (!reportedNoFolder_) {
        engine::Log::Error("ART",
                           "no baked pictures in " + baked_.string() + "; drawing every sprite in code");
      }
      reportedNoFolder_ = true;
    } else {
      engine::Log::Error("ART",
                         "no baked picture " + file.string() + "; drawing \"" + recipe.name + "\" in code");
    }
    return nullptr;
  }
  // Size and scale come from the recipe, so the sprite can be placed before its file is decoded.
  // The loader captures the path and recipe by value and needs nothing from this library when it
  // runs later.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = recipe.name;
  // The pixels are read when the sprite is first drawn: a scene asks for many pictures its
  // first frame does not show (the store's balls, panels not open yet).
  sprite->image = engine::SpriteImage(Canvas::Pixels(recipe.width, recipe.detail),
                                      Canvas::Pixels(recipe.height, recipe.detail),
                                      [file, recipe] { return ReadBaked(file, recipe); });
  sprite->pixelsPerUnit = recipe.pixelsPerUnit * recipe.detail;
  sprite->pivot = recipe.pivot;
  sprite->mirrorsRightToLeft = UiArt::IsSided(recipe.name);
  return sprite;
}

engine::SpriteRef ArtLibrary::Get(std::string_view name) {
  const std::string key(name);
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
  const SpriteRecipe* recipe = catalog_.Find(name);
  if (!recipe) {
    // The insert succeeds only for a name not yet reported, which limits the log to one line each.
    // The marker is not cached under the unknown name.
    if (reported_.insert(key).second) {
      engine::Log::Error("ART", "no sprite named \"" + key + "\"; showing the missing-art marker");
    }
    return missing_;
  }
  engine::SpriteRef sprite = LoadBaked(*recipe);
  if (!sprite) sprite = Draw(*recipe);
  // Sprites drawn as a fallback are cached too, so a missing file is neither looked for nor logged
  // again on the next request.
  return cache_.emplace(key, std::move(sprite)).first->second;
}

std::vector<std::string> ArtLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(catalog_.recipes().size());
  for (const SpriteRecipe& r : catalog_.recipes()) names.push_back(r.name);
  return names;
}

ArtLibrary* ArtOf(engine::Engine& engine) {
  if (ArtLibrary* art = engine.GetSystem<ArtLibrary>()) return art;
  engine.ReportMissing("ART", "art library",
                       "no art library was installed; the game's scenes are built empty");
  return nullptr;
}

ArtLibrary& InstallArt(engine::Engine& engine, const std::filesystem::path& assets) {
  // A second call returns the existing library and ignores its assets argument.
  if (ArtLibrary* existing = engine.GetSystem<ArtLibrary>()) return *existing;
  // An empty path must stay empty: appending the folder name would give the relative path "Art",
  // and the library would search the working directory instead of drawing in code.
  return engine.AddSystem(
      std::make_unique<ArtLibrary>(assets.empty() ? assets : assets / ArtLibrary::kBakedFolder));
}

}  // namespace inkroll::art
