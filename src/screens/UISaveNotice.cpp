#include "screens/UISaveNotice.h"

namespace inkroll {

using Keeping = prefs::PreferenceStore::Keeping;

std::string_view UISaveNotice::TextKey(Keeping keeping) {
  switch (keeping) {
    case Keeping::NotKept:
      return "SaveNotKept";
    case Keeping::NoRoom:
      return "SaveNoRoom";
    case Keeping::Failing:
      return "SaveFailing";
    case Keeping::Saved:
      break;
  }
  return {};
}

void UISaveNotice::Check() {
  // A store that is not there keeps nothing, but its lookup has said so already; the player
  // hears only of a store that cannot keep what it was asked to.
  const prefs::PreferenceStore* store = Prefs(engine());
  if (store == nullptr) return;
  const Keeping keeping = store->keeping();
  // A trouble that passed (the device has room again, writes work again) takes its notice
  // with it: progress is saved again.
  if (keeping == Keeping::Saved) {
    if (showing_) Close();
    return;
  }
  const unsigned bit = 1u << static_cast<unsigned>(keeping);
  if ((told & bit) != 0) return;
  told |= bit;
  if (engine::Text* t = text.Get()) t->translationKey = std::string(TextKey(keeping));
  if (engine::GameObject* strip = notice.Get()) strip->SetActive(true);
  showing_ = true;
}

void UISaveNotice::Close() {
  if (engine::GameObject* strip = notice.Get()) strip->SetActive(false);
  showing_ = false;
}

}  // namespace inkroll
