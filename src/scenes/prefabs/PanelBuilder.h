#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/PanelLayout.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {

// A panel built from its layout: the screen code finds its elements by path and gives them
// their behaviour.
class BuiltPanel {
 public:
  BuiltPanel(engine::Engine& engine, engine::GameObject& root) : engine_(&engine), root_(&root) {}

  engine::GameObject& root() const { return *root_; }
  engine::RectTransform& rect() const { return engine::RectTransform::Of(*root_); }
  // The element at `path` below the root ("Win/Close"). One the layout lacks is logged and
  // made as an empty element under the root, so that the screen still works without it.
  engine::GameObject& Get(std::string_view path) const;
  // The element's component of type T, added to it when the layout gave it none.
  template <class T>
  T& Get(std::string_view path) const {
    engine::GameObject& element = Get(path);
    if (T* found = element.GetComponent<T>()) return *found;
    return element.AddComponent<T>();
  }

 private:
  engine::Engine* engine_;
  engine::GameObject* root_;
};

// Builds panels from the game's layouts (PanelLayouts) with the game's art.
class PanelBuilder {
 public:
  // Builds the panel `panel` under `parent`. A panel the layouts lack is logged and built as
  // an empty element that fills its parent.
  static BuiltPanel Build(engine::Engine& engine, art::ArtLibrary& art, std::string_view panel,
                          engine::Transform& parent);
  // The same from a given layout (the tests' own).
  static BuiltPanel Build(engine::Engine& engine, art::ArtLibrary& art, const PanelLayout& layout,
                          std::string_view panel, engine::Transform& parent);

  // Builds the elements of the panel `panel` under `root`, an object the screen made (a
  // canvas), which stands for the panel's root: the root's own line places nothing. A panel
  // the layouts lack is logged and leaves `root` as it is.
  static BuiltPanel BuildInto(engine::Engine& engine, art::ArtLibrary& art, std::string_view panel,
                              engine::GameObject& root);

  // Where an element sits, from its properties; `problem` names the first unreadable one.
  static UiPlace PlaceOf(const ElementDesc& desc, std::string& problem);
  // The places the art defines, which follow a sprite's own pixels: "ribbon-title" (the band
  // between a window ribbon's ornaments) and "daily-header" (a sign-in slot's header).
  static bool NamedPlace(std::string_view name, UiPlace& place);
};

}  // namespace inkroll::scenes
