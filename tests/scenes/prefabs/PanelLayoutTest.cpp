/*
 * Checks the text format that describes the game's UI panels, first as a parser and then as
 * finished layouts on screen. The parser tests feed small strings to PanelLayout and compare the
 * errors and elements that come back. The shipped files are then read from the source folder and
 * built on a bare canvas, with the log watched for complaints. The last group runs the title scene
 * and a map at several screen shapes in two languages, opens panels one after another and measures
 * their buttons in screen pixels. There, ShowTitle has to run before a test touches the title, and
 * CheckButtons sees what is active at the moment of the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "economy/UIGiftReward.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localizer.h"
#include "platform/l10n/TranslationTable.h"
#include "scenes/GameFixture.h"
#include "scenes/ScreenBox.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "scenes/prefabs/PanelLayout.h"
#include "screens/UIBegin.h"
#include "screens/UIFailPanel.h"
#include "screens/UILoading.h"
#include "screens/UIMain.h"
#include "screens/UIReborn.h"
#include "screens/UISettlePanel.h"
#include "screens/UISuccessPanel.h"
#include "support/LogCapture.h"

namespace {

using inkroll::scenes::PanelLayout;
using inkroll::scenes::PanelLayouts;

// Without INKROLL_SOURCE_DIR the path is relative, so the data files are found only when the test
// runs from the folder that holds "data".
std::filesystem::path SourceDir() {
  const char* dir = std::getenv("INKROLL_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".");
}

// A line the reader cannot use is skipped and named with its file and line.
struct BadLine {
  // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters, digits
  // or underscores.
  const char* name;
  const char* text;
  // A part of the expected error, not the whole of it; the file and line prefix is checked
  // separately.
  const char* message;
};

class PanelLayoutLines : public ::testing::TestWithParam<BadLine> {};

// The two lines before the bad one declare "Panel" and "Panel/Good", which gives "defined twice" a
// panel to clash with and lets the test see that good lines survive a bad one.
TEST_P(PanelLayoutLines, AreSkippedAndNamedWithTheirLine) {
  PanelLayout layout;
  std::vector<std::string> errors;
  layout.Parse(std::string("Panel group fill\nPanel/Good image size=10,10\n") + GetParam().text, "test.ui",
               errors);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a "begins with" test:
  // "test.ui:3: needs a kind" gives 0, while the same words further in give npos.
  EXPECT_EQ(errors[0].rfind("test.ui:3: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
  const auto* panel = layout.Find("Panel");
  ASSERT_NE(panel, nullptr);
  // The panel's root line counts as an element, so "Panel" and "Panel/Good" make two. A third
  // would mean the bad line was kept, and fewer that it took good ones with it.
  EXPECT_EQ(panel->elements.size(), 2u);  // the good lines stay
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PanelLayoutLines,
    ::testing::Values(BadLine{"NoKind", "Panel/X", "needs a kind"},
                      BadLine{"UnknownKind", "Panel/X box", "needs a kind"},
                      BadLine{"UnknownProperty", "Panel/X image colour=1,2,3", "unknown property \"colour\""},
                      BadLine{"ParentNotAbove", "Panel/Missing/X image", "not written above it"},
                      BadLine{"PanelTwice", "Panel group", "defined twice"},
                      BadLine{"OpenQuote", "Panel/X label text=\"Day 1", "quote is not closed"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PanelLayoutReader, KeepsQuotedTextsFlagsAndComments) {
  PanelLayout layout;
  std::vector<std::string> errors;
  // C++ takes one level of escapes away first: the reader sees a backslash followed by n inside
  // the quotes, not a line break, and has to turn the pair into one itself. The unescaped \n here
  // are the real ends of lines.
  layout.Parse(
      "# a comment\nP group fill  # the root\nP/T label text=\"Come back tomorrow\" wrap\n"
      "P/U label text=\"Slide right:\\nthe road \\\"forms\\\" \\\\ above\"\n",
      "t.ui", errors);
  EXPECT_TRUE(errors.empty());
  const auto* panel = layout.Find("P");
  ASSERT_NE(panel, nullptr);
  // The root P, then T and U in the order written; the comment line and the trailing comment after
  // "fill" add nothing.
  ASSERT_EQ(panel->elements.size(), 3u);
  const auto& label = panel->elements[1];
  EXPECT_EQ(label.kind, "label");
  ASSERT_NE(label.Find("text"), nullptr);
  EXPECT_EQ(*label.Find("text"), "Come back tomorrow");
  // A flag has no value, and this one follows a quoted text with spaces, so finding it also shows
  // that the reader resumed right after the closing quote.
  EXPECT_TRUE(label.Has("wrap"));
  EXPECT_EQ(label.Name(), "T");
  EXPECT_EQ(label.ParentPath(), "P");
  // In quotes, \n breaks the line and a backslash keeps the next character as it is.
  ASSERT_NE(panel->elements[2].Find("text"), nullptr);
  EXPECT_EQ(*panel->elements[2].Find("text"), "Slide right:\nthe road \"forms\" \\ above");
}

TEST(PanelLayoutReader, AFolderWithoutLayoutsSaysSo) {
  PanelLayout layout;
  std::vector<std::string> errors;
  PanelLayouts::ReadFolder("/nonexistent/UI", layout, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no panel layouts"), std::string::npos);
}

// The game's own layout files: every line reads, every sprite they name exists, every panel
// a "use" copies and every named place exists (building every panel logs nothing).
TEST(ShippedPanelLayouts, ReadAndNameOnlyWhatExists) {
  PanelLayout layout;
  std::vector<std::string> errors;
  PanelLayouts::ReadFolder(SourceDir() / "data" / "ui", layout, errors);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_FALSE(layout.panels().empty());
  inkroll::art::ArtLibrary art;
  for (const auto& [name, panel] : layout.panels()) {
    for (const auto& element : panel.elements) {
      // Find gives null for a property the element lacks, so elements that name no art are passed
      // over.
      if (const std::string* sprite = element.Find("art")) {
        EXPECT_TRUE(art.Has(*sprite)) << element.Where() << ": no sprite \"" << *sprite << "\"";
      }
    }
  }
  engine::Engine engine;
  engine::GameObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  // Starts after the canvas is set up, so what it holds comes from building the panels.
  testing_support::LogCapture log;
  for (const auto& [name, panel] : layout.panels()) {
    inkroll::scenes::PanelBuilder::Build(engine, art, layout, name, canvas.transform());
  }
  // Only lines that begin with "UI:" count as complaints; other log output is let through.
  for (const std::string& line : log.lines()) EXPECT_EQ(line.rfind("UI:", 0), std::string::npos) << line;
}

using scenes_test::Box;
using scenes_test::Inside;
using scenes_test::Overlap;
using scenes_test::ScreenBox;
using scenes_test::ScreenSize;

// Stops at the first inactive object, so buttons in closed panels below it are left out. The list
// is added to, not cleared, with a parent before its children.
void ActiveButtons(engine::Transform& at, std::vector<engine::Button*>& found) {
  if (!at.gameObject().activeInHierarchy()) return;
  if (auto* button = at.gameObject().GetComponent<engine::Button>()) found.push_back(button);
  for (engine::Transform* child : at.children()) ActiveButtons(*child, found);
}

// Unlike ActiveButtons this also goes into inactive objects, so the texts of panels that are still
// closed are collected too.
void Texts(engine::Transform& at, std::vector<engine::Text*>& found) {
  if (auto* text = at.gameObject().GetComponent<engine::Text>()) found.push_back(text);
  for (engine::Transform* child : at.children()) Texts(*child, found);
}

// The title screen and each panel it opens, as laid out on the screen shapes the tests use:
// every button on the screen and inside its window, no two buttons under one finger, and
// every text's translation key in the tables.
class PanelLayoutOnScreens : public scenes_test::GameFixture,
                             public ::testing::WithParamInterface<std::tuple<ScreenSize, const char*>> {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the size is in place by then.
  PanelLayoutOnScreens() {
    width = std::get<0>(GetParam()).width;
    height = std::get<0>(GetParam()).height;
  }

  // A failed ASSERT here leaves only this function, not the test, which is why callers check that
  // title is set before they go on. The wait adds up the loading and start times and half a second
  // to spare, so it follows those constants when they change.
  void ShowTitle() {
    ASSERT_TRUE(runner->LoadScene("Main"));
    runner->StepSeconds(inkroll::UILoading::kLoadingSeconds + inkroll::UIBegin::kStartAt +
                        inkroll::UIBegin::kStartSeconds + 0.5f);
    title = inkroll::UIBegin::Instance(*engine);
    ASSERT_NE(title, nullptr);
    if (title->dailyPanel->gameObject().activeSelf()) title->dailyPanel->UnActive();
    // In Arabic the whole interface is laid out mirrored.
    l10n::Localizer::Find(*engine)->SetCurrentLanguage(std::get<1>(GetParam()));
    runner->StepSeconds(0.6f);
  }

  // Checks the buttons under `root` that a finger can reach now, inside `window` (by default
  // the root's "Win") when there is one.
  void CheckButtons(engine::GameObject& root, const std::string& what, engine::GameObject* window = nullptr) {
    // Screen boxes are written left, bottom, right, top in pixels, from 0,0 to the full size of
    // the screen.
    const Box screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    if (window == nullptr) {
      if (engine::Transform* win = root.transform().Find("Win")) window = &win->gameObject();
    }
    std::vector<engine::Button*> buttons;
    ActiveButtons(root.transform(), buttons);
    // With no buttons the loops below would check nothing and pass, so an empty list is a failure.
    ASSERT_FALSE(buttons.empty()) << what;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      engine::GameObject& a = buttons[i]->gameObject();
      const Box box = ScreenBox(a);
      EXPECT_TRUE(Inside(box, screen)) << what << ": " << a.name() << " leaves the screen";
      // The window may itself carry a button, which is not measured against itself.
      if (window != nullptr && &a != window) {
        EXPECT_TRUE(Inside(box, ScreenBox(*window))) << what << ": " << a.name() << " leaves its window";
      }
      // Starting at i + 1 compares each pair once: four buttons give 3 + 2 + 1 = 6 comparisons.
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(Overlap(box, ScreenBox(buttons[j]->gameObject())))
            << what << ": " << a.name() << " and " << buttons[j]->gameObject().name() << " overlap";
      }
    }
  }

  inkroll::UIBegin* title = nullptr;
};

TEST_P(PanelLayoutOnScreens, KeepEveryButtonOnTheScreenAndClearOfTheOthers) {
  ShowTitle();
  ASSERT_NE(title, nullptr);
  // The title's own buttons, the panels closed, and the banner ad along the bottom clear of
  // them.
  CheckButtons(title->gameObject(), "title");
  adsdk::AdStage& stage = adsdk::AdSdkSystem::Find(*engine)->stage();
  // Without a banner on show the overlap checks below would prove nothing about the game's screen.
  ASSERT_EQ(stage.visibleBanners(), 1);
  const engine::ScreenArea strip = adsdk::AdStage::BannerArea(engine->screen());
  // The strip comes as a corner and a size, a Box as two corners: a strip at 0,0 of 1080 by 150
  // becomes 0,0,1080,150.
  const Box banner{strip.x, strip.y, strip.x + strip.width, strip.y + strip.height};
  std::vector<engine::Button*> buttons;
  ActiveButtons(title->transform(), buttons);
  for (engine::Button* button : buttons) {
    EXPECT_FALSE(Overlap(ScreenBox(button->gameObject()), banner))
        << "the banner covers " << button->gameObject().name();
  }

  inkroll::UIStorePanel& store = *title->storePanel;
  store.Active();
  // Lets the panel's opening finish, so the boxes are measured at rest; each closing below gets
  // the same pause before the next panel opens.
  runner->StepSeconds(0.6f);
  CheckButtons(store.gameObject(), "store, balls");
  store.ChangeTab(false);
  runner->Step();
  CheckButtons(store.gameObject(), "store, lines");
  store.UnActive();
  runner->StepSeconds(0.6f);

  title->dailyPanel->Active();
  runner->StepSeconds(0.6f);
  CheckButtons(title->dailyPanel->gameObject(), "daily sign-in");
  title->dailyPanel->UnActive();
  runner->StepSeconds(0.6f);

  inkroll::UISetUp& setUp = *title->setUpPanel;
  setUp.Active();
  runner->StepSeconds(0.6f);
  // Opens the language list first, so its buttons are measured together with the rest of the
  // settings.
  setUp.ShowList();
  runner->Step();
  CheckButtons(setUp.gameObject(), "settings");
}

// A map's HUD and every window that opens over it: the revive question, level complete (its
// bonus and skip grown in), level failed, the gift bar and the line it won.
TEST_P(PanelLayoutOnScreens, KeepEveryButtonOfAMapOnTheScreenAndClearOfTheOthers) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(2);
  inkroll::UIMain* hud = inkroll::UIMain::Instance(*engine);
  ASSERT_NE(hud, nullptr);
  CheckButtons(hud->gameObject(), "HUD");
  // Switches a window on directly instead of playing up to it, then runs a frame before it is
  // measured.
  const auto show = [this](engine::GameObject& object) {
    object.SetActive(true);
    runner->Step();
  };
  // Sets full scale by hand, because a button measured while still small could hide an overlap. A
  // missing path fails the test, but the ASSERT leaves only this lambda.
  const auto grown = [](engine::GameObject& root, const char* path) {
    engine::Transform* found = root.transform().Find(path);
    ASSERT_NE(found, nullptr) << path;
    found->SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
  };

  engine::GameObject& reborn = hud->rebornPanel->gameObject();
  show(reborn);
  CheckButtons(reborn, "revive");
  reborn.SetActive(false);

  engine::GameObject& settle = hud->settlePanel->gameObject();
  engine::GameObject& success = hud->settlePanel->successPanel->gameObject();
  engine::GameObject& fail = hud->settlePanel->failPanel->gameObject();
  // ActiveButtons needs active ancestors as well, so the settle panel goes on first and stays on
  // while success and fail take turns.
  show(settle);
  grown(success, "Win/Bonus");
  grown(success, "Win/No");
  show(success);
  CheckButtons(success, "level complete");
  success.SetActive(false);
  show(fail);
  // Passing the panel itself as the window skips the search for "Win", so the buttons are held to
  // the whole panel's box.
  CheckButtons(fail, "level failed", &fail);
  settle.SetActive(false);

  engine::GameObject& gift = hud->giftRewardPanel->gameObject();
  grown(gift, "Win/Ad");
  grown(gift, "Win/No");
  show(gift);
  CheckButtons(gift, "gift progress");
  engine::GameObject& prize = *hud->giftRewardPanel->rewardWin.Get();
  // The next check collects from the whole gift panel but measures against the prize window, so
  // the progress window's buttons must be out of the way.
  hud->giftRewardPanel->win->SetActive(false);
  show(prize);
  CheckButtons(gift, "new line unlocked", &prize);
}

TEST_P(PanelLayoutOnScreens, NameOnlyTranslationKeysTheTablesHave) {
  // Only the presence of a key is checked, so the English table serves for both languages.
  const auto table = l10n::TranslationTable::Load(SourceDir() / "data" / "l10n" / "English.txt");
  ASSERT_TRUE(table.has_value());
  const auto check = [this, &table](const std::string& scene) {
    std::vector<engine::Text*> texts;
    for (engine::Canvas* canvas : engine->FindObjectsOfType<engine::Canvas>())
      Texts(canvas->transform(), texts);
    ASSERT_FALSE(texts.empty()) << scene;
    for (engine::Text* text : texts) {
      // An empty key marks a text that asks for no translation.
      if (text->translationKey.empty()) continue;
      EXPECT_TRUE(table->Contains(text->translationKey))
          << scene << ": " << text->gameObject().name() << ": no text for the key \"" << text->translationKey
          << "\"";
    }
  };
  ShowTitle();
  ASSERT_NE(title, nullptr);
  check("title");
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(2);
  check("Map1");
}

// Seven screens by two languages make 14 runs of each of the three tests, 42 in all, with names
// that end like "1080x1920Arabic".
INSTANTIATE_TEST_SUITE_P(Screens, PanelLayoutOnScreens,
                         ::testing::Combine(::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                                              ScreenSize{720, 1600}, ScreenSize{540, 960},
                                                              ScreenSize{1536, 2048}, ScreenSize{1280, 720},
                                                              ScreenSize{1000, 1000}),
                                            ::testing::Values("English", "Arabic")),
                         [](const auto& param) {
                           const ScreenSize size = std::get<0>(param.param);
                           return std::to_string(size.width) + "x" + std::to_string(size.height) +
                                  std::get<1>(param.param);
                         });

}  // namespace
