/*
 * Assembles the title screen: a still backdrop of the first map, the menu interface and a loading
 * screen on top. UIBegin is added to the interface's root before the buttons, so the helpers can
 * fill its fields as they build, and the click handlers find it again through UIBegin::Instance.
 * The daily, store and settings panels are children of that same root, so they are inactive
 * whenever it is. The root is left inactive and passed to UILoading, and the two rewarded-ad
 * buttons go to BuildAds once both exist.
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
#include "scenes/art/UiArt.h"
#include "scenes/prefabs/AdsPrefab.h"
#include "scenes/prefabs/CameraRig.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/DailyPrefab.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "scenes/prefabs/ServicesPrefab.h"
#include "scenes/prefabs/SetUpPrefab.h"
#include "scenes/prefabs/SkyPrefab.h"
#include "scenes/prefabs/StorePrefab.h"
#include "scenes/prefabs/UiKit.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"

namespace inkroll::scenes {
namespace {

using engine::Color;
using engine::Vec2;
using L = TitleLayout;

constexpr int kBackdropMap = 1;
constexpr float kCameraHeight = 1.0f;
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kLoadingBack = Color::FromBytes(44, 30, 92);
constexpr float kLogoFontSize = 140.0f;
constexpr float kCaptionFontSize = 40.0f;

// The first map's sky and ground behind the interface, seen by a camera that stays put.
void BuildBackdrop(engine::Engine& e, art::ArtLibrary& art) {
  // The returned sky objects are not kept: no ball moves the sky here and no LoopControl is put on
  // the scenery's root, so the backdrop stands still.
  BuildSky(e, art, kBackdropMap);
  engine::GameObject& main = e.CreateObject("Main Camera");
  main.SetTag("MainCamera");
  main.transform().SetPosition({0.0f, kCameraHeight, CameraRigLayout::kCameraZ});
  auto& camera = main.AddComponent<engine::Camera>();
  camera.orthographicSize = CameraRigLayout::kStartOrthographicSize;
  // Whatever the sky and the tiles leave uncovered shows the colour of the ground's body.
  camera.backgroundColor = art::MapTheme::ForMap(kBackdropMap).groundBody;
}

// Used for both the interface and the loading screen, so a change here shows on both. The title is
// drawn without a translation key.
engine::RectTransform& Logo(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent) {
  engine::UIImage& plate = UiKit::Image(e, parent, "Logo", UiPlace::At(kTopCentre, L::kLogo, L::kLogoSize),
                                        art.Get("ui/logo_plate"));
  plate.preserveAspect = false;
  TextLook look;
  look.fontSize = kLogoFontSize;
  look.outlineWidth = 8.0f;
  UiKit::Label(e, plate.transform(), "Title", UiPlace::Fill(30.0f), "Inkroll", look);
  return plate.rectTransform();
}

// A round button with its caption underneath, waiting off the left edge.
engine::Button& SideButton(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                           std::string name, const char* icon, float y, const char* caption, const char* key,
                           std::function<void()> onClick) {
  engine::Button& button =
      UiKit::Button(e, parent, std::move(name),
                    UiPlace::At(kLeft, {L::kLeftStartX, y}, {L::kRoundButtonSize, L::kRoundButtonSize}),
                    art.Get(std::string("button/") + icon), PanelKit::Pressed(e, std::move(onClick)));
  TextLook look;
  look.fontSize = kCaptionFontSize;
  // Anchored to the middle of the button's bottom edge. The box is 60 high and centred 20 below
  // that edge, so it reaches from 10 above the edge to 50 below it.
  UiKit::Label(e, button.transform(), "Text", UiPlace::At({0.5f, 0.0f}, {0.0f, -20.0f}, {260.0f, 60.0f}),
               caption, look, key);
  return button;
}

// Builds the offer to gain lives and the row of hearts at the same height, and registers both with
// the title. The button is returned because it is one of the two that play a rewarded ad.
engine::Button& LivesOffer(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent,
                           UIBegin& title) {
  engine::Button& offer =
      PanelKit::WideButton(e, art, parent, "LivesUpgrade", "ui/button_purple",
                           {L::kRightStartX, L::kUpperRowY}, L::kOfferSize, "Get Lives", "GetLives", [&e] {
                             if (UIBegin* t = UIBegin::Instance(e)) t->ViewAd();
                           });
  // WideButton is given no anchor, so the button is placed again with the right edge as its
  // anchor, which is where kRightStartX is measured from.
  UiKit::Place(engine::RectTransform::Of(offer.gameObject()),
               UiPlace::At(kRight, {L::kRightStartX, L::kUpperRowY}, L::kOfferSize));
  // Relies on WideButton naming its label Text; renaming that child would break this lookup.
  offer.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->fontSize = kCaptionFontSize;
  PanelKit::AdMarks(e, art, offer, 76.0f, 58.0f);
  title.livesUpgrade = &offer.gameObject();
  for (int i = 0; i < UIBegin::kMaxLives; ++i) {
    // Hearts run to the right from kHeartX, so heart 2 sits two spacings after heart 0. Its place
    // in heartList is its number, and it starts hidden.
    engine::UIImage& heart = UiKit::Image(
        e, parent, "Heart" + std::to_string(i),
        UiPlace::At(kRight, {L::kHeartX + L::kHeartSpacing * static_cast<float>(i), L::kUpperRowY},
                    {L::kHeartSize, L::kHeartSize}),
        art.Get("ui/heart_full"));
    heart.gameObject().SetActive(false);
    title.heartList.emplace_back(heart.gameObject());
  }
  return offer;
}

// Builds the magnet upgrade button: the icon with the level under it on the left, the name above
// the price on the right. The level and price labels are registered with the title, and their 0
// and 100 are only starting texts.
void Magnet(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent, UIBegin& title) {
  engine::Button& magnet = UiKit::Button(
      e, parent, "Magneto", UiPlace::At(kRight, {L::kRightStartX, L::kLowerRowY}, L::kMagnetSize),
      art.Get("ui/button_blue"), [&e] {
        if (UIBegin* t = UIBegin::Instance(e)) t->Upgrade();
      });
  // This button comes from UiKit::Button with plain art, so the border is set here, using the
  // width that UiArt gives for its buttons.
  PanelKit::Slice(*magnet.gameObject().GetComponent<engine::UIImage>(),
                  static_cast<float>(art::UiArt::kButtonBorder));
  engine::Transform& face = magnet.transform();
  UiKit::Image(e, face, "Icon", UiPlace::At(kCentre, {-140.0f, 18.0f}, {110.0f, 110.0f}),
               art.Get("icon/magnet"));
  TextLook level;
  level.fontSize = 38.0f;
  title.upgradelevelText =
      &UiKit::Label(e, face, "Level", UiPlace::At(kCentre, {-140.0f, -58.0f}, {150.0f, 50.0f}), "0", level);
  TextLook caption;
  caption.fontSize = 48.0f;
  UiKit::Label(e, face, "Text", UiPlace::At(kCentre, {60.0f, 40.0f}, {260.0f, 64.0f}), "Magnet", caption,
               "Magnet");
  UiKit::Image(e, face, "Coin", UiPlace::At(kCentre, {-20.0f, -40.0f}, {64.0f, 64.0f}), art.Get("coin/gold"));
  TextLook price;
  price.fontSize = 50.0f;
  // Left alignment keeps the amount beside the coin however many digits it has: the coin ends at
  // -20 + 32 = 12 and the price box starts at 95 - 85 = 10.
  price.alignment = engine::TextAlignment::Left;
  title.upgradeCoinText =
      &UiKit::Label(e, face, "Price", UiPlace::At(kCentre, {95.0f, -40.0f}, {170.0f, 64.0f}), "100", price);
  title.magneto = &magnet;
}

void StartButton(engine::Engine& e, art::ArtLibrary& art, engine::Transform& parent, UIBegin& title) {
  engine::Button& start = PanelKit::WideButton(e, art, parent, "GameStart", "ui/button_green", L::kStart,
                                               L::kStartSize, "Start", "Start", [&e] {
                                                 if (UIBegin* t = UIBegin::Instance(e)) t->GameStart();
                                               });
  title.gameStart = &start.transform();
}

// The title's interface and its rewarded-ad buttons: the lives offer and the store's coins.
struct TitleInterface {
  engine::GameObject& root;
  // Pointers to buttons that the scene's objects hold; the lives offer comes first, then the
  // store's ad button.
  std::vector<engine::Button*> rewardButtons;
};

// Builds everything under one group named Main. Children made later draw over earlier ones, so the
// buttons come first, then the panels that must cover them. Every panel is attached to the title
// here, so UIBegin has its fields filled before the group can be shown.
TitleInterface BuildInterface(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas) {
  engine::RectTransform& root = UiKit::Group(e, canvas, "Main", UiPlace::Fill());
  auto& title = root.gameObject().AddComponent<UIBegin>();
  engine::Transform& parent = root.transform();
  title.logo = &Logo(e, art, parent).transform();
  UiKit::Button(e, parent, "Setup", UiPlace::At(kTopLeft, L::kSetupButton, {L::kSetupSize, L::kSetupSize}),
                art.Get("icon/settings"), PanelKit::Pressed(e, [&e] {
                  if (UIBegin* t = UIBegin::Instance(e)) t->OpenSetUp();
                }));
  engine::Button& daily = SideButton(e, art, parent, "Daily", "daily", L::kUpperRowY, "Daily", "Daily", [&e] {
    if (UIBegin* t = UIBegin::Instance(e)) t->OpenDaily();
  });
  engine::Button& store = SideButton(e, art, parent, "Store", "store", L::kLowerRowY, "Store", "Store", [&e] {
    if (UIBegin* t = UIBegin::Instance(e)) t->OpenStore();
  });
  title.daily = &engine::RectTransform::Of(daily.gameObject());
  title.store = &engine::RectTransform::Of(store.gameObject());
  engine::Button& lives = LivesOffer(e, art, parent, title);
  Magnet(e, art, parent, title);
  // The skin the next run plays; a saved number outside the skins shows skin 0.
  const int skin = SavedSkin::Read(e, PrefKeys::BallSkin, static_cast<std::size_t>(art::BallArt::kSkinCount));
  UiKit::Image(e, parent, "Ball", UiPlace::At(kCentre, L::kBall, {L::kBallSize, L::kBallSize}),
               art.Get(art::BallArt::SkinName(skin)));
  StartButton(e, art, parent, title);
  title.dailyPanel = &BuildDaily(e, root, art);
  const StoreObjects storeObjects = BuildStore(e, root, art);
  // The members of StoreObjects are references, so this takes the address of the panel itself and
  // stays valid after the local struct is gone. The same holds for adButton below.
  title.storePanel = &storeObjects.panel;
  title.setUpPanel = &BuildSetUp(e, root, art);
  // The counter last, so that its not-enough-coins tip draws over the buttons and panels.
  title.totalCoinText = &BuildCoinCounter(e, root, art).totalCoinText;
  // Nothing in these builders switches the group on again; UILoading receives it as Main.
  root.gameObject().SetActive(false);
  return {root.gameObject(), {&lives, &storeObjects.adButton}};
}

void BuildLoading(engine::Engine& e, art::ArtLibrary& art, engine::Transform& canvas,
                  engine::GameObject& main) {
  // A full-canvas plate in a flat colour: no sprite, and square corners so that nothing shows
  // through at the edges of the screen.
  engine::UIImage& back = UiKit::Image(e, canvas, "Loading", UiPlace::Fill(), nullptr, kLoadingBack);
  back.cornerRadius = 0.0f;
  // Images ignore taps by default. Here the plate has to catch them, or they would reach whatever
  // lies behind the loading screen.
  back.raycastTarget = true;
  auto& loading = back.gameObject().AddComponent<UILoading>();
  Logo(e, art, back.transform());
  UiKit::Image(e, back.transform(), "Ball", UiPlace::At(kCentre, {0.0f, 0.0f}, {L::kBallSize, L::kBallSize}),
               art.Get(art::BallArt::SkinName(0)));
  TextLook look;
  look.fontSize = 56.0f;
  // The caption keeps the bar's x and sits 90 units above it, so moving kLoadingBar moves both
  // together.
  UiKit::Label(e, back.transform(), "Text",
               UiPlace::At(kCentre, {L::kLoadingBar.x, L::kLoadingBar.y + 90.0f}, {700.0f, 80.0f}),
               "Loading…", look, "Loading");
  loading.slider = &PanelKit::Bar(e, art, back.transform(), "Bar",
                                  UiPlace::At(kCentre, L::kLoadingBar, L::kLoadingBarSize));
  loading.Main = &main;
}

}  // namespace

// Sets the layers up before any object exists. With no art library it stops right there, leaving
// the scene without a camera, canvas or services. The loading screen is built after the interface
// so that it draws on top, and the ads come last because they need the finished reward buttons.
void BuildTitleScene(engine::Engine& e) {
  ProjectLayers::Configure(e);
  art::ArtLibrary* library = art::ArtOf(e);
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
