/*
 * Turns a panel's text description into a tree of UI objects. Build and BuildInto find the
 * description and start an Assembly, whose Panel walks the elements in order, placing each under
 * the parent made before it. Ordinary elements go through Element and Made, while a "use" element
 * goes through Use, which calls Panel again for another description. Property values stay text
 * until an element needs them; one that can't be read is logged and a default or fallback stands
 * in, so the rest of the panel is still built. BuiltPanel::Get then finds the results by path.
 */
#include "scenes/prefabs/PanelBuilder.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScaleToFit.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "presentation/TextFontFitter.h"
#include "scenes/art/UiArt.h"
#include "scenes/prefabs/PanelKit.h"

namespace inkroll::scenes {
namespace {

using engine::Vec2;

// A sign-in slot's caption keeps this many slot pixels clear of the face's sides.
constexpr float kDailyCaptionGap = 6.0f;

// Numbers separated by commas; false unless there are exactly `count`.
bool Numbers(std::string_view text, float* out, std::size_t count) {
  // Values are written as they are read, so a false return can leave the front of `out` changed:
  // "1,2" with a count of 4 fills two entries before it fails. Callers either read into a local
  // array or rely on this, as ColorOf does.
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t comma = text.find(',');
    if (!engine::ParseFloat(text.substr(0, comma), out[n])) return false;
    if (comma == std::string_view::npos) return n + 1 == count;
    text.remove_prefix(comma + 1);
  }
  return false;  // more numbers than `count`
}

// A missing property counts as success and leaves `out` as it was, which is how defaults survive.
// Bad text returns false and leaves `out` alone too, since the numbers go to a local first.
bool ReadVec2(const std::string* text, Vec2& out) {
  if (text == nullptr) return true;
  float v[2];
  if (!Numbers(*text, v, 2)) return false;
  out = {v[0], v[1]};
  return true;
}

std::string Substitute(std::string text, int number) {
  if (number < 0) return text;
  const std::string mark = "{n}";
  // The search resumes where the number was put in; digits can't form a new mark, so the loop
  // ends. With number 3, "Day {n}" becomes "Day 3".
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), std::to_string(number));
  }
  return text;
}

// One build: the layout it reads and the problems it met, each logged once.
struct Assembly {
  // These are references, so an Assembly must not outlive the build call that made it.
  engine::Engine& engine;
  art::ArtLibrary& art;
  const PanelLayout& layout;

  // `key` in double quotes. Built by appending: GCC 12's optimiser warns falsely
  // (-Wrestrict) on a literal prepended to a temporary string.
  static std::string Quoted(std::string_view key) {
    std::string quoted(1, '"');
    quoted.append(key);
    quoted += '"';
    return quoted;
  }

  void Problem(const ElementDesc& desc, const std::string& what) const {
    engine::Log::Error("UI", desc.Where() + ": " + desc.path + ": " + what);
  }

  float Number(const ElementDesc& desc, std::string_view key, float fallback) const {
    const std::string* text = desc.Find(key);
    float value = fallback;
    if (text != nullptr && !Numbers(*text, &value, 1)) {
      Problem(desc, Quoted(key) + " is not a number");
      // Returns the fallback itself, because the failed read may have written to `value`.
      return fallback;
    }
    return value;
  }

  bool Flag(const ElementDesc& desc, std::string_view key) const {
    const std::string* text = desc.Find(key);
    // The property's presence turns the flag on; "0" is the one text that turns it off again.
    return text != nullptr && *text != "0";
  }

  engine::Color ColorOf(const ElementDesc& desc, std::string_view key, engine::Color fallback) const {
    const std::string* text = desc.Find(key);
    if (text == nullptr) return fallback;
    float v[4] = {0, 0, 0, 255};
    // The read of four comes first. For "10,20,30" it fills three entries and fails, then the read
    // of three succeeds and alpha keeps its starting 255.
    if (!Numbers(*text, v, 4) && !Numbers(*text, v, 3)) {
      Problem(desc, Quoted(key) + " is not a colour (r,g,b or r,g,b,a from 0 to 255)");
      return fallback;
    }
    // Clamped before the cast, since converting a float outside the byte's range is undefined in
    // C++. Fractions are cut off: 127.9 gives 127.
    const auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 255.0f)); };
    return engine::Color::FromBytes(byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3]));
  }

  // Wraps Made with the properties that apply to any kind of element. "use" elements don't come
  // here themselves; their properties reach the used panel's root as overrides and are applied
  // when that root is made.
  engine::GameObject& Element(const ElementDesc& desc, std::string name, engine::Transform& parent,
                              int number) const {
    engine::GameObject& made = Made(desc, std::move(name), parent, number);
    if (Flag(desc, "nomirror")) engine::RectTransform::Of(made).SetMirrorsRightToLeft(false);
    if (desc.Has("fitsize")) {
      auto& fit = made.AddComponent<engine::ScaleToFit>();
      if (!ReadVec2(desc.Find("fitsize"), fit.fitSize)) Problem(desc, "\"fitsize\" is width,height");
    }
    return made;
  }

  // Chooses what to create from the kind: a group or a label returns early, and anything else
  // becomes an image, which a "button" then extends. A bad placement is logged, but the element is
  // still made with whatever PlaceOf could read.
  engine::GameObject& Made(const ElementDesc& desc, std::string name, engine::Transform& parent,
                           int number) const {
    std::string problem;
    const UiPlace place = PanelBuilder::PlaceOf(desc, problem);
    if (!problem.empty()) Problem(desc, problem);
    if (desc.kind == "group") return UiKit::Group(engine, parent, std::move(name), place).gameObject();
    if (desc.kind == "label") return Label(desc, std::move(name), parent, place, number).gameObject();
    const std::string* artName = desc.Find("art");
    engine::SpriteRef sprite = artName != nullptr ? art.Get(*artName) : nullptr;
    engine::UIImage& image = UiKit::Image(engine, parent, std::move(name), place, std::move(sprite),
                                          ColorOf(desc, "color", engine::Color::White()));
    if (Flag(desc, "stretch")) image.preserveAspect = false;
    if (desc.Has("radius")) image.cornerRadius = Number(desc, "radius", image.cornerRadius);
    // The border is given by name, taken from the art's own constants, or as a plain number; a bad
    // number gives 0.
    if (const std::string* slice = desc.Find("slice")) {
      float border = 0.0f;
      if (*slice == "panel") {
        border = static_cast<float>(art::UiArt::kPanelBorder);
      } else if (*slice == "button") {
        border = static_cast<float>(art::UiArt::kButtonBorder);
      } else {
        border = Number(desc, "slice", 0.0f);
      }
      PanelKit::Slice(image, border);
    }
    if (desc.kind == "button" || Flag(desc, "hit")) image.raycastTarget = true;
    if (desc.kind == "button") image.gameObject().AddComponent<engine::Button>();
    return image.gameObject();
  }

  engine::Text& Label(const ElementDesc& desc, std::string name, engine::Transform& parent,
                      const UiPlace& place, int number) const {
    TextLook look;
    look.fontSize = Number(desc, "font", look.fontSize);
    look.color = ColorOf(desc, "color", look.color);
    look.outline = ColorOf(desc, "outlinecolor", look.outline);
    look.outlineWidth = Number(desc, "outline", look.outlineWidth);
    if (const std::string* align = desc.Find("align")) {
      if (*align == "left") {
        look.alignment = engine::TextAlignment::Left;
      } else if (*align == "right") {
        look.alignment = engine::TextAlignment::Right;
      } else if (*align != "center") {
        Problem(desc, "\"align\" is left, center or right");
      }
    }
    const std::string* text = desc.Find("text");
    const std::string* key = desc.Find("key");
    engine::Text& label =
        UiKit::Label(engine, parent, std::move(name), place, Substitute(text ? *text : std::string(), number),
                     look, Substitute(key ? *key : std::string(), number));
    label.wrap = Flag(desc, "wrap");
    if (!ReadVec2(desc.Find("shadow"), label.shadowOffset)) Problem(desc, "\"shadow\" is not x,y");
    if (desc.Has("fit")) {
      auto& fit = label.gameObject().AddComponent<TextFontFitter>();
      fit.maxFontSize = look.fontSize;
      // "font" is the largest size and "fit" the smallest; an unreadable "fit" makes the two
      // equal. Height is fitted as well unless "fitheight" is 0.
      fit.minFontSize = Number(desc, "fit", look.fontSize);
      fit.fitHeight = !desc.Has("fitheight") || Flag(desc, "fitheight");
    }
    return label;
  }

  // Builds `panel` under `parent`, its root named `name` and placed by `overrides` where they
  // say, or, given `into`, builds its elements under that object, which stands for the root;
  // `number` replaces "{n}" in its texts and keys (-1: none).
  engine::GameObject& Panel(const PanelDesc& panel, std::string name, const ElementDesc* overrides,
                            engine::Transform& parent, int number, int depth,
                            engine::GameObject* into = nullptr) const {
    // Objects made so far, by their path in this description. Elements inside a used panel are
    // kept in that call's own map, so they can't be named as parents here.
    std::map<std::string, engine::GameObject*, std::less<>> made;
    std::vector<engine::GameObject*> hidden;
    engine::GameObject* root = nullptr;
    for (const ElementDesc& original : panel.elements) {
      ElementDesc desc = original;
      engine::Transform* under = &parent;
      std::string own = desc.Name();
      if (root == nullptr) {
        // The first element is the root and takes the caller's name, so copies of one panel can be
        // told apart.
        own = name;
        if (overrides != nullptr) {
          for (const auto& [key, value] : overrides->props) {
            // These six say which panel to copy and how to repeat it, so they stay with the "use"
            // element. The others, such as "at" or "hidden", replace the root's own values.
            if (key != "from" && key != "count" && key != "columns" && key != "rows" && key != "step" &&
                key != "first")
              desc.props[key] = value;
          }
        }
      } else {
        // A parent must be listed before its children; at() throws if its path has not been made
        // yet.
        under = &made.at(desc.ParentPath())->transform();
      }
      engine::GameObject* made_one = nullptr;
      if (root == nullptr && into != nullptr) {
        // The given object stands for the root as it is, so the placement and look described for
        // the first element are not applied to it.
        made_one = into;
      } else if (desc.kind == "use") {
        made_one = Use(desc, *under, number, depth);
      } else {
        made_one = &Element(desc, own, *under, number);
      }
      if (root == nullptr) {
        root = made_one;
      }
      made[desc.path] = made_one;
      if (Flag(desc, "hidden") && made_one != into) hidden.push_back(made_one);
    }
    if (root == nullptr) root = &UiKit::Group(engine, parent, std::move(name), UiPlace::Fill()).gameObject();
    // Runs after the loop, once all of this panel's elements exist. `into` is kept off the list,
    // so the caller's object is not switched off here.
    for (engine::GameObject* object : hidden) object->SetActive(false);
    return *root;
  }

  // A "use" element: one copy of another panel, or copies in rows (each row centred on `at`
  // by its own count with rows=a,b,..., or by the grid's width with columns=N).
  engine::GameObject* Use(const ElementDesc& desc, engine::Transform& parent, int number, int depth) const {
    const std::string* from = desc.Find("from");
    const PanelDesc* used = from != nullptr ? layout.Find(*from) : nullptr;
    // The depth limit ends a panel that uses itself, directly or through others: uses at depths 0
    // to 8 are built, and one at depth 9 becomes an empty group.
    if (used == nullptr || depth > 8) {
      Problem(desc, from == nullptr ? "\"use\" needs from=PANEL" : "no panel \"" + *from + "\" to use");
      return &UiKit::Group(engine, parent, desc.Name(), UiPlace::Fill()).gameObject();
    }
    if (!desc.Has("count") && !desc.Has("rows"))
      return &Panel(*used, desc.Name(), &desc, parent, number, depth + 1);
    std::vector<int> rows;
    int columns = 0;
    if (const std::string* list = desc.Find("rows")) {
      std::size_t at = 0;
      while (at <= list->size()) {
        // The last entry has no comma after it, so the end of the text closes it. "3,4" gives rows
        // of 3 and 4. Text that is no number counts as 0, and such a row stays empty but still
        // takes up its step in height.
        const std::size_t comma = std::min(list->find(',', at), list->size());
        rows.push_back(std::max(0, std::atoi(list->substr(at, comma - at).c_str())));
        at = comma + 1;
      }
    } else {
      const int count = static_cast<int>(Number(desc, "count", 0.0f));
      // At least 1, because the loop below subtracts it and would not end with 0. A count of 7 in
      // 3 columns gives rows of 3, 3 and 1; without "columns" all go in one row.
      columns = std::max(1, static_cast<int>(Number(desc, "columns", static_cast<float>(count))));
      for (int left = count; left > 0; left -= columns) rows.push_back(std::min(left, columns));
    }
    Vec2 origin{};
    Vec2 step{};
    if (!ReadVec2(desc.Find("at"), origin) || !ReadVec2(desc.Find("step"), step)) {
      Problem(desc, "\"at\" and \"step\" are x,y");
    }
    const int first = static_cast<int>(Number(desc, "first", 0.0f));
    engine::GameObject* last = nullptr;
    int index = first;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      // Decides how a short row lines up. With columns=3 and a step of 100, a lone last copy sits
      // at -100 from the origin, under the first column; with rows=3,3,1 it sits at 0, in the
      // middle.
      const int across = columns > 0 ? columns : rows[row];
      // The index runs on across rows and serves as both name suffix and "{n}": with first=1,
      // seven copies of "Day" become "Day1" to "Day7".
      for (int column = 0; column < rows[row]; ++column, ++index) {
        const Vec2 at{
            origin.x + (static_cast<float>(column) - static_cast<float>(across - 1) * 0.5f) * step.x,
            origin.y + static_cast<float>(row) * step.y};
        ElementDesc placed = desc;
        placed.props["at"] = std::to_string(at.x) + "," + std::to_string(at.y);
        last = &Panel(*used, desc.Name() + std::to_string(index), &placed, parent, index, depth + 1);
        // The copy's exact place: the text form above rounds to six decimals.
        engine::RectTransform::Of(*last).SetAnchoredPosition(at);
      }
    }
    // No copies at all still yields an object, so the caller has something to record under this
    // path. Otherwise the last copy is returned, and children listed under the "use" element go to
    // that one.
    if (last == nullptr) return &UiKit::Group(engine, parent, desc.Name(), UiPlace::Fill()).gameObject();
    return last;
  }
};

}  // namespace

engine::GameObject& BuiltPanel::Get(std::string_view path) const {
  if (engine::Transform* found = root_->transform().Find(std::string(path))) return found->gameObject();
  engine::Log::Error("UI", "the panel \"" + root_->name() + "\" has no element \"" + std::string(path) +
                               "\"; an empty one stands in");
  return UiKit::Group(*engine_, root_->transform(), std::string(path), UiPlace::Fill()).gameObject();
}

// Later steps refine earlier ones: "place" sets a start, "fill" replaces it whole, then "anchor",
// "pivot", "at" and "size" each change their own part. `problem` holds one message, so with
// several mistakes the last one is reported.
UiPlace PanelBuilder::PlaceOf(const ElementDesc& desc, std::string& problem) {
  UiPlace place;
  if (const std::string* named = desc.Find("place")) {
    if (!NamedPlace(*named, place)) problem = "no place named \"" + *named + "\"";
  }
  if (const std::string* fill = desc.Find("fill")) {
    float inset = 0.0f;  // "fill" alone: the parent's whole rectangle
    if (!fill->empty() && !Numbers(*fill, &inset, 1)) problem = "\"fill\" is an inset";
    place = UiPlace::Fill(inset);
  }
  if (const std::string* anchor = desc.Find("anchor")) {
    float v[4];
    // Two numbers pin both anchors to one point, and four give separate corners. Each read wants
    // its exact count, so "0,0,1,1" fails the first and passes the second.
    if (Numbers(*anchor, v, 2)) {
      place.anchorMin = place.anchorMax = {v[0], v[1]};
    } else if (Numbers(*anchor, v, 4)) {
      place.anchorMin = {v[0], v[1]};
      place.anchorMax = {v[2], v[3]};
    } else {
      problem = "\"anchor\" is x,y or minX,minY,maxX,maxY";
    }
  }
  if (!ReadVec2(desc.Find("pivot"), place.pivot)) problem = "\"pivot\" is x,y";
  if (!ReadVec2(desc.Find("at"), place.position)) problem = "\"at\" is x,y";
  if (!ReadVec2(desc.Find("size"), place.size)) problem = "\"size\" is width,height";
  return place;
}

bool PanelBuilder::NamedPlace(std::string_view name, UiPlace& place) {
  using art::UiArt;
  if (name == "ribbon-title") {
    place = PanelKit::TitlePlace();
    return true;
  }
  if (name == "daily-header") {
    // The rows of the slot's face above the white inner card (the sprite's rows run down).
    const float side = (UiArt::kDailySlotFaceInset + kDailyCaptionGap) / UiArt::kDailySlotWidth;
    // A float, so that the divisions below keep their fractions. Anchors run upward while the
    // sprite's rows run down, hence 1 minus the row's share: row 20 of 100 would be 0.8.
    const float height = static_cast<float>(UiArt::kDailySlotHeight);
    place = UiPlace{};
    place.anchorMin = {side, 1.0f - UiArt::kDailySlotInnerTop / height};
    place.anchorMax = {1.0f - side, 1.0f - UiArt::kDailySlotFaceInset / height};
    place.size = {};
    return true;
  }
  return false;
}

BuiltPanel PanelBuilder::Build(engine::Engine& engine, art::ArtLibrary& art, std::string_view panel,
                               engine::Transform& parent) {
  // An engine without layouts gets this empty one, so the lookup fails and is logged the same way
  // as for an unknown panel.
  static const PanelLayout kNone;
  const PanelLayouts* layouts = PanelLayoutsOf(engine);
  return Build(engine, art, layouts != nullptr ? layouts->layout() : kNone, panel, parent);
}

BuiltPanel PanelBuilder::BuildInto(engine::Engine& engine, art::ArtLibrary& art, std::string_view panel,
                                   engine::GameObject& root) {
  static const PanelLayout kNone;
  const PanelLayouts* layouts = PanelLayoutsOf(engine);
  const PanelDesc* desc = (layouts != nullptr ? layouts->layout() : kNone).Find(panel);
  if (desc == nullptr) {
    engine::Log::Error("UI", "no layout for the panel \"" + std::string(panel) + "\"; it is built empty");
    return {engine, root};
  }
  // A description was found, so it came from `layouts` and not from the empty kNone; the pointer
  // is therefore not null here.
  const Assembly build{engine, art, layouts->layout()};
  // The root is passed as both parent and `into`, so the first element maps onto it. -1 means no
  // number for "{n}", and the nesting starts at 0.
  build.Panel(*desc, root.name(), nullptr, root.transform(), -1, 0, &root);
  return {engine, root};
}

BuiltPanel PanelBuilder::Build(engine::Engine& engine, art::ArtLibrary& art, const PanelLayout& layout,
                               std::string_view panel, engine::Transform& parent) {
  const PanelDesc* desc = layout.Find(panel);
  if (desc == nullptr) {
    engine::Log::Error("UI", "no layout for the panel \"" + std::string(panel) + "\"; it is built empty");
    return {engine, UiKit::Group(engine, parent, std::string(panel), UiPlace::Fill()).gameObject()};
  }
  const Assembly build{engine, art, layout};
  return {engine, build.Panel(*desc, desc->name, nullptr, parent, -1, 0)};
}

}  // namespace inkroll::scenes
