/*
 * Feeds hand-made SDL mouse and finger events through a pointer feed and checks the button state
 * and position that reach the engine's input. The fixture keeps the feed and the input together,
 * so a press made by one call is still held at the next. Mouse events carry window units and
 * finger events fractions of the window; both must come out as drawable pixels with y counted from
 * the bottom.
 */
#include <gtest/gtest.h>

#include "platform/engine/render/SdlPointerFeed.h"

namespace {

// SDL_Event is a union, so the type decides which member is filled; a motion event drops the
// button argument.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlPointerFeedTest : public ::testing::Test {
 protected:
  // The drawable is twice the window in both directions, so window x 100 becomes pixel 200.
  SdlPointerFeedTest() { feed.SetSizes(540, 960, 1080, 1920); }  // a high-density window
  engine::SdlPointerFeed feed;
  engine::Input input;
};

TEST_F(SdlPointerFeedTest, MouseButtonGivesDrawablePixelsFromTheBottomLeft) {
  EXPECT_TRUE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), input));
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{200, 1920 - 400}));
  feed.Handle(Mouse(SDL_MOUSEMOTION, 270, 480), input);
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{540, 960}));
  input.EndFrame();
  feed.Handle(Mouse(SDL_MOUSEBUTTONUP, 270, 960), input);
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{540, 0}));
}

TEST_F(SdlPointerFeedTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
  EXPECT_FALSE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), input));
  // SDL marks mouse events it makes from touches with this id; accepting them would count one
  // touch twice.
  EXPECT_FALSE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), input));
  EXPECT_FALSE(feed.Handle(Mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID), input));
  EXPECT_FALSE(input.GetMouseButton());
}

TEST_F(SdlPointerFeedTest, TheFirstFingerIsThePointerUntilItLifts) {
  feed.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), input);
  EXPECT_TRUE(input.GetMouseButtonDown());
  // 0.25 * 1080 = 270 across; 0.25 * 1920 = 480 down, which is 1440 up.
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{270, 1440}));
  EXPECT_FALSE(feed.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), input));
  EXPECT_FALSE(feed.Handle(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f), input));
  // Finger 8 lifting must not release the button that finger 7 holds.
  EXPECT_FALSE(feed.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), input));
  EXPECT_TRUE(input.GetMouseButton());
  feed.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), input);
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{540, 960}));
  feed.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f), input);
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{540, 0}));
  // Now another finger may lead.
  EXPECT_TRUE(feed.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), input));
}

}  // namespace
