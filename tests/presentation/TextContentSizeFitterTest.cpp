#include "presentation/TextContentSizeFitter.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/GameFixture.h"

namespace inkroll {
namespace {

// A plate that follows a label's width, on a canvas of the whole game's UI (real fonts).
class Fitter : public scenes_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject& canvas = engine->CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& plate = engine->CreateObject("Plate", &canvas.transform());
    rect = &engine::RectTransform::Of(plate);
    rect->SetSizeDelta({100.0f, 80.0f});
    engine::GameObject& label = engine->CreateObject("Label", &plate.transform());
    text = &label.AddComponent<engine::Text>();
    text->SetText("12");
    fitter = &plate.AddComponent<TextContentSizeFitter>();
    fitter->m_targetText = text;
  }
  engine::RectTransform* rect = nullptr;
  engine::Text* text = nullptr;
  TextContentSizeFitter* fitter = nullptr;
};

TEST_F(Fitter, FollowsTheTextsWidthOnlyWhenTheTextChanges) {
  runner->Step();
  EXPECT_FLOAT_EQ(rect->size().x, text->preferredWidth());
  EXPECT_FLOAT_EQ(rect->size().y, 80.0f);
  const float two = rect->size().x;

  text->SetText("12345");
  runner->Step();
  EXPECT_GT(rect->size().x, two);

  // The same text again does not resize: a width set by hand stays.
  rect->SetSize({40.0f, 80.0f});
  text->SetText("12345");
  runner->Step();
  EXPECT_FLOAT_EQ(rect->size().x, 40.0f);

  // A different text of the same width resizes, to the same width.
  text->SetText("54321");
  runner->Step();
  EXPECT_FLOAT_EQ(rect->size().x, text->preferredWidth());
}

TEST_F(Fitter, WithoutATargetTextItDoesNothing) {
  fitter->m_targetText = nullptr;
  runner->Step();
  fitter->UpdateSize();
  EXPECT_FLOAT_EQ(rect->size().x, 100.0f);
}

}  // namespace
}  // namespace inkroll
