/*
 * Compares the followed text with the last seen string on every update and resizes only on a
 * difference, so a changed font size alone needs a direct UpdateSize call.
 */
#include "presentation/TextContentSizeFitter.h"

#include "platform/engine/ui/RectTransform.h"

namespace inkroll {

void TextContentSizeFitter::Update() {
  const engine::Text* text = m_targetText.Get();
  if (text == nullptr || text->text() == m_old) return;
  m_old = text->text();
  UpdateSize();
}

void TextContentSizeFitter::UpdateSize() {
  const engine::Text* text = m_targetText.Get();
  if (text == nullptr) return;
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  rect.SetSize({text->preferredWidth(), rect.size().y});
}

}  // namespace inkroll
