/*
 * Feeds settings text to AdNetworkSettings::Parse and checks the defaults, a text with six keys,
 * and a list of texts that must be refused. A refusal gives a result that tests false and puts a
 * reason in the optional string argument.
 */
#include <gtest/gtest.h>

#include "platform/adsdk/AdNetworkSettings.h"

namespace {

using adsdk::AdNetworkSettings;

TEST(AdNetworkSettings, DefaultsFillEveryLoadAfterASecond) {
  const auto s = AdNetworkSettings::Parse("");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fill, 1.0);
  EXPECT_EQ(s->latency, 1.0f);
  EXPECT_FALSE(s->failEveryLoad);
  EXPECT_EQ(s->failFirstLoads, 0);
  EXPECT_TRUE(s->waitForWorker);
}

TEST(AdNetworkSettings, ReadsEveryKey) {
  const auto s = AdNetworkSettings::Parse("fill=0.7,latency=1.5,fail=load:2,length=3,seed=9,wait=0");
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->fill, 0.7);
  EXPECT_FLOAT_EQ(s->latency, 1.5f);
  EXPECT_EQ(s->failFirstLoads, 2);
  EXPECT_FLOAT_EQ(s->adLength, 3.0f);
  EXPECT_EQ(s->seed, 9u);
  EXPECT_FALSE(s->waitForWorker);
  // The fail key has two forms: "load:2" above fails just the first two loads, while a bare "load"
  // fails them all.
  EXPECT_TRUE(AdNetworkSettings::Parse("fail=load")->failEveryLoad);
}

TEST(AdNetworkSettings, RefusesWhatItCannotRead) {
  for (const char* text : {"fill=1.5", "fill=-0.1", "fill=abc", "latency=-1", "latency=61", "length=0",
                           "fail=sometimes", "fail=load:x", "seed=-3", "wait=2", "colour=red", "fill"}) {
    std::string why;
    EXPECT_FALSE(AdNetworkSettings::Parse(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

}  // namespace
