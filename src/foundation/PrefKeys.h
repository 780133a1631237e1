#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace inkroll {

// A saved value: its key and the default every reader passes. Game code names keys
// through PrefKeys below instead of spelling them.
struct IntPref {
  std::string_view key;
  int defaultValue;
};
struct FloatPref {
  std::string_view key;
  float defaultValue;
};
struct TextPref {
  std::string_view key;
  std::string_view defaultValue;
};
// An int array stored as one text ("2|0|1"); an absent key means a first run. Read and
// written through IntArrayPrefs.h.
struct IntArrayPref {
  std::string_view key;
};

// Everything the game remembers between launches. docs/saved-data.md says who writes and
// reads each key and what its values mean.
namespace PrefKeys {
inline constexpr IntPref Level{"Level", 1};                         // level to play next, 1 or more
inline constexpr IntPref TotalCoin{"TotalCoin", 0};                 // coin balance
inline constexpr IntPref Lives{"Lives", 0};                         // hearts left: 0, 1 or 2
inline constexpr IntPref MagnetoLevel{"MagnetoLevel", 0};           // magnet upgrade level
inline constexpr IntPref BallSkin{"BallSkin", 0};                   // ball skin in use, 0 to 24
inline constexpr IntPref LineSkin{"LineSkin", 0};                   // line skin in use, 0 to 17
inline constexpr IntArrayPref BallArray{"BallArray"};               // state of each ball skin
inline constexpr IntArrayPref LineArray{"LineArray"};               // state of each line skin
inline constexpr FloatPref GiftProgress{"GiftProgress", 0.0f};      // gift bar fill, 0 toward 1
inline constexpr IntPref SignNum{"SignNum", 0};                     // days claimed so far
inline constexpr TextPref LastTime{"LastTime", "01/01/2021"};       // last claim, MM/dd/yyyy
inline constexpr IntPref Voice{"Voice", 1};                         // sound: 1 on, 0 off
inline constexpr IntPref Shock{"Shock", 1};                         // vibration: 1 on, 0 off
inline constexpr TextPref LanguageType{"LanguageType", "English"};  // absent until picked
}  // namespace PrefKeys

// Every key above with the kind its readers expect (an int array is a text): what a
// damaged save is salvaged by, so that a value of ours that still reads is never lost.
inline std::vector<prefs::KnownKey> SavedKeyCatalogue() {
  using prefs::PrefKind;
  return {{std::string(PrefKeys::Level.key), PrefKind::Int},
          {std::string(PrefKeys::TotalCoin.key), PrefKind::Int},
          {std::string(PrefKeys::Lives.key), PrefKind::Int},
          {std::string(PrefKeys::MagnetoLevel.key), PrefKind::Int},
          {std::string(PrefKeys::BallSkin.key), PrefKind::Int},
          {std::string(PrefKeys::LineSkin.key), PrefKind::Int},
          {std::string(PrefKeys::BallArray.key), PrefKind::Text},
          {std::string(PrefKeys::LineArray.key), PrefKind::Text},
          {std::string(PrefKeys::GiftProgress.key), PrefKind::Float},
          {std::string(PrefKeys::SignNum.key), PrefKind::Int},
          {std::string(PrefKeys::LastTime.key), PrefKind::Text},
          {std::string(PrefKeys::Voice.key), PrefKind::Int},
          {std::string(PrefKeys::Shock.key), PrefKind::Int},
          {std::string(PrefKeys::LanguageType.key), PrefKind::Text}};
}

inline int Read(const prefs::PreferenceStore& store, IntPref pref) {
  return store.GetInt(pref.key, pref.defaultValue);
}
inline float Read(const prefs::PreferenceStore& store, FloatPref pref) {
  return store.GetFloat(pref.key, pref.defaultValue);
}
inline std::string Read(const prefs::PreferenceStore& store, TextPref pref) {
  return store.GetString(pref.key, pref.defaultValue);
}

inline void Write(prefs::PreferenceStore& store, IntPref pref, int value) {
  store.SetInt(pref.key, value);
}
inline void Write(prefs::PreferenceStore& store, FloatPref pref, float value) {
  store.SetFloat(pref.key, value);
}
inline void Write(prefs::PreferenceStore& store, TextPref pref, std::string_view value) {
  store.SetString(pref.key, value);
}

template <class Pref>
bool Has(const prefs::PreferenceStore& store, Pref pref) {
  return store.HasKey(pref.key);
}
template <class Pref>
void Delete(prefs::PreferenceStore& store, Pref pref) {
  store.DeleteKey(pref.key);
}

// The same through the store's lookup (Prefs.h): without a store, reads give the key's
// default, Has is false and writes are dropped.
template <class Pref>
auto Read(const prefs::PreferenceStore* store, Pref pref) -> decltype(Read(*store, pref)) {
  if (store == nullptr) return decltype(Read(*store, pref))(pref.defaultValue);
  return Read(*store, pref);
}
template <class Pref, class Value>
void Write(prefs::PreferenceStore* store, Pref pref, const Value& value) {
  if (store != nullptr) Write(*store, pref, value);
}
template <class Pref>
bool Has(const prefs::PreferenceStore* store, Pref pref) {
  return store != nullptr && Has(*store, pref);
}
template <class Pref>
void Delete(prefs::PreferenceStore* store, Pref pref) {
  if (store != nullptr) Delete(*store, pref);
}

}  // namespace inkroll
