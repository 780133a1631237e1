#pragma once

#include <string_view>

#include "foundation/Prefs.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace inkroll {

// The title screen's notice that progress is not being saved: the save folder cannot be
// used, the platform keeps no storage, the device is full or writes fail. It watches the
// preference store's `keeping()` while the title is shown and opens the notice, in the
// player's language, the first time in the process that each kind of trouble is seen; a
// tap closes it, and so does the trouble passing (the device has room again). Later visits
// of the title stay quiet about a trouble already told.
class UISaveNotice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> notice;  // the strip, built hidden
  engine::Ref<engine::Text> text;          // its text, given the trouble's translation key

  // The translation key of what the player is told about `keeping`; empty for Saved.
  static std::string_view TextKey(prefs::PreferenceStore::Keeping keeping);
  // Closes the notice (its tap).
  void Close();

  static void ResetClassWideState() { told = 0; }
  // The kinds of trouble already told in this process, one bit per Keeping value.
  static inline unsigned told = 0;

 protected:
  void Start() override { Check(); }
  void Update() override { Check(); }

 private:
  void Check();
  bool showing_ = false;  // the notice is open
};

}  // namespace inkroll
