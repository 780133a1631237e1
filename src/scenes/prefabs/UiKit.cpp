/*
 * Creates screen elements in one uniform way. Group makes the object and its rect, Image and Label
 * start from Group and add their component, and placement goes through Place in each case.
 */
#include "scenes/prefabs/UiKit.h"

#include <utility>

namespace inkroll::scenes {

void UiKit::Place(engine::RectTransform& rect, const UiPlace& place) {
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  // The size is added to the span between the anchors, so Fill(10) in a parent 200 wide gives 200
  // - 20 = 180. With a point anchor the span is 0 and this is the size itself.
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
}

engine::RectTransform& UiKit::Group(engine::Engine& e, engine::Transform& parent, std::string name,
                                    const UiPlace& place) {
  engine::GameObject& obj = e.CreateObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(obj);
  Place(rect, place);
  return rect;
}

engine::UIImage& UiKit::Image(engine::Engine& e, engine::Transform& parent, std::string name,
                              const UiPlace& place, engine::SpriteRef sprite, engine::Color color) {
  auto& image = Group(e, parent, std::move(name), place).gameObject().AddComponent<engine::UIImage>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.preserveAspect = true;
  // Pictures ignore the pointer, so one laid over a button does not take its presses. A picture
  // meant to be pressed must turn this on.
  image.raycastTarget = false;
  return image;
}

engine::Text& UiKit::Label(engine::Engine& e, engine::Transform& parent, std::string name,
                           const UiPlace& place, std::string text, const TextLook& look,
                           std::string translationKey) {
  auto& label = Group(e, parent, std::move(name), place).gameObject().AddComponent<engine::Text>();
  label.fontSize = look.fontSize;
  label.color = look.color;
  label.outlineColor = look.outline;
  label.outlineWidth = look.outlineWidth;
  label.alignment = look.alignment;
  label.shadowOffset = {0.0f, -4.0f};
  label.raycastTarget = false;
  label.translationKey = std::move(translationKey);
  label.SetText(std::move(text));
  return label;
}

}  // namespace inkroll::scenes
