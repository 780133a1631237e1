// Renders the level caption in the three languages through the real UI pass on the
// software renderer and compares the frame with the stored reference picture.
//
// To accept a deliberate change of look: INKROLL_UPDATE_REFERENCE=1 ./test_ui
// --gtest_filter='CaptionScreenshot.*' rewrites the reference (and docs/images/captions.png);
// check the new picture by eye before committing it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "UiFixture.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UiRenderPass.h"

namespace {

constexpr int kSize = 540;  // a square screen: the canvas is 1920 x 1920 units

using ui_test::SourceDir;

std::filesystem::path ReferencePath() {
  return SourceDir() / "tests/platform/engine/ui/reference/captions.png";
}

engine::Image Load(const std::filesystem::path& file) {
  engine::Image out;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return out;
  out = engine::Image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

struct Difference {
  double meanAbs = 0;         // per channel, 0..255
  double differingShare = 0;  // pixels with a channel off by more than kPixelTolerance
};
constexpr int kPixelTolerance = 48;

Difference Compare(const engine::Image& a, const engine::Image& b) {
  Difference d;
  const std::size_t pixels = static_cast<std::size_t>(a.width) * a.height;
  std::size_t differing = 0;
  double sum = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    int worst = 0;
    for (int c = 0; c < 4; ++c) {
      const int delta = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
      sum += delta;
      worst = std::max(worst, delta);
    }
    if (worst > kPixelTolerance) ++differing;
  }
  d.meanAbs = sum / static_cast<double>(pixels * 4);
  d.differingShare = static_cast<double>(differing) / static_cast<double>(pixels);
  return d;
}

// A sky background, and each caption on a rounded plaque drawn without any sprite, with
// the outline and shadow texts get on bright art.
void BuildBoard(ui_test::UiWorld& w) {
  auto& sky = w.Element("Sky", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  auto& skyImage = sky.gameObject().AddComponent<engine::UIImage>();
  skyImage.color = engine::Color::FromBytes(120, 200, 250);
  skyImage.cornerRadius = 0;
  const char* captions[] = {"Map Level 12", "关卡等级 12", "12 مستوى الخريطة"};
  for (int i = 0; i < 3; ++i) {
    auto& plaque = w.Element("Plaque", {0, 520.0f - 520.0f * i}, {1500, 360});
    plaque.gameObject().AddComponent<engine::UIImage>().color = engine::Color::FromBytes(255, 255, 255, 235);
    auto& label = w.Element("Caption", {0, 0}, {1500, 360}, {0.5f, 0.5f}, {0.5f, 0.5f}, &plaque.gameObject());
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.SetText(captions[i]);
    text.fontSize = 150;
    text.color = engine::Color::FromBytes(255, 196, 40);
    text.outlineWidth = 10;
    text.outlineColor = engine::Color::FromBytes(90, 50, 20);
    text.shadowOffset = {0, -12};
    text.shadowColor = engine::Color{0, 0, 0, 0.35f};
  }
}

TEST(CaptionScreenshot, TheThreeCaptionsMatchTheReference) {
  ui_test::UiWorld w(kSize, kSize);
  w.engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr, kSize, kSize));
  // The fixture installed the UI before the render system: give the renderer its pass.
  w.engine.GetSystem<engine::RenderSystem>()->AddPass(std::make_unique<engine::UiRenderPass>(*w.ui));
  BuildBoard(w);
  w.runner.Step(2);
  auto* render = w.engine.GetSystem<engine::RenderSystem>();
  const engine::Image frame = render->ReadFrame();
  ASSERT_EQ(frame.width, kSize);

  if (std::getenv("INKROLL_UPDATE_REFERENCE") != nullptr) {
    std::filesystem::create_directories(ReferencePath().parent_path());
    ASSERT_TRUE(render->SaveFrame(ReferencePath()));
    std::filesystem::copy_file(ReferencePath(), SourceDir() / "docs/images/captions.png",
                               std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "reference rewritten: " << ReferencePath();
  }
  const engine::Image reference = Load(ReferencePath());
  ASSERT_FALSE(reference.empty()) << "no reference picture at " << ReferencePath();
  ASSERT_EQ(reference.width, frame.width);
  ASSERT_EQ(reference.height, frame.height);
  const Difference d = Compare(frame, reference);
  if (d.differingShare > 0.005 || d.meanAbs > 2.0) {
    const auto actual = std::filesystem::temp_directory_path() / "inkroll-captions-actual.png";
    render->SaveFrame(actual);
    ADD_FAILURE() << "the captions no longer look like the reference: " << d.differingShare * 100
                  << " % of pixels differ, mean difference " << d.meanAbs << "; this frame is at " << actual;
  }
}

TEST(CaptionScreenshot, TheComparisonCatchesAMirroredArabicCaption) {
  // The tolerance must not hide a caption drawn in the wrong order: the number on the left.
  ui_test::UiWorld w(kSize, kSize);
  w.engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr, kSize, kSize));
  w.engine.GetSystem<engine::RenderSystem>()->AddPass(std::make_unique<engine::UiRenderPass>(*w.ui));
  BuildBoard(w);
  for (auto* text : w.engine.FindObjectsOfType<engine::Text>()) {
    if (text->text() == "12 مستوى الخريطة") text->SetText("\u200E12 \u200Eمستوى الخريطة");
  }
  w.runner.Step(2);
  const engine::Image reference = Load(ReferencePath());
  ASSERT_FALSE(reference.empty());
  const Difference d = Compare(w.engine.GetSystem<engine::RenderSystem>()->ReadFrame(), reference);
  EXPECT_GT(d.differingShare, 0.005);
}

}  // namespace
