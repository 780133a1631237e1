/*
 * Checks that a caption takes the largest font size that fits its rectangle, within a minimum and
 * a maximum. Tests change the text, the rectangle or the fitter's settings, step a frame so that
 * the fitter reacts, and then read the size it left in the Text component. FitsAt measures
 * independently of the fitter, so a shrunk size can be shown both to fit and to be close to the
 * largest that does.
 */
#include "presentation/TextFontFitter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/GameFixture.h"

namespace inkroll {
namespace {

// A caption in a rectangle 300 x 100 canvas units, on a canvas of the whole game's UI (real
// fonts), fitted between 60 and 20.
class FontFitter : public scenes_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject& canvas = engine->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& label = engine->CreateObject("Label", &canvas.transform());
    rect = &engine::RectTransform::Of(label);
    rect->SetSizeDelta({300.0f, 100.0f});
    text = &label.AddComponent<engine::Text>();
    // The outline widens the text on both sides: with 4 units each, 300 units of rectangle leave
    // 292 for the glyphs.
    text->outlineWidth = 4.0f;
    fitter = &label.AddComponent<TextFontFitter>();
    fitter->maxFontSize = 60.0f;
    fitter->minFontSize = 20.0f;
  }
  // Measures at a trial size and then puts the real one back, because the preferred width and
  // height follow the text's current fontSize. The outline counts toward the width but not the
  // height.
  bool FitsAt(float size) {
    const float kept = text->fontSize;
    text->fontSize = size;
    const bool fits = text->preferredWidth() + 2.0f * text->outlineWidth <= rect->rect().size.x &&
                      text->preferredHeight() <= rect->rect().size.y;
    text->fontSize = kept;
    return fits;
  }
  engine::RectTransform* rect = nullptr;
  engine::Text* text = nullptr;
  TextFontFitter* fitter = nullptr;
};

TEST_F(FontFitter, ShowsTheLargestSizeThatFitsBetweenItsBounds) {
  struct Case {
    const char* text;
    const char* expect;  // "max", "shrunk" or "min"
  };
  const Case cases[] = {
      {"Store", "max"},
      {"A caption far too long", "shrunk"},
      {"اكتمل المستوى! اكتمل المستوى!", "shrunk"},
      {"解锁了新线条！解锁了新线条！", "shrunk"},
      {"A caption that no size between the bounds can ever fit in", "min"},
  };
  for (const Case& c : cases) {
    text->SetText(c.text);
    runner->Step();
    const std::string expect = c.expect;
    if (expect == "max") {
      EXPECT_FLOAT_EQ(text->fontSize, 60.0f) << c.text;
    } else if (expect == "min") {
      EXPECT_FLOAT_EQ(text->fontSize, 20.0f) << c.text;
    } else {
      EXPECT_LT(text->fontSize, 60.0f) << c.text;
      EXPECT_TRUE(FitsAt(text->fontSize)) << c.text << " at " << text->fontSize;
      // One unit larger must no longer fit, which rules out a fitter that shrinks further than it
      // needs to.
      EXPECT_FALSE(FitsAt(text->fontSize + 1.0f)) << c.text << " could be larger than " << text->fontSize;
    }
  }
}

TEST_F(FontFitter, RefitsWhenTheRectangleOrTheTextChanges) {
  text->SetText("A caption far too long");
  runner->Step();
  const float shrunk = text->fontSize;
  ASSERT_LT(shrunk, 60.0f);

  rect->SetSizeDelta({900.0f, 100.0f});
  runner->Step();
  EXPECT_FLOAT_EQ(text->fontSize, 60.0f) << "room enough again";

  rect->SetSizeDelta({300.0f, 100.0f});
  runner->Step();
  // The same text in the same rectangle gives the same size again, so the result does not depend
  // on the sizes it passed through.
  EXPECT_FLOAT_EQ(text->fontSize, shrunk);

  text->SetText("Store");
  runner->Step();
  EXPECT_FLOAT_EQ(text->fontSize, 60.0f) << "a shorter text grows back";
}

TEST_F(FontFitter, WithoutAMaximumItKeepsTheTextsOwnSizeAsTheMost) {
  // A maximum of 0 means no maximum of its own: the text's size, here 44, becomes the upper bound,
  // and a long text still shrinks below it.
  fitter->maxFontSize = 0.0f;
  text->fontSize = 44.0f;
  text->SetText("Store");
  runner->Step();
  EXPECT_FLOAT_EQ(text->fontSize, 44.0f);
  text->SetText("A caption far too long");
  runner->Step();
  EXPECT_LT(text->fontSize, 44.0f);
}

TEST_F(FontFitter, ALowRectangleShrinksTheTextOnlyWhenItsHeightCounts) {
  // "Store" fits at 60 in a rectangle of the same width and 100 high, so the shrinking here comes
  // from the height alone.
  rect->SetSizeDelta({300.0f, 30.0f});
  text->SetText("Store");
  runner->Step();
  EXPECT_LT(text->fontSize, 30.0f) << "the line's height fits 30 units";
  fitter->fitHeight = false;
  // Neither the text nor the rectangle has changed, so the test calls Fit itself instead of
  // relying on a frame to trigger it.
  fitter->Fit();
  EXPECT_FLOAT_EQ(text->fontSize, 60.0f) << "only the width counts";
}

}  // namespace
}  // namespace inkroll
