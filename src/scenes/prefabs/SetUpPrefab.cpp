#include "scenes/prefabs/SetUpPrefab.h"

#include <array>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "scenes/prefabs/PanelKit.h"

namespace inkroll::scenes {
namespace {

// The languages of the list, in the settings' order; each choice's element and its icon's
// sprite are named as the localisation library names the language.
constexpr std::array<const char*, 3> kLanguages{"English", "Chinese", "Arabic"};

}  // namespace

UISetUp& BuildSetUp(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  // The panel's fields are set before it first awakes (at its first opening: the layout
  // builds it inactive), when it hooks the switches to the event bus.
  const BuiltPanel built = PanelBuilder::Build(engine, art, "SetUpPanel", canvas.transform());
  auto& setUp = built.root().AddComponent<UISetUp>();
  const engine::Ref<UISetUp> panel = &setUp;
  built.Get<engine::Button>("Win/Close").onClick.AddListener([panel] {
    if (UISetUp* p = panel.Get()) p->UnActive();
  });
  setUp.voice = &built.Get<engine::Button>("Win/Voice");
  setUp.shock = &built.Get<engine::Button>("Win/Shock");
  for (const char* language : kLanguages) setUp.iconList.push_back(art.Get(language));
  built.Get<engine::Button>("Win/LanIcon").onClick.AddListener(PanelKit::Pressed(engine, [panel] {
    if (UISetUp* p = panel.Get()) p->ShowList();
  }));
  setUp.lanIcon = &built.Get<engine::UIImage>("Win/LanIcon");
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const int index = static_cast<int>(i);
    built.Get<engine::Button>(std::string("Win/LanguageList/") + kLanguages[i])
        .onClick.AddListener(PanelKit::Pressed(engine, [panel, index] {
          if (UISetUp* p = panel.Get()) p->ChangeLanguage(index);
        }));
  }
  setUp.languageList = &built.Get("Win/LanguageList");
  return setUp;
}

}  // namespace inkroll::scenes
