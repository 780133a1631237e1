#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localizer.h"
#include "scenes/PanelsFixture.h"
#include "scenes/ScreenBox.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "scenes/prefabs/PanelLayout.h"

namespace {

using scenes_test::Box;
using scenes_test::ScreenBox;

// Panels in a right-to-left interface: built from a layout of their own, and the game's.
class RightToLeftPanels : public scenes_test::PanelsFixture {
 protected:
  void Arabic() {
    l10n::Localizer::Find(*engine)->SetCurrentLanguage("Arabic");
    runner->Step();
  }
};

TEST_F(RightToLeftPanels, RowsReadFromTheRightAndAnElementPlacedAsWrittenStaysPut) {
  inkroll::scenes::PanelLayout layout;
  std::vector<std::string> errors;
  layout.Parse(
      "Row     group size=600,200\n"
      "Row/Dot use from=Dot count=3 step=200,0 first=1\n"
      "Row/Tip image anchor=1,0.5 at=-50,0 size=60,60 nomirror\n"
      "Row/Say label anchor=0,0.5 pivot=0,0.5 at=10,60 size=300,60 align=left text=100\n"
      "Dot     image size=100,100\n",
      "t.ui", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  engine::GameObject& canvas = engine->CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& art = *engine->GetSystem<inkroll::art::ArtLibrary>();
  const inkroll::scenes::BuiltPanel row =
      inkroll::scenes::PanelBuilder::Build(*engine, art, layout, "Row", canvas.transform());
  Arabic();
  // The row is 600 wide about the middle of a 1080 screen: 240 to 840.
  EXPECT_FLOAT_EQ(ScreenBox(row.Get("Dot1")).left, 690.0f);
  EXPECT_FLOAT_EQ(ScreenBox(row.Get("Dot2")).left, 490.0f);
  EXPECT_FLOAT_EQ(ScreenBox(row.Get("Dot3")).left, 290.0f);
  EXPECT_FLOAT_EQ(ScreenBox(row.Get("Tip")).left, 840.0f - 80.0f);
  // The label keeps to the start of the line: the right, 10 in from the row's right end.
  EXPECT_FLOAT_EQ(ScreenBox(row.Get("Say")).right, 830.0f);
  EXPECT_EQ(row.Get<engine::Text>("Say").laidAlignment(), engine::TextAlignment::Right);
}

// The daily sign-in reads from the right: Day 1 is the first row's rightmost slot, Day 5 the
// second's, and every next day lies to the left of the one before.
TEST_F(RightToLeftPanels, TheDailySignInStartsAtTheRight) {
  Visit();
  Arabic();
  Open(*daily);
  const int rows[][4] = {{1, 2, 3, 4}, {5, 6, 7, 0}};
  for (const auto& row : rows) {
    float previousLeft = 1e9f;
    for (int day : row) {
      if (day == 0) break;
      const Box box = ScreenBox(Element(*daily, "Win/Day" + std::to_string(day)));
      EXPECT_LT(box.right, previousLeft) << "Day " << day << " is not left of the day before";
      previousLeft = box.left;
    }
  }
  EXPECT_GT(ScreenBox(Element(*daily, "Win/Day1")).left, 540.0f);
  EXPECT_GT(ScreenBox(Element(*daily, "Win/Day5")).left, 540.0f);
}

}  // namespace
