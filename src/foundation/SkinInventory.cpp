/*
 * Rebuilds skin ownership and the skin in use from two saved values, repairing what does not fit.
 * Load decodes the array piece by piece, settles the used index, then rewrites the states so that
 * a single entry carries the in-use mark, noting repairs in the problem text. The store is written
 * only by Save, which puts the tail back behind the states.
 */
#include "foundation/SkinInventory.h"

#include <string_view>

#include "foundation/IntArrayPrefs.h"

namespace inkroll {
namespace {

constexpr int kLock = static_cast<int>(ItemStatusType::Lock);
constexpr int kFree = static_cast<int>(ItemStatusType::Free);
constexpr int kUse = static_cast<int>(ItemStatusType::Use);

// One piece of the stored text as a number, or nothing when it is not one.
bool ParseOne(std::string_view piece, int& value) {
  // DecodeIntArray throws on text that is not an int; catching it per piece confines the damage to
  // one skin.
  try {
    const std::vector<int> one = DecodeIntArray(piece);
    if (one.size() != 1) return false;
    value = one.front();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Splits without validating: "1||2" gives "1", "" and "2", and an empty text gives one empty
// piece. The views point into the text, which must outlive them.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    pieces.push_back(
        text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return pieces;
}

void Note(std::string& problem, const std::string& what) {
  if (!problem.empty()) problem += "; ";
  problem += what;
}

}  // namespace

SkinInventory SkinInventory::Load(const prefs::PreferenceStore* store, IntArrayPref arrayPref,
                                  IntPref skinPref, std::size_t count) {
  SkinInventory inventory;
  inventory.states.assign(count, kLock);
  // With no skins there is no index 0, which the steps below write to.
  if (count == 0) return inventory;
  inventory.stored = store != nullptr && store->HasKey(arrayPref.key);
  if (!inventory.stored) {
    inventory.states[0] = kUse;
    return inventory;
  }

  const std::string text = store->GetString(arrayPref.key);
  const std::vector<std::string_view> pieces = Pieces(text);
  bool badPiece = false;
  std::vector<std::size_t> marked;  // entries stored as in use
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    int value = kLock;
    const bool parsed = ParseOne(pieces[i], value);
    if (i >= count) {
      // Not checked against the 0 to 2 range, so a state unknown here survives a save. An
      // unreadable piece becomes 0 to hold its place, keeping later entries at their positions.
      inventory.tail.push_back(parsed ? value : kLock);
      continue;
    }
    if (!parsed || value < kLock || value > kUse) {
      badPiece = true;
      continue;
    }
    inventory.states[i] = value;
    if (value == kUse) marked.push_back(i);
  }
  if (badPiece) Note(inventory.problem, "entries that are not 0, 1 or 2 read as locked");
  if (pieces.size() != count) {
    Note(inventory.problem,
         std::to_string(pieces.size()) + " entries for " + std::to_string(count) + " skins");
  }
  // Must precede the choice of the used skin, whose last fallback is index 0 and has to land on an
  // owned skin.
  if (inventory.states[0] == kLock) {
    inventory.states[0] = kFree;
    Note(inventory.problem, "the starter skin was locked");
  }

  // Presence is checked separately because GetInt returns the default for an absent key, and that
  // 0 would otherwise outrank the marks in the array.
  const bool savedPresent = store->HasKey(skinPref.key);
  const int saved = store->GetInt(skinPref.key, skinPref.defaultValue);
  const bool savedOwned = savedPresent && saved >= 0 && static_cast<std::size_t>(saved) < count &&
                          inventory.states[static_cast<std::size_t>(saved)] != kLock;
  if (savedOwned) {
    inventory.used = saved;
  } else if (!marked.empty()) {
    // For three skins stored as "1|2|2" with no saved index, entries 1 and 2 are marked, so 2 is
    // used and the states end as 1, 1, 2.
    inventory.used = static_cast<int>(marked.back());
  } else {
    inventory.used = 0;
  }
  if (marked.size() != 1 || marked.front() != static_cast<std::size_t>(inventory.used)) {
    Note(inventory.problem, std::to_string(marked.size()) + " skins marked in use");
  }
  if (savedPresent && saved != inventory.used) {
    Note(inventory.problem,
         std::string(skinPref.key) + " " + std::to_string(saved) + " is not an owned skin");
  }
  // Clearing every mark before setting one keeps exactly one skin in use, whichever branch chose
  // it.
  for (int& state : inventory.states) {
    if (state == kUse) state = kFree;
  }
  inventory.states[static_cast<std::size_t>(inventory.used)] = kUse;
  return inventory;
}

SkinInventory SkinInventory::LoadBalls(const prefs::PreferenceStore* store) {
  return Load(store, PrefKeys::BallArray, PrefKeys::BallSkin, kBallCount);
}

SkinInventory SkinInventory::LoadLines(const prefs::PreferenceStore* store) {
  return Load(store, PrefKeys::LineArray, PrefKeys::LineSkin, kLineCount);
}

ItemStatusType SkinInventory::StatusOf(std::size_t index) const {
  // An index past the list reads as locked, so Owns is false for it.
  if (index >= states.size()) return ItemStatusType::Lock;
  return static_cast<ItemStatusType>(states[index]);
}

std::vector<int> SkinInventory::Encoded() const {
  std::vector<int> all = states;
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

std::vector<int> SkinInventory::Locked() const {
  std::vector<int> locked;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i] == kLock) locked.push_back(static_cast<int>(i));
  }
  return locked;
}

void SkinInventory::Grant(std::size_t index) {
  // Testing for locked keeps a grant from demoting the skin in use to merely owned.
  if (index < states.size() && states[index] == kLock) states[index] = kFree;
}

bool SkinInventory::Save(prefs::PreferenceStore& store, IntArrayPref arrayPref) const {
  // Writes the array only. The used index has its own key, which Load prefers over the marks, so a
  // changed choice must be stored there too.
  return SetIntArray(store, arrayPref, Encoded());
}

}  // namespace inkroll
