/*
 * Checks when a Text paints a new picture, how it places and measures its block, and which string
 * it shows. TextWorld sets up one caption, and its Draw fills a mesh and returns the picture used,
 * so comparing two returned pointers tells whether the text was repainted. FakeTranslator stands
 * in for the language tables, with a revision the test raises by hand.
 */
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"
#include "platform/engine/ui/TextTranslator.h"

namespace {

// A key without an entry gives nullopt, which makes the text fall back to its own string.
class FakeTranslator : public engine::TextTranslator {
 public:
  // std::less<> lets find take the string_view directly, without building a std::string.
  std::map<std::string, std::string, std::less<>> table;
  // Text looks its key up again when this number changes, so an edit to the table alone goes
  // unnoticed.
  std::uint64_t rev = 1;
  std::optional<std::string> Translate(std::string_view key) const override {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
  }
  std::uint64_t revision() const override { return rev; }
};

struct TextWorld : ui_test::UiWorld {
  engine::Text* text = nullptr;
  engine::UiMesh mesh;
  TextWorld() {
    auto& rt = Element("Caption", {0, 0}, {600, 120});
    text = &rt.gameObject().AddComponent<engine::Text>();
    text->SetText("Map Level 12");
  }
  // Clears the mesh first, so vertex 0 belongs to the latest drawing. Callers keep the shared
  // pointer, so an old picture stays alive and a new one can't turn up at the same address.
  std::shared_ptr<const engine::Image> Draw() {
    mesh.Clear();
    text->Populate(mesh, *ui, 1.0f);
    return mesh.texture;
  }
};

TEST(Text, AnUnchangedTextKeepsItsPictureAndAFadeDoesNotRepaint) {
  TextWorld w;
  const auto first = w.Draw();
  ASSERT_TRUE(first);
  EXPECT_EQ(w.Draw(), first);
  // Alpha travels in the vertex colours and not in the picture, so a fade costs no repaint.
  w.text->color.a = 0.3f;
  EXPECT_EQ(w.Draw(), first);
  EXPECT_FLOAT_EQ(w.mesh.vertices[0].color.a, 0.3f);
}

TEST(Text, TextsThatLookAlikeShareOnePicture) {
  TextWorld w;
  auto& other = w.Element("Other", {0, 300}, {600, 120}).gameObject().AddComponent<engine::Text>();
  other.SetText("Map Level 12");
  engine::UiMesh mesh;
  other.Populate(mesh, *w.ui, 1.0f);
  EXPECT_EQ(mesh.texture, w.Draw());
  other.outlineWidth = 2;
  mesh.Clear();
  other.Populate(mesh, *w.ui, 1.0f);
  EXPECT_NE(mesh.texture, w.Draw());
}

TEST(Text, ChangesThatShowRepaint) {
  struct Change {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*apply)(engine::Text&);
  };
  const Change changes[] = {
      {"string", [](engine::Text& t) { t.SetText("Map Level 13"); }},
      {"colour",
       [](engine::Text& t) {
         t.color = engine::Color{1, 0, 0, 1};
       }},
      {"size", [](engine::Text& t) { t.fontSize = 60; }},
      {"outline", [](engine::Text& t) { t.outlineWidth = 3; }},
      {"shadow",
       [](engine::Text& t) {
         t.shadowOffset = {2, -2};
       }},
  };
  for (const Change& c : changes) {
    TextWorld w;
    const auto before = w.Draw();
    c.apply(*w.text);
    EXPECT_NE(w.Draw(), before) << c.name;
  }
}

TEST(Text, OutlineAndShadowWidenThePictureButNotTheBlock) {
  TextWorld w;
  const auto plain = w.Draw();
  const float plainBlock = w.text->preferredWidth();
  w.text->outlineWidth = 4;
  w.text->shadowOffset = {3, -3};
  const auto decorated = w.Draw();
  // Outline 4 plus shadow offset 3 make 7 pixels of room, on both sides.
  EXPECT_GE(decorated->width, plain->width + 2 * 7);
  EXPECT_GT(plainBlock, 0.0f);
  EXPECT_FLOAT_EQ(w.text->preferredWidth(), plainBlock);
}

TEST(Text, AlignmentPlacesTheBlockInsideTheRectangle) {
  TextWorld w;
  w.text->alignment = engine::TextAlignment::Left;
  w.Draw();
  // Vertex 0 lies on the left side of the quad and vertex 2 on the right; the 600 wide element
  // runs from -300 to 300.
  const float left = w.mesh.vertices[0].position.x;
  w.text->alignment = engine::TextAlignment::Right;
  w.Draw();
  const float right = w.mesh.vertices[2].position.x;
  EXPECT_NEAR(left, -300.0f - 1.0f, 1.0f);  // a pixel of padding round the block
  EXPECT_NEAR(right, 300.0f + 1.0f, 1.0f);
}

TEST(Text, PreferredWidthIsInCanvasUnitsWhateverTheScreen) {
  TextWorld w;
  w.runner.Step();
  const float reference = w.text->preferredWidth();
  EXPECT_GT(reference, 100.0f);
  w.SetScreen(540, 960);  // half the pixels per unit
  // A reference of 500, for example, may come back as 480 to 520.
  EXPECT_NEAR(w.text->preferredWidth(), reference, reference * 0.04f);
  w.text->SetText("");
  EXPECT_FLOAT_EQ(w.text->preferredWidth(), 0.0f);
  w.text->SetText("Map Level 12");
  const float same = w.text->preferredWidth();
  w.text->SetText("Map Level 21");  // same glyphs, same width
  EXPECT_FLOAT_EQ(w.text->preferredWidth(), same);
}

TEST(Text, ATranslationKeyShowsTheTranslationAndFollowsLanguageChanges) {
  TextWorld w;
  // The UI keeps a pointer to this local, which is destroyed before w, so the test takes it out
  // again with SetTranslator(nullptr).
  FakeTranslator translator;
  translator.table["Start"] = "Start";
  w.ui->SetTranslator(&translator);
  w.text->translationKey = "Start";
  EXPECT_EQ(w.text->text(), "Start");

  translator.table["Start"] = "开始";
  EXPECT_EQ(w.text->text(), "Start");  // same revision: nothing looked up again
  translator.rev = 2;
  EXPECT_EQ(w.text->text(), "开始");

  w.text->translationKey = "NoSuchKey";
  EXPECT_EQ(w.text->text(), "Map Level 12");  // what SetText gave
  w.ui->SetTranslator(nullptr);

  // Game logic tested without any UI installed still reads its texts.
  engine::Engine bare;
  auto& label = bare.CreateObject("Label").AddComponent<engine::Text>();
  label.SetText("Coins");
  label.translationKey = "Coins";
  EXPECT_EQ(label.text(), "Coins");
}

}  // namespace
