#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsSystem.h"

namespace inkroll {

// The game's preference store, or nullptr (after one logged line) when none was installed.
// The readers and writers of PrefKeys.h and IntArrayPrefs.h take the pointer as it is: with
// no store every value reads as its default and every write is dropped.
inline prefs::PreferenceStore* Prefs(engine::Engine& engine) {
  return prefs::StoreOf(engine);
}

// The changes a game event makes together (a purchase's price and ball, a reward and the
// level it advances, a daily claim's coins, day count and date, a gift prize's line and the
// emptied bar) are made while one of these lives, so that they reach the save as one
// transaction: `SaveTogether together(Prefs(engine()));`.
using SaveTogether = prefs::PreferenceStore::Transaction;

}  // namespace inkroll
