#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/PrefKeys.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkroll {

// A stored int-array text that is not a list of decimal ints separated by "|": an empty
// text, an empty piece ("1||2", "|1", "1|") or a piece that is not an integer ("a").
class IntArrayFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A piece of a stored int-array text that is an integer outside the 32-bit int range.
class IntArrayOverflowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "2|0|1" for {2, 0, 1}: decimal numbers, "-" for negatives, no white space, no padding.
std::string EncodeIntArray(std::span<const int> values);
// The inverse of EncodeIntArray. Each piece may carry surrounding white space and a sign.
// Throws IntArrayFormatError or IntArrayOverflowError as described above; callers decide
// what a damaged array means for them.
std::vector<int> DecodeIntArray(std::string_view text);

// Stores the array under `key` and returns true; an empty array writes nothing and returns
// false, leaving what the key held. Never throws.
bool SetIntArray(prefs::PreferenceStore& store, std::string_view key, std::span<const int> values);
// The array stored under `key`, or an empty array when the key is absent. Throws like
// DecodeIntArray when the stored text is damaged (a key of another kind reads as an empty
// text, which is damaged too).
std::vector<int> GetIntArray(const prefs::PreferenceStore& store, std::string_view key);

inline bool SetIntArray(prefs::PreferenceStore& store, IntArrayPref pref, std::span<const int> values) {
  return SetIntArray(store, pref.key, values);
}
inline std::vector<int> GetIntArray(const prefs::PreferenceStore& store, IntArrayPref pref) {
  return GetIntArray(store, pref.key);
}
// The same through the store's lookup (Prefs.h): without a store nothing is written (false)
// and every array reads as absent.
inline bool SetIntArray(prefs::PreferenceStore* store, IntArrayPref pref, std::span<const int> values) {
  return store != nullptr && SetIntArray(*store, pref.key, values);
}
inline std::vector<int> GetIntArray(const prefs::PreferenceStore* store, IntArrayPref pref) {
  return store != nullptr ? GetIntArray(*store, pref.key) : std::vector<int>{};
}

}  // namespace inkroll
