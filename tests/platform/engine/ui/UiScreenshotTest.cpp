// Renders UI boards through the real UI pass on the software renderer and compares each
// frame with its stored reference picture: the level caption in the three languages, and
// the widgets drawn without sprites.
//
// To accept a deliberate change of look: INKROLL_UPDATE_REFERENCE=1 ./test_ui
// --gtest_filter='*Screenshot.*' rewrites the references (and their copies in docs/images);
// check the new pictures by eye before committing them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "UiFixture.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UiRenderPass.h"

namespace {

constexpr int kSize = 540;  // a square screen: the canvas is 1920 x 1920 units

using ui_test::SourceDir;

std::filesystem::path ReferencePath(const std::string& name = "captions") {
  return SourceDir() / "tests/platform/engine/ui/reference" / (name + ".png");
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

// A headless frame of `kSize` x `kSize` pixels drawn by the render system and the UI pass.
struct ScreenshotWorld : ui_test::UiWorld {
  engine::RenderSystem* render = nullptr;
  ScreenshotWorld() : ui_test::UiWorld(kSize, kSize) {
    render = &engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr, kSize, kSize));
    ui->ConnectRenderer(engine);
  }
};

// Compares the frame with reference/<name>.png, or rewrites the reference on request.
void ExpectMatchesReference(engine::RenderSystem& render, const std::string& name) {
  const engine::Image frame = render.ReadFrame();
  ASSERT_EQ(frame.width, kSize);
  if (std::getenv("INKROLL_UPDATE_REFERENCE") != nullptr) {
    std::filesystem::create_directories(ReferencePath(name).parent_path());
    ASSERT_TRUE(render.SaveFrame(ReferencePath(name)));
    std::filesystem::copy_file(ReferencePath(name), SourceDir() / "docs/images" / (name + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "reference rewritten: " << ReferencePath(name);
  }
  const engine::Image reference = Load(ReferencePath(name));
  ASSERT_FALSE(reference.empty()) << "no reference picture at " << ReferencePath(name);
  ASSERT_EQ(reference.width, frame.width);
  ASSERT_EQ(reference.height, frame.height);
  const Difference d = Compare(frame, reference);
  if (d.differingShare > 0.005 || d.meanAbs > 2.0) {
    const auto actual = std::filesystem::temp_directory_path() / ("inkroll-" + name + "-actual.png");
    render.SaveFrame(actual);
    ADD_FAILURE() << name << " no longer looks like the reference: " << d.differingShare * 100
                  << " % of pixels differ, mean difference " << d.meanAbs << "; this frame is at " << actual;
  }
}

TEST(UiScreenshot, TheThreeCaptionsMatchTheReference) {
  ScreenshotWorld w;
  BuildBoard(w);
  w.runner.Step(2);
  ExpectMatchesReference(*w.render, "captions");
}

TEST(UiScreenshot, TheComparisonCatchesAMirroredArabicCaption) {
  // The tolerance must not hide a caption drawn in the wrong order: the number on the left.
  ScreenshotWorld w;
  BuildBoard(w);
  for (auto* text : w.engine.FindObjectsOfType<engine::Text>()) {
    if (text->text() == "12 مستوى الخريطة") text->SetText("\u200E12 \u200Eمستوى الخريطة");
  }
  w.runner.Step(2);
  const engine::Image reference = Load(ReferencePath("captions"));
  ASSERT_FALSE(reference.empty());
  EXPECT_GT(Compare(w.render->ReadFrame(), reference).differingShare, 0.005);
}

engine::Text& Label(ui_test::UiWorld& w, engine::GameObject& parent, const char* text, float size,
                    engine::Color color) {
  auto& rt = w.Element("Label", {0, 0}, {0, 0}, {0, 0}, {1, 1}, &parent);
  auto& label = rt.gameObject().AddComponent<engine::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  return label;
}

// Widgets with no sprite at all, as a scene looks before its art is set: a panel, buttons
// in their three states, a progress bar, radial and horizontal fills, and a wrapped Arabic
// sentence.
TEST(UiScreenshot, WidgetsWithoutSpritesMatchTheReference) {
  ScreenshotWorld w;
  const engine::Color ink = engine::Color::FromBytes(60, 40, 90);
  auto& sky = w.Element("Sky", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  auto& skyImage = sky.gameObject().AddComponent<engine::UIImage>();
  skyImage.color = engine::Color::FromBytes(255, 214, 120);
  skyImage.cornerRadius = 0;
  auto& panel = w.Element("Panel", {0, 0}, {1640, 1640});
  auto& panelImage = panel.gameObject().AddComponent<engine::UIImage>();
  panelImage.cornerRadius = 80;
  Label(w, panel.gameObject(), "Settings", 120, ink).verticalAlignment = engine::VerticalAlignment::Top;

  const char* names[] = {"Normal", "Pressed", "Disabled"};
  engine::Button* buttons[3] = {};
  for (int i = 0; i < 3; ++i) {
    auto& b = w.Element(names[i], {-520.0f + 520.0f * i, 440}, {440, 180}, {0.5f, 0.5f}, {0.5f, 0.5f},
                        &panel.gameObject());
    b.gameObject().AddComponent<engine::UIImage>().color = engine::Color::FromBytes(90, 200, 110);
    buttons[i] = &b.gameObject().AddComponent<engine::Button>();
    Label(w, b.gameObject(), names[i], 64, engine::Color::White()).outlineWidth = 4;
  }
  buttons[2]->SetInteractable(false);

  auto& bar = w.Element("Bar", {0, 120}, {1300, 90}, {0.5f, 0.5f}, {0.5f, 0.5f}, &panel.gameObject());
  bar.gameObject().AddComponent<engine::UIImage>().color = engine::Color::FromBytes(70, 60, 110, 80);
  auto& fill = w.Element("Fill", {0, 0}, {0, 0}, {0, 0}, {1, 1}, &bar.gameObject());
  fill.gameObject().AddComponent<engine::UIImage>().color = engine::Color::FromBytes(255, 150, 40);
  auto& slider = bar.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = &fill;
  slider.SetValue(0.6f);

  auto& timer = w.Element("Timer", {-430, -260}, {400, 400}, {0.5f, 0.5f}, {0.5f, 0.5f}, &panel.gameObject());
  auto& timerImage = timer.gameObject().AddComponent<engine::UIImage>();
  timerImage.type = engine::ImageType::Filled;
  timerImage.fillMethod = engine::FillMethod::Radial360;
  timerImage.fillAmount = 0.7f;
  timerImage.color = engine::Color::FromBytes(80, 170, 255);

  auto& gift = w.Element("Gift", {330, -180}, {700, 120}, {0.5f, 0.5f}, {0.5f, 0.5f}, &panel.gameObject());
  auto& giftImage = gift.gameObject().AddComponent<engine::UIImage>();
  giftImage.type = engine::ImageType::Filled;
  giftImage.fillAmount = 0.4f;
  giftImage.cornerRadius = 60;
  giftImage.color = engine::Color::FromBytes(240, 90, 150);

  auto& note = w.Element("Note", {330, -520}, {700, 300}, {0.5f, 0.5f}, {0.5f, 0.5f}, &panel.gameObject());
  auto& noteText = Label(w, note.gameObject(), "هل تريد استخدام حياة للمتابعة؟", 70, ink);
  noteText.wrap = true;

  w.runner.PointerDown(engine::RectTransform::Of(buttons[1]->gameObject()).ScreenCorners()[2] -
                       engine::Vec2{4, 4});
  w.runner.Step(2);
  ASSERT_TRUE(buttons[1]->isPressed());
  ExpectMatchesReference(*w.render, "widgets");
}

}  // namespace
