#include "scenes/art/ContactSheet.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SharedArtLibrary.h"
#include "scenes/art/ArtLibrary.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace inkroll::art {
namespace {

// The contact sheets: every sprite with its name, and the maps' layers stacked. They go
// to INKROLL_ART_SHEET_DIR when set (docs/images when refreshing the docs, see
// docs/art.md), otherwise to a temporary folder; either way they must load back as PNGs.
TEST(ContactSheet, WritesSheetsThatLoadBack) {
  ArtLibrary& library = SharedArtLibrary();
  std::vector<engine::SpriteRef> sprites;
  for (const std::string& name : library.Names()) {
    // The maps' layers have their own sheet; their obstacles stay on this one.
    const bool mapLayer = name.rfind("map", 0) == 0 &&
                          (name.ends_with("/sky") || name.ends_with("/back") || name.ends_with("/ground") ||
                           name.ends_with("/sun") || name.ends_with("/moon"));
    if (mapLayer) continue;
    sprites.push_back(library.Get(name));
  }
  testing_support::TempDir temp;
  const char* target = std::getenv("INKROLL_ART_SHEET_DIR");
  const std::filesystem::path dir = target ? std::filesystem::path(target) : temp.path();
  std::filesystem::create_directories(dir);

  const engine::Image sheet = ContactSheet::Compose(sprites, 10, 160);
  const engine::Image maps = ContactSheet::ComposeMaps(library);
  for (const auto& [file, image] :
       {std::pair{"contact-sheet.png", &sheet}, std::pair{"contact-sheet-maps.png", &maps}}) {
    const std::string path = (dir / file).string();
    ASSERT_TRUE(ContactSheet::SavePng(*image, path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, image->width);
    EXPECT_EQ(loaded->h, image->height);
    SDL_FreeSurface(loaded);
  }
}

TEST(ContactSheet, SavingToAnUnwritablePlaceFailsWithOneLine) {
  testing_support::LogCapture log;
  engine::Image image(4, 4);
  EXPECT_FALSE(ContactSheet::SavePng(image, "/nonexistent-folder/for/sure/sheet.png"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("ART"));
}

}  // namespace
}  // namespace inkroll::art
