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

// A landscape window of 1280 x 720 points at double density shows the picture in its
// letterbox, 1080 x 1440 pixels between bars 740 pixels wide: a press is read in the
// picture's pixels, and one that starts on a bar is not fed.
class LetterboxedPointer : public ::testing::Test {
 protected:
  LetterboxedPointer() {
    feed.SetSizes(1280, 720, 2560, 1440);
    feed.SetPicture(engine::Letterbox::For(2560, 1440), 1080, 1440);
  }
  engine::SdlPointerFeed feed;
  engine::Input input;
};

TEST_F(LetterboxedPointer, APressOnThePictureLandsOnItsPixels) {
  // The picture's top left corner is at 370 points (740 pixels) from the window's left.
  EXPECT_TRUE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 370 + 270, 180), input));
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{540, 1440 - 360}));
  feed.Handle(Mouse(SDL_MOUSEBUTTONUP, 370, 720), input);
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{0, 0}));
}

TEST_F(LetterboxedPointer, APressOnABarIsNotFed) {
  for (const int x : {10, 369, 910, 1270}) {
    EXPECT_FALSE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, x, 300), input)) << x;
    EXPECT_FALSE(input.GetMouseButton()) << x;
    feed.Handle(Mouse(SDL_MOUSEBUTTONUP, x, 300), input);
  }
  EXPECT_FALSE(feed.Handle(Finger(SDL_FINGERDOWN, 1, 0.05f, 0.5f), input));
  EXPECT_TRUE(feed.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), input));
  EXPECT_EQ(input.mousePosition(), (engine::Vec2{540, 720}));
}

// The picture's place for windows of every shape: whole on a phone's or a tablet's portrait
// shape, a tablet's shape between bars when wider, a tall phone's between bars when taller.
struct BoxCase {
  int width, height;
  engine::Letterbox expected;
};

class LetterboxShapes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxShapes, CentreThePictureAtAShapeTheGameIsMadeFor) {
  EXPECT_EQ(engine::Letterbox::For(GetParam().width, GetParam().height), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxShapes,
                         ::testing::Values(BoxCase{1080, 1920, {0, 0, 1080, 1920}},   // phone
                                           BoxCase{1080, 2340, {0, 0, 1080, 2340}},   // tall phone
                                           BoxCase{1536, 2048, {0, 0, 1536, 2048}},   // tablet, 3:4
                                           BoxCase{1280, 720, {370, 0, 540, 720}},    // landscape
                                           BoxCase{1000, 1000, {125, 0, 750, 1000}},  // square
                                           BoxCase{600, 2000, {0, 300, 600, 1400}},   // taller than 9:21
                                           BoxCase{0, 0, {0, 0, 1, 1}}));             // minimised
