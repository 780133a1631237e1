/*
 * Checks which ad network a display language selects, and that the adapter of the other network
 * does not exist in a running game. The parameterised suite calls ChooseFor with plain strings and
 * needs no engine. The fixture test starts a whole game, loads another scene and looks at which
 * objects are left.
 */
#include "ads/AdsFixture.h"

namespace {

struct LanguageCase {
  const char* language;
  inkroll::ADType network;
};

class ChooserLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ChooserLanguages, TheDisplayLanguageSelectsTheNetwork) {
  EXPECT_EQ(inkroll::JudgeServerConnect::ChooseFor(GetParam().language), GetParam().network);
}

// Matching is exact: "chinese" and "ChineseSimplified" get Admob just like the unknown "Klingon".
INSTANTIATE_TEST_SUITE_P(Languages, ChooserLanguages,
                         ::testing::Values(LanguageCase{"Chinese", inkroll::ADType::Pangle},
                                           LanguageCase{"English", inkroll::ADType::Admob},
                                           LanguageCase{"Arabic", inkroll::ADType::Admob},
                                           LanguageCase{"chinese", inkroll::ADType::Admob},
                                           LanguageCase{"ChineseSimplified", inkroll::ADType::Admob},
                                           LanguageCase{"Klingon", inkroll::ADType::Admob}),
                         [](const auto& test) { return std::string(test.param.language); });

class Chooser : public ads_test::AdsFixture {};

TEST_F(Chooser, OnlyTheChosenAdapterStartsAndASecondChooserRemovesItself) {
  Start(ads_test::kNetworkB);
  EXPECT_NE(e.FindObjectOfType<inkroll::PangolinController>(), nullptr);
  EXPECT_EQ(e.FindObjectOfType<inkroll::GoogleAdManager>(), nullptr);
  ASSERT_TRUE(runner.LoadScene("Other"));  // brings a second chooser with its adapters
  runner.Step(3);
  EXPECT_EQ(e.FindObjectsOfType<inkroll::JudgeServerConnect>().size(), 1u);
  EXPECT_EQ(e.FindObjectsOfType<inkroll::PangolinController>().size(), 1u);
  EXPECT_EQ(e.FindObjectOfType<inkroll::GoogleAdManager>(), nullptr);
  // Removing the duplicates must not break the first adapter, so it still has to load an ad
  // afterwards.
  WaitForLoad();
  EXPECT_TRUE(Ads().AdIsLoaded());
}

}  // namespace
