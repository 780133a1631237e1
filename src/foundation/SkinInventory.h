#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/ItemStatusType.h"
#include "foundation/PrefKeys.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkroll {

// The skins of one kind as saved: one state per skin ("BallArray" or "LineArray") and the
// index in use ("BallSkin" or "LineSkin"), read into a state that always holds: exactly one
// skin in use, skin 0 (the starter every player has) owned, and every skin the save shows
// as owned still owned. Reading writes nothing; the store saves when a purchase or a use
// changes something.
struct SkinInventory {
  // The skins of each kind the store offers.
  static constexpr std::size_t kBallCount = 25;
  static constexpr std::size_t kLineCount = 18;

  std::vector<int> states;  // one ItemStatusType per skin
  std::vector<int> tail;    // stored entries past the list (skins of a later build), kept on save
  int used = 0;             // the skin in use
  bool stored = false;      // the array key was present
  std::string problem;      // what was wrong with the save, empty when nothing was

  // Reads `arrayPref` (expected to hold `count` entries) and `skinPref`.
  //
  // An absent array gives the first-run state: skin 0 in use, the others locked. A stored
  // one is read piece by piece: a piece that is "1" or "2" is an owned skin, any other piece
  // (empty, not a number, out of range) reads as locked; missing entries are locked and
  // entries past the list are kept aside. The skin in use is the saved index when it is stored
  // and that skin is owned (it is written first when the player picks a skin), else the last entry marked
  // in use, else skin 0; every other entry marked in use becomes owned.
  // Without a store (nullptr: none was installed) every array reads as absent.
  static SkinInventory Load(const prefs::PreferenceStore* store, IntArrayPref arrayPref, IntPref skinPref,
                            std::size_t count);
  static SkinInventory LoadBalls(const prefs::PreferenceStore* store);
  static SkinInventory LoadLines(const prefs::PreferenceStore* store);
  static SkinInventory LoadBalls(const prefs::PreferenceStore& store) { return LoadBalls(&store); }
  static SkinInventory LoadLines(const prefs::PreferenceStore& store) { return LoadLines(&store); }

  ItemStatusType StatusOf(std::size_t index) const;
  bool Owns(std::size_t index) const { return StatusOf(index) != ItemStatusType::Lock; }
  // The states followed by the kept tail: what a save writes.
  std::vector<int> Encoded() const;
  // The skins still locked, in index order (the gift prize draws from them).
  std::vector<int> Locked() const;
  // Marks skin `index` owned (a prize); an owned or unknown skin is left as it is.
  void Grant(std::size_t index);
  // Writes Encoded() under `arrayPref`; false when nothing could be written.
  bool Save(prefs::PreferenceStore& store, IntArrayPref arrayPref) const;
};

}  // namespace inkroll
