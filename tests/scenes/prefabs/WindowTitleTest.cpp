#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "presentation/Localization.h"
#include "scenes/GameFixture.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

// A rectangle in screen pixels, y up.
struct Box {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

// The star ornaments of a ribbon picture, found in its own pixels (the yellow of the
// stars, nothing else on the ribbon is yellow), as boxes in the picture's pixels, y down:
// the left one first.
std::vector<Box> OrnamentsOf(const engine::Image& image) {
  std::vector<Box> found;
  for (int half = 0; half < 2; ++half) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = 0; y < image.height; ++y) {
      for (int x = half * image.width / 2; x < (half + 1) * image.width / 2; ++x) {
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        const bool yellow = p[3] > 200 && p[0] > 230 && p[1] > 200 && p[2] < 160;
        if (!yellow) continue;
        box.left = std::min(box.left, static_cast<float>(x));
        box.right = std::max(box.right, static_cast<float>(x + 1));
        box.bottom = std::min(box.bottom, static_cast<float>(y));
        box.top = std::max(box.top, static_cast<float>(y + 1));
      }
    }
    if (box.right > box.left) found.push_back(box);
  }
  return found;
}

void Walk(engine::Transform& at, std::vector<engine::Transform*>& ribbons) {
  if (at.gameObject().name() == "Ribbon" && at.Find("Title") != nullptr) ribbons.push_back(&at);
  for (engine::Transform* child : at.children()) Walk(*child, ribbons);
}

// Every window title of the title screen and of a map, in each language, on phones and a
// tablet of several shapes: the caption's ink (its laid-out line, outline included, centred
// in its rectangle) keeps clear of the ribbon's two star ornaments and stays on the ribbon.
class WindowTitles : public scenes_test::GameFixture,
                     public ::testing::WithParamInterface<std::tuple<const char*, ScreenSize>> {
 protected:
  WindowTitles() {
    width = std::get<1>(GetParam()).width;
    height = std::get<1>(GetParam()).height;
  }

  void CheckScene(const std::string& scene) {
    ASSERT_TRUE(runner->LoadScene(scene));
    runner->Step(2);
    inkroll::Localization::Instance(*engine)->ChangeLanguage(std::get<0>(GetParam()));
    std::vector<engine::Transform*> ribbons;
    for (engine::Canvas* canvas : engine->FindObjectsOfType<engine::Canvas>()) {
      Walk(canvas->transform(), ribbons);
    }
    ASSERT_FALSE(ribbons.empty()) << scene;
    for (engine::Transform* ribbon : ribbons) CheckTitle(scene, *ribbon);
  }

  // Shows the window as it is when open (its hidden ancestors shown, every pop-in done),
  // checks its title, then hides what it showed.
  void CheckTitle(const std::string& scene, engine::Transform& ribbon) {
    std::vector<engine::GameObject*> shown;
    for (engine::Transform* t = &ribbon; t != nullptr; t = t->parent()) {
      if (!t->gameObject().activeSelf()) {
        t->gameObject().SetActive(true);
        shown.push_back(&t->gameObject());
      }
    }
    runner->StepSeconds(1.0f);

    engine::Transform& title = *ribbon.Find("Title");
    const auto* text = title.gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const std::string where =
        scene + " " + ribbon.parent()->gameObject().name() + " \"" + text->text() + "\"";
    const auto* art = ribbon.gameObject().GetComponent<engine::UIImage>();
    ASSERT_TRUE(art != nullptr && art->sprite && art->sprite->image) << where;
    const engine::Image& picture = *art->sprite->image;
    const std::vector<Box> ornaments = OrnamentsOf(picture);
    ASSERT_EQ(ornaments.size(), 2u) << "the ribbon has a star at each end";

    // The ribbon upright on screen: picture pixels map linearly to screen pixels.
    const auto c = engine::RectTransform::Of(ribbon.gameObject()).ScreenCorners();
    const float sx = (c[3].x - c[0].x) / static_cast<float>(picture.width);
    const float sy = (c[1].y - c[0].y) / static_cast<float>(picture.height);
    const auto toScreen = [&](const Box& b) {
      return Box{c[0].x + b.left * sx, c[1].y - b.top * sy, c[0].x + b.right * sx, c[1].y - b.bottom * sy};
    };

    const float ppu = engine::Canvas::ScaleFor(engine->screen());
    const auto t = engine::RectTransform::Of(title.gameObject()).ScreenCorners();
    const engine::Vec2 centre = (t[0] + t[2]) * 0.5f;
    const float halfWide = (text->preferredWidth() * 0.5f + text->outlineWidth) * ppu;
    const float halfTall = text->preferredHeight() * 0.5f * ppu;
    const Box ink{centre.x - halfWide, centre.y - halfTall, centre.x + halfWide, centre.y + halfTall};

    const Box left = toScreen(ornaments[0]);
    const Box right = toScreen(ornaments[1]);
    EXPECT_GT(ink.left, left.right) << where << ": the title covers the left ornament";
    EXPECT_LT(ink.right, right.left) << where << ": the title covers the right ornament";
    EXPECT_GE(ink.bottom, c[0].y) << where << ": the title hangs below its ribbon";
    EXPECT_LE(ink.top, c[1].y) << where << ": the title rises above its ribbon";

    for (engine::GameObject* object : shown) object->SetActive(false);
    runner->Step();
  }
};

TEST_P(WindowTitles, KeepClearOfTheRibbonsOrnaments) {
  CheckScene("Main");
  CheckScene("Map1");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, WindowTitles,
                         ::testing::Combine(::testing::Values("English", "Chinese", "Arabic"),
                                            ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                                              ScreenSize{720, 1600}, ScreenSize{540, 960},
                                                              ScreenSize{1536, 2048})),
                         [](const auto& param) {
                           const ScreenSize s = std::get<1>(param.param);
                           return std::string(std::get<0>(param.param)) + "_" + std::to_string(s.width) +
                                  "x" + std::to_string(s.height);
                         });

}  // namespace
