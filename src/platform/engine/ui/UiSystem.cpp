#include "platform/engine/ui/UiSystem.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextTranslator.h"
#include "platform/engine/ui/UiRenderPass.h"

namespace engine {

UiSystem::UiSystem(std::filesystem::path fontsDir)
    : EngineSystem(SystemPlace::kUi),
      fonts_(std::move(fontsDir)),
      shaper_(fonts_),
      rasterizer_(fonts_),
      textPictures_(shaper_, rasterizer_) {}

UiSystem* UiSystem::Find(const Engine& engine) {
  return engine.GetSystem<UiSystem>();
}

void UiSystem::SetRightToLeft(Engine& engine, bool rightToLeft) {
  if (rightToLeft == rightToLeft_) return;
  rightToLeft_ = rightToLeft;
  // Each root passes the change down through every element below it; an inactive root
  // takes the direction when it is enabled again.
  for (RectTransform* rt : engine.FindObjectsOfType<RectTransform>()) {
    const Transform* parent = rt->transform().parent();
    if (parent == nullptr || parent->gameObject().GetComponent<RectTransform>() == nullptr)
      rt->UpdateMirroring();
  }
  layout_.Apply();
}

void UiSystem::FitCanvases(Engine& engine) {
  if (translator_ != nullptr) SetRightToLeft(engine, translator_->rightToLeft());
  for (Canvas* c : engine.FindObjectsOfType<Canvas>()) c->Fit();
  if (!laidOutAll_) {
    // Elements made before this system was installed could not queue themselves.
    for (RectTransform* rt : engine.FindObjectsOfType<RectTransform>()) layout_.Queue(*rt);
    laidOutAll_ = true;
  }
  // Elements follow their parents' new rectangles at once, so a world position read in
  // the same frame is already right.
  layout_.Apply();
}

Graphic* UiSystem::Raycast(Engine& engine, Vec2 p) {
  hits_.Rebuild(engine);
  return hits_.Raycast(p);
}

Button* UiSystem::ButtonAt(Engine& engine, Vec2 p) {
  hits_.Rebuild(engine);
  return ButtonFor(hits_.Raycast(p));
}

Button* UiSystem::ButtonFor(Graphic* hit) {
  if (hit == nullptr) return nullptr;
  Button* button = hit->gameObject().GetComponentInParent<Button>();
  return button != nullptr && button->isActiveAndEnabled() ? button : nullptr;
}

bool UiSystem::IsPointerOverUi(Engine& engine) {
  return Raycast(engine, engine.input().mousePosition()) != nullptr;
}

void UiSystem::ConnectRenderer(Engine& engine) {
  if (connected_) return;
  if (RenderSystem* render = engine.GetSystem<RenderSystem>()) {
    render->AddPass(std::make_unique<UiRenderPass>(*this));
    connected_ = true;
  }
}

void UiSystem::Update(Engine& engine, float /*dt*/) {
  ConnectRenderer(engine);
  FitCanvases(engine);
  const Input& input = engine.input();
  if (!input.GetMouseButtonDown() && pressed_ == nullptr) return;  // nothing to follow
  const Vec2 p = input.mousePosition();
  Button* under = ButtonAt(engine, p);  // one look at the UI per frame
  if (input.GetMouseButtonDown()) {
    if (Button* old = pressed_.Get()) old->pressed_ = false;
    pressed_.Reset();
    if (under != nullptr && under->IsInteractable()) pressed_ = under;
  }
  Button* pressed = pressed_.Get();
  if (pressed == nullptr) return;
  const bool over = under == pressed;
  const bool usable = pressed->isActiveAndEnabled() && pressed->IsInteractable();
  pressed->pressed_ = input.GetMouseButton() && over && usable;
  if (input.GetMouseButtonUp() || !input.GetMouseButton()) {
    pressed->pressed_ = false;
    pressed_.Reset();
    if (input.GetMouseButtonUp() && over && usable) pressed->onClick.Invoke();
  }
}

void UiSystem::AfterLateUpdate(Engine& engine) {
  FitCanvases(engine);  // late behaviours may have changed the screen or built new canvases
}

}  // namespace engine
