#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace inkroll {

// Keeps its element as wide as the text it follows, so that a plate or a frame grows and
// shrinks with a translated or changing text. Only the width changes.
class TextContentSizeFitter : public engine::Component {
 public:
  engine::Ref<engine::Text> m_targetText;

  // Sets the element's width to the text's preferred width now.
  void UpdateSize();

 protected:
  // Resizes when the text differs from the one seen at the last resize.
  void Update() override;

 private:
  std::string m_old;
};

}  // namespace inkroll
