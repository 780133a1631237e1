/*
 * Assembles the title scene in one pass. BuildTitleScene sets up the layers, fetches the art, then
 * adds the services, the backdrop, the canvas with the interface, the loading screen and the ads.
 * BuildInterface puts UIBegin on the layout's root, fills its fields with elements found by path,
 * connects the buttons and builds the daily, store and settings panels under the same root. Its
 * result feeds the last two steps: BuildLoading needs the interface's root and BuildAds the
 * rewarded buttons, so both must come after it.
 */
#include "scenes/title/TitleScene.h"

#include <string>
#include <vector>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "run/SavedSkin.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/MapTheme.h"
#include "scenes/prefabs/AdsPrefab.h"
#include "scenes/prefabs/CameraRig.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/DailyPrefab.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "scenes/prefabs/ServicesPrefab.h"
#include "scenes/prefabs/SetUpPrefab.h"
#include "scenes/prefabs/SkyPrefab.h"
#include "scenes/prefabs/StorePrefab.h"
#include "screens/FailWait.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UISaveNotice.h"

namespace inkroll::scenes {
namespace {

constexpr int kBackdropMap = 1;
constexpr float kCameraHeight = 1.0f;

// The first map's sky and ground behind the interface, seen by a camera that stays put.
void BuildBackdrop(engine::Engine& e, art::ArtLibrary& art) {
  BuildSky(e, art, kBackdropMap);
  engine::GameObject& main = e.CreateObject("Main Camera");
  main.SetTag("MainCamera");
  main.transform().SetPosition({0.0f, kCameraHeight, CameraRigLayout::kCameraZ});
  auto& camera = main.AddComponent<engine::Camera>();
  camera.orthographicSize = CameraRigLayout::kStartOrthographicSize;
  // Where no sprite covers the view, the camera shows the colour of the map's ground.
  camera.backgroundColor = art::MapTheme::ForMap(kBackdropMap).groundBody;
}

// The title's interface and its rewarded-ad buttons: the lives offer and the store's coins.
struct TitleInterface {
  engine::GameObject& root;
  // Pointers to buttons that belong to the scene's objects; the list does not own them.
  std::vector<engine::Button*> rewardButtons;
};

// The title interface from its layout ("Main", data/ui/title.ui), its buttons given their
// operations, then the panels it opens and the coin counter.
TitleInterface BuildInterface(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas) {
  const BuiltPanel built = PanelBuilder::Build(e, art, "Main", canvas);
  auto& title = built.root().AddComponent<UIBegin>();
  // Connects a button through PanelKit::Pressed, while plain below calls the operation directly.
  // Both look up UIBegin at the click and skip the call if there is none. The click handler copies
  // the operation and refers only to the engine; built is used just during this function, so the
  // handler does not outlive what it refers to.
  const auto on = [&e, &built](const char* path, void (UIBegin::*operation)()) -> engine::Button& {
    auto& button = built.Get<engine::Button>(path);
    button.onClick.AddListener(PanelKit::Pressed(e, [&e, operation] {
      if (UIBegin* t = UIBegin::Instance(e)) (t->*operation)();
    }));
    return button;
  };
  const auto plain = [&e, &built](const char* path, void (UIBegin::*operation)()) -> engine::Button& {
    auto& button = built.Get<engine::Button>(path);
    button.onClick.AddListener([&e, operation] {
      if (UIBegin* t = UIBegin::Instance(e)) (t->*operation)();
    });
    return button;
  };
  title.logo = &built.Get("Logo").transform();
  on("Setup", &UIBegin::OpenSetUp);
  title.daily = &engine::RectTransform::Of(on("Daily", &UIBegin::OpenDaily).gameObject());
  title.store = &engine::RectTransform::Of(on("Store", &UIBegin::OpenStore).gameObject());
  engine::Button& lives = plain("LivesUpgrade", &UIBegin::ViewAd);
  built.Get("LivesUpgrade/FailWait").AddComponent<FailWait>();
  title.livesUpgrade = &lives.gameObject();
  // The layout must hold Heart0 up to Heart(kMaxLives - 1); they are added in that order, so a
  // heart's index in the list is its number in the layout.
  for (int i = 0; i < UIBegin::kMaxLives; ++i)
    title.heartList.emplace_back(built.Get("Heart" + std::to_string(i)));
  title.magneto = &plain("Magneto", &UIBegin::Upgrade);
  title.upgradelevelText = &built.Get<engine::Text>("Magneto/Level");
  title.upgradeCoinText = &built.Get<engine::Text>("Magneto/Price");
  // The skin the next run plays; a saved number outside the skins shows skin 0.
  const int skin = SavedSkin::Read(e, PrefKeys::BallSkin, static_cast<std::size_t>(art::BallArt::kSkinCount));
  engine::UIImage& ball = built.Get<engine::UIImage>("Ball");
  ball.sprite = art.Get(art::BallArt::SkinName(skin));
  title.gameStart = &plain("GameStart", &UIBegin::GameStart).transform();
  // Sits on the same root as UIBegin, while the strip it shows and closes is a child element.
  auto& saveNotice = built.root().AddComponent<UISaveNotice>();
  auto& strip = built.Get<engine::Button>("SaveNotice");
  saveNotice.notice = &strip.gameObject();
  saveNotice.text = &built.Get<engine::Text>("SaveNotice/Text");
  const engine::Ref<UISaveNotice> notice = &saveNotice;
  strip.onClick.AddListener(PanelKit::Pressed(e, [notice] {
    if (UISaveNotice* n = notice.Get()) n->Close();
  }));
  // The panels and the counter are built under the interface's own root and not the canvas, so
  // they are part of what is handed to the loading screen as Main.
  engine::RectTransform& root = built.rect();
  title.dailyPanel = &BuildDaily(e, root, art);
  const StoreObjects storeObjects = BuildStore(e, root, art);
  title.storePanel = &storeObjects.panel;
  // The store gets the very picture that was given the saved skin above, so both work on one Ball
  // element.
  storeObjects.panel.usedBallImage = &ball;
  title.setUpPanel = &BuildSetUp(e, root, art);
  // The counter last, so that its not-enough-coins tip draws over the buttons and panels.
  title.totalCoinText = &BuildCoinCounter(e, root, art).totalCoinText;
  // The two buttons that offer a rewarded ad: the extra lives and the store's coins.
  return {built.root(), {&lives, &storeObjects.adButton}};
}

// Built after the interface on the same canvas, so that it lies over it. UILoading keeps a pointer
// to the interface's root, which must therefore exist first.
void BuildLoading(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas,
                  engine::GameObject& main) {
  const BuiltPanel built = PanelBuilder::Build(e, art, "Loading", canvas);
  auto& loading = built.root().AddComponent<UILoading>();
  auto& slider = built.Get("Bar").AddComponent<engine::Slider>();
  slider.fillRect = &engine::RectTransform::Of(built.Get("Bar/Fill"));
  // Set after fillRect, so that the slider already has its bar when it is put to empty.
  slider.SetValue(0.0f);
  loading.slider = &slider;
  loading.Main = &main;
}

}  // namespace

void BuildTitleScene(engine::Engine& e) {
  ProjectLayers::Configure(e);
  art::ArtLibrary* library = art::ArtOf(e);
  // Without the art library nothing can be drawn, so the scene stays empty; only the layers have
  // been configured by then.
  if (library == nullptr) return;
  art::ArtLibrary& art = *library;
  BuildSceneServices(e);
  BuildBackdrop(e, art);
  engine::GameObject& root = e.CreateObject("Canvas");
  root.AddComponent<engine::Canvas>();
  const TitleInterface main = BuildInterface(e, art, root.transform());
  BuildLoading(e, art, root.transform(), main.root);
  BuildAds(e, main.rewardButtons);
}

}  // namespace inkroll::scenes
