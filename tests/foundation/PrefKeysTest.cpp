/*
 * Guards the names and defaults of the saved preferences. One test reads each typed key from an
 * empty store on disk, the other writes through the typed helpers and reads back by plain name, so
 * both sides of the mapping are checked.
 */
#include "foundation/PrefKeys.h"

#include <gtest/gtest.h>

#include "platform/prefs/PreferenceStore.h"
#include "support/TempDir.h"

namespace inkroll {
namespace {

// The keys are the save format: a renamed key would lose every player's value.
TEST(PrefKeys, AFreshInstallReadsEveryDefault) {
  // Declared before the store so that the directory is removed only after the store is gone.
  testing_support::TempDir dir;
  auto store = prefs::PreferenceStore::Open(dir.path());

  struct IntCase {
    IntPref pref;
    const char* key;
    int expected;
  };
  // The names are spelled out again as literals, so changing a key's text in the header makes this
  // fail.
  for (const IntCase& c :
       {IntCase{PrefKeys::Level, "Level", 1}, IntCase{PrefKeys::TotalCoin, "TotalCoin", 0},
        IntCase{PrefKeys::Lives, "Lives", 0}, IntCase{PrefKeys::MagnetoLevel, "MagnetoLevel", 0},
        IntCase{PrefKeys::BallSkin, "BallSkin", 0}, IntCase{PrefKeys::LineSkin, "LineSkin", 0},
        IntCase{PrefKeys::SignNum, "SignNum", 0}, IntCase{PrefKeys::Voice, "Voice", 1},
        IntCase{PrefKeys::Shock, "Shock", 1}}) {
    EXPECT_EQ(c.pref.key, c.key);
    EXPECT_EQ(Read(*store, c.pref), c.expected) << c.key;
  }
  EXPECT_EQ(PrefKeys::GiftProgress.key, "GiftProgress");
  EXPECT_EQ(Read(*store, PrefKeys::GiftProgress), 0.0f);
  EXPECT_EQ(PrefKeys::LastTime.key, "LastTime");
  EXPECT_EQ(Read(*store, PrefKeys::LastTime), "01/01/2021");
  EXPECT_EQ(PrefKeys::LanguageType.key, "LanguageType");
  // Has tells a language that was never set from a chosen English; Read gives "English" for both.
  EXPECT_FALSE(Has(*store, PrefKeys::LanguageType));
  EXPECT_EQ(Read(*store, PrefKeys::LanguageType), "English");
  EXPECT_EQ(PrefKeys::BallArray.key, "BallArray");
  EXPECT_EQ(PrefKeys::LineArray.key, "LineArray");
  EXPECT_FALSE(Has(*store, PrefKeys::BallArray));
  EXPECT_FALSE(Has(*store, PrefKeys::LineArray));
}

TEST(PrefKeys, WritesReachTheStoreUnderTheKeysName) {
  auto store = prefs::PreferenceStore::InMemory();
  Write(*store, PrefKeys::Voice, 0);
  Write(*store, PrefKeys::GiftProgress, 0.75f);
  Write(*store, PrefKeys::LanguageType, "Arabic");
  // The fallback passed here is 1, so a 0 can only come from the write.
  EXPECT_EQ(store->GetInt("Voice", 1), 0);
  EXPECT_EQ(store->GetFloat("GiftProgress"), 0.75f);
  EXPECT_EQ(store->GetString("LanguageType"), "Arabic");
  Delete(*store, PrefKeys::GiftProgress);
  EXPECT_FALSE(store->HasKey("GiftProgress"));
}

}  // namespace
}  // namespace inkroll
