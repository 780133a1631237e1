/*
 * Checks that a headless run asked for a picture stops at the requested second of play, and that
 * the result and its JSON tell how the picture went. Both tests take their options from one helper
 * and give it a path inside a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "autoplay/AutoplayRun.h"
#include "support/TempDir.h"

namespace {

using inkroll::autoplay::Outcome;

// A headless level-1 run that asks for one picture at `seconds` of play, at 270 x 480.
inkroll::autoplay::AutoplayOptions PictureRun(const std::filesystem::path& file, float seconds) {
  inkroll::autoplay::AutoplayOptions o;
  o.level = 1;
  o.seed = 3;
  const char* assets = std::getenv("INKROLL_ASSETS");
  o.assets = assets != nullptr ? assets : "assets";
  o.width = 270;
  o.height = 480;
  o.screenshot = file;
  o.screenshotAtSeconds = seconds;
  return o;
}

TEST(AutoplayPicture, IsTakenAtAFractionOfASecondDrawingOnlyThatFrameAndTheRunSaysItWasStopped) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "shot.png";
  const auto result = inkroll::autoplay::PlayLevel(PictureRun(file, 1.5f));
  EXPECT_EQ(result.outcome, Outcome::Stopped);
  EXPECT_TRUE(result.screenshotSaved);
  // The tolerance lets the picture fall on a frame boundary near 1.5 s instead of exactly on it.
  EXPECT_NEAR(result.screenshotSeconds, 1.5f, 0.02f);
  EXPECT_NEAR(result.simulatedSeconds, 1.5f, 0.02f);
  EXPECT_EQ(result.framesDrawn, 1u);
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  EXPECT_NE(result.ToJson().find("\"outcome\":\"stopped for the picture\""), std::string::npos);
}

TEST(AutoplayPicture, AnUnwritablePathIsReportedAsNotSaved) {
  testing_support::TempDir dir;
  const auto result =
      inkroll::autoplay::PlayLevel(PictureRun(dir.path() / "no-such-folder" / "shot.png", 0.5f));
  // The parent folder is never created, so the write fails; the run still returns a result that
  // keeps asked and saved apart.
  EXPECT_TRUE(result.screenshotAsked);
  EXPECT_FALSE(result.screenshotSaved);
  EXPECT_NE(result.ToJson().find("\"screenshot_saved\":false"), std::string::npos);
}

}  // namespace
