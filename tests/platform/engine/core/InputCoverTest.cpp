/*
 * Checks who receives a press when part of the screen is covered. Each case feeds a press and its
 * release in separate frames, then compares the game's readers with the raw ones, which report the
 * press either way. Ownership is settled when the press begins and holds until release.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Input.h"

namespace {

// What the game's readers see of a press, frame by frame.
struct Seen {
  bool down;
  bool held;
  bool up;
};

Seen Game(const engine::Input& in) {
  return {in.GetMouseButtonDown(), in.GetMouseButton(), in.GetMouseButtonUp()};
}

// Only its address matters: it names the cover's owner, and Uncover must be given the same one.
const int kOwner = 0;
constexpr engine::ScreenArea kBottomStrip{0.0f, 0.0f, 1080.0f, 170.0f};

struct CoverCase {
  const char* name;
  engine::Vec2 press;
  bool coveredBeforePress;
  bool gameSeesIt;
};

class InputCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(InputCover, APressBelongsToTheCoverItBeganIn) {
  const CoverCase& c = GetParam();
  engine::Input in;
  if (c.coveredBeforePress) in.Cover(&kOwner, kBottomStrip);
  in.FeedDown(c.press);
  // Here the press is already under way, so the new cover must not take it, though it lies inside
  // the strip.
  if (!c.coveredBeforePress) in.Cover(&kOwner, kBottomStrip);
  const Seen pressed = Game(in);
  EXPECT_EQ(pressed.down, c.gameSeesIt);
  EXPECT_EQ(pressed.held, c.gameSeesIt);
  EXPECT_TRUE(in.RawButtonDown());
  // Ends the frame so that press and release are seen in different ones.
  in.EndFrame();
  in.FeedUp(c.press);
  EXPECT_EQ(Game(in).up, c.gameSeesIt);
  EXPECT_TRUE(in.RawButtonUp());
  in.EndFrame();

  // The next press outside every cover is the game's again.
  in.FeedDown({500.0f, 900.0f});
  // The cover is still in place; y 900 lies outside the strip.
  EXPECT_TRUE(Game(in).down);
}

INSTANTIATE_TEST_SUITE_P(Presses, InputCover,
                         ::testing::Values(CoverCase{"InsideTheCover", {540.0f, 80.0f}, true, false},
                                           CoverCase{"OutsideTheCover", {540.0f, 900.0f}, true, true},
                                           CoverCase{"UnderWayBeforeTheCover", {540.0f, 80.0f}, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(InputCover, AnUncoveredAreaTakesPressesAgain) {
  engine::Input in;
  in.Cover(&kOwner, kBottomStrip);
  EXPECT_TRUE(in.IsCovered({10.0f, 10.0f}));
  in.Uncover(&kOwner);
  EXPECT_FALSE(in.IsCovered({10.0f, 10.0f}));
  in.FeedDown({10.0f, 10.0f});
  EXPECT_TRUE(Game(in).down);
}

}  // namespace
