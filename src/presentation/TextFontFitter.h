#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"

namespace engine {
class Text;
}

namespace inkroll {

// Keeps a caption inside its own rectangle: on the Text's object, it shows the text at
// `maxFontSize` when that fits on one line and otherwise at the largest size that does, down
// to `minFontSize`, outline included. A translation longer than the English text therefore
// shrinks instead of spilling over the art around it. It refits whenever the text, the
// rectangle or the screen's scale changes (a language switch, a new count).
class TextFontFitter : public engine::Component {
 public:
  float maxFontSize = 0.0f;  // 0: the text's own font size when the fitter first runs
  float minFontSize = 20.0f;
  // Whether the line's height (the font's whole ascent and descent) must fit too. Off where
  // only the width is tight and the line box would shrink a script with tall marks (Arabic)
  // far below what its letters need.
  bool fitHeight = true;

  // Sets the text's font size for its current string and rectangle now.
  void Fit();

 protected:
  void Update() override;

 private:
  bool Fits(const engine::Text& text, engine::Vec2 room) const;

  std::string fittedText_;
  engine::Vec2 fittedRoom_{};
  float fittedScale_ = 0.0f;
};

}  // namespace inkroll
