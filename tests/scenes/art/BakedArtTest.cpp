// The pictures the build bakes into PNG files, as the art library loads them: the same
// pixels as drawing the recipe in code, and a clear fallback to drawing for every kind of
// bad file.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/art/ArtLibrary.h"
#include "scenes/art/BallArt.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace inkroll::art {
namespace {

std::filesystem::path BuildArt() {
  const char* assets = std::getenv("INKROLL_ASSETS");
  return std::filesystem::path(assets != nullptr ? assets : "") / ArtLibrary::kBakedFolder;
}

TEST(BakedArt, LoadsTheSamePixelsAsDrawingTheRecipe) {
  ArtLibrary baked(BuildArt());
  testing_support::LogCapture log;
  // A ball (detail 1), a map's large scenery tile (drawn at twice its units) and an icon.
  for (const std::string& name :
       {BallArt::SkinName(7), std::string("map3/back"), std::string("icon/settings")}) {
    SCOPED_TRACE(name);
    const engine::SpriteRef loaded = baked.Get(name);
    const engine::SpriteRef drawn = ArtLibrary::Draw(*baked.Recipe(name));
    ASSERT_TRUE(loaded && loaded->image);
    // Its size is known before its file is read, which waits until the pixels are needed.
    EXPECT_FLOAT_EQ(loaded->worldSize().x, drawn->worldSize().x);
    EXPECT_FLOAT_EQ(loaded->worldSize().y, drawn->worldSize().y);
    EXPECT_FALSE(loaded->image.loaded()) << "the file was read before its pixels were needed";
    EXPECT_EQ(loaded->image->width, drawn->image->width);
    EXPECT_EQ(loaded->image->height, drawn->image->height);
    EXPECT_TRUE(loaded->image->rgba == drawn->image->rgba) << "the baked file differs from the recipe";
    EXPECT_FLOAT_EQ(loaded->pixelsPerUnit, drawn->pixelsPerUnit);
    EXPECT_FLOAT_EQ(loaded->pivot.x, drawn->pivot.x);
    EXPECT_FLOAT_EQ(loaded->pivot.y, drawn->pivot.y);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the build baked every sprite";
}

// Writes a small PNG of the given size.
void WritePng(const std::filesystem::path& file, int width, int height) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);
}

TEST(BakedArt, ABadFileIsDrawnInCodeWithOneLine) {
  const std::string name = BallArt::SkinName(0);
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path& file);
    const char* logged;
  };
  const Case cases[] = {
      {"missing", [](const std::filesystem::path&) {}, "no baked picture"},
      {"not a picture",
       [](const std::filesystem::path& file) {
         std::filesystem::create_directories(file.parent_path());
         std::ofstream(file) << "not a png";
       },
       "cannot use"},
      {"of another size", [](const std::filesystem::path& file) { WritePng(file, 16, 16); }, "wrong size"},
  };
  const engine::SpriteRef drawn = ArtLibrary::Draw(*ArtLibrary().Recipe(name));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path());
    c.make(ArtLibrary::BakedFile(dir.path(), name));
    ArtLibrary library(dir.path());
    testing_support::LogCapture log;
    const engine::SpriteRef sprite = library.Get(name);
    library.Get(name);  // shared afterwards: no second line
    ASSERT_TRUE(sprite && sprite->image);
    EXPECT_TRUE(sprite->image->rgba == drawn->image->rgba);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST(BakedArt, AMissingFolderIsReportedOnceForAllSprites) {
  testing_support::TempDir dir;
  ArtLibrary library(dir.path() / "no-such-folder");
  testing_support::LogCapture log;
  library.Get(BallArt::SkinName(0));
  library.Get(BallArt::SkinName(1));
  library.Get("icon/settings");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("no baked pictures"));
}

}  // namespace
}  // namespace inkroll::art
