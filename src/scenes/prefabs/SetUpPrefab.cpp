/*
 * Builds the settings window: a sound row, a vibration row and a language row with a list of
 * choices that starts hidden. The widgets are stored in the fields of a UISetUp component on the
 * shade, and the buttons call back into it through a checked engine::Ref. One language table
 * supplies the icons, the captions and the index given to ChangeLanguage, so its order ties these
 * together.
 */
#include "scenes/prefabs/SetUpPrefab.h"

#include <array>
#include <string>

#include "platform/engine/core/Ref.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {
namespace {

using engine::Vec2;
using L = SetUpLayout;

constexpr Vec2 kCentre{0.5f, 0.5f};

struct Language {
  const char* icon;  // the sprite, named as the localisation library names the language
  const char* own;   // the language's name in itself
};
// The position here is the number passed to ChangeLanguage and the index into iconList, so
// reordering the entries changes what each choice selects.
constexpr std::array<Language, 3> kLanguages{
    {{"English", "English"}, {"Chinese", "中文"}, {"Arabic", "العربية"}}};

// The key serves twice, as the translation key and as the stem of the object names: "Sound" gives
// "SoundIcon" and "SoundText". Two rows with one key would therefore share names.
void RowCaption(engine::Engine& e, art::ArtLibrary& art, engine::Transform& window, float y, const char* icon,
                const char* text, const char* key) {
  UiKit::Image(e, window, std::string(key) + "Icon", UiPlace::At(kCentre, {L::kRowX, y}, {100.0f, 100.0f}),
               art.Get(icon));
  TextLook look;
  look.fontSize = 56.0f;
  look.alignment = engine::TextAlignment::Left;
  UiKit::Label(e, window, std::string(key) + "Text", UiPlace::At(kCentre, {L::kLabelX, y}, {300.0f, 90.0f}),
               text, look, key);
}

// A switch: the off look with its check mark ("isChecked"), the on look, over it.
engine::Button& Switch(engine::Engine& e, art::ArtLibrary& art, engine::Transform& window, const char* name,
                       float y) {
  // No click action is given here, since the panel hooks the switches up itself when it awakes.
  engine::Button& button =
      UiKit::Button(e, window, name, UiPlace::At(kCentre, {L::kSwitchX, y}, L::kSwitchSize),
                    art.Get("ui/toggle_off"), nullptr);
  // Both pictures are stretched to the full 200 by 100 rectangle. If just one kept its aspect, the
  // on look would no longer cover the off look exactly.
  button.gameObject().GetComponent<engine::UIImage>()->preserveAspect = false;
  engine::UIImage& mark =
      UiKit::Image(e, button.transform(), UISetUp::kCheckMarkName, UiPlace::Fill(), art.Get("ui/toggle_on"));
  mark.preserveAspect = false;
  return button;
}

}  // namespace

UISetUp& BuildSetUp(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  engine::UIImage& shade = PanelKit::Shade(engine, canvas.transform(), "SetUpPanel");
  // The panel's fields are set before it first awakes (at its first opening), when it
  // hooks the switches to the event bus.
  shade.gameObject().SetActive(false);
  auto& setUp = shade.gameObject().AddComponent<UISetUp>();
  const engine::Ref<UISetUp> panel = &setUp;
  engine::UIImage& window =
      PanelKit::Window(engine, art, shade.transform(), "Win", L::kWindowSize, "Settings", "Settings");
  UiKit::Button(engine, window.transform(), "Close",
                UiPlace::At(kCentre, L::kClose, {L::kCloseSize, L::kCloseSize}), art.Get("button/close"),
                [panel] {
                  if (UISetUp* p = panel.Get()) p->UnActive();
                });

  RowCaption(engine, art, window.transform(), L::kSoundY, "icon/sound_on", "Sound", "Sound");
  setUp.voice = &Switch(engine, art, window.transform(), "Voice", L::kSoundY);
  RowCaption(engine, art, window.transform(), L::kVibrationY, "icon/vibration_on", "Vibration", "Vibration");
  setUp.shock = &Switch(engine, art, window.transform(), "Shock", L::kVibrationY);

  RowCaption(engine, art, window.transform(), L::kLanguageY, "icon/language", "Language", "Language");
  // The icons must be loaded before the language button is built, because that button starts with
  // the first of them and the choices below index the same list.
  for (const Language& language : kLanguages) setUp.iconList.push_back(art.Get(language.icon));
  engine::Button& icon = UiKit::Button(
      engine, window.transform(), "LanIcon",
      UiPlace::At(kCentre, {L::kSwitchX, L::kLanguageY}, {L::kLanguageIconSize, L::kLanguageIconSize}),
      setUp.iconList.front(), PanelKit::Pressed(engine, [panel] {
        if (UISetUp* p = panel.Get()) p->ShowList();
      }));
  setUp.lanIcon = icon.gameObject().GetComponent<engine::UIImage>();

  // The group fills the window, so positions inside it are measured from the window's centre, just
  // like the rows above.
  engine::RectTransform& list = UiKit::Group(engine, window.transform(), "LanguageList", UiPlace::Fill());
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const int index = static_cast<int>(i);
    // The rows land at -170, -288 and -406. With a height of 104 and a spacing of 118 there are 14
    // units between them, and the last one ends at -458, inside the window's lower edge at -540.
    const float y = L::kFirstChoiceY - L::kChoiceSpacing * static_cast<float>(i);
    engine::Button& choice =
        PanelKit::WideButton(engine, art, list.transform(), kLanguages[i].icon, "ui/button_blue", {0.0f, y},
                             L::kChoiceSize, kLanguages[i].own, "", PanelKit::Pressed(engine, [panel, index] {
                               if (UISetUp* p = panel.Get()) p->ChangeLanguage(index);
                             }));
    // Anchored to the button's left edge: the centre is 60 units in, so the 80-unit icon covers 20
    // to 100.
    UiKit::Image(engine, choice.transform(), "Icon", UiPlace::At({0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f}),
                 setUp.iconList[i]);
  }
  list.gameObject().SetActive(false);
  setUp.languageList = &list.gameObject();
  return setUp;
}

}  // namespace inkroll::scenes
