#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <unordered_map>
#include <vector>

#include "autoplay/RouteChooser.h"
#include "autoplay/TrackIndex.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/render/Camera.h"

namespace inkroll::autoplay {

// What a person's hand and eyes can do, as HumanPlayer keeps to it.
struct HumanLimits {
  float reactionSeconds = 0.25f;          // a decision rests on what was drawn this long ago
  float fingerScreensPerSecond = 1.5f;    // top finger speed, in screen heights a second
  float fingerEaseSeconds = 0.08f;        // the finger closes on where it aims smoothly
  float minStrokeSeconds = 0.4f;          // a stroke lasts at least this long
  float minSecondsBetweenStrokes = 0.5f;  // at most two strokes a second
  float jitterScreens = 0.01f;            // hand jitter: the aim is off by up to this, in screen heights
  float jitterSeconds = 0.5f;             // how often the aim is off afresh
};

// A player program that plays as a person does: it decides only from what the screen shows
// (the ball, its line, the obstacles in view, and the tips at the right edge, which give an
// obstacle's height and, from their size, roughly its distance), a quarter of a second after
// it was drawn, and moves one finger through the real pointer along smooth paths at a
// person's speed, with a person's unsteady hand. Where the bot re-aims every frame, this
// player draws one long stroke: down behind the ball, across under it, then held a little
// ahead of it, the finger raised and lowered to climb over and drop under what it sees.
class HumanPlayer {
 public:
  HumanPlayer(engine::Engine& engine, std::uint32_t seed, HumanLimits limits = {});

  // Decides this frame's pointer input.
  void BeforeFrame();

  int strokes() const { return strokes_; }
  bool started() const { return started_; }

 private:
  // What the screen showed at one moment.
  struct Percept {
    float time = 0.0f;
    engine::Vec2 ball;
    engine::Vec2 velocity;
    std::vector<TrackThing> things;  // obstacles in view, and bands where tips announce them
  };
  Percept Look();
  // The tipped obstacles not yet in view, as bands of hazards at their heights over the
  // stretch their tip's size says they lie in.
  void AddTipBands(Percept& percept, float viewRight, float visibleTop);
  // The world height of the top of what the screen shows of the world: the top bar covers
  // the view above the drawing area.
  float VisibleTop(const engine::Camera& camera) const;
  void Plan(const Percept& seen);
  // Moves the finger toward `target` (screen pixels) for this frame and feeds the pointer.
  void MoveFinger(engine::Vec2 target, float dt);
  bool FingerFor(engine::Vec2 linePoint, engine::Vec2& screen, bool& reachable) const;

  engine::Engine& engine_;
  HumanLimits limits_;
  std::mt19937 random_;
  RouteChooser route_;
  TrackIndex track_;
  std::deque<Percept> seen_;  // newest last
  // Per tipped obstacle: its tip's last scale, and whether the tip has been growing.
  struct TipMemory {
    float scale = 0.0f;
    bool growing = false;
  };
  std::unordered_map<const void*, TipMemory> tips_;

  bool started_ = false;
  bool promptTouch_ = false;
  bool held_ = false;
  bool fingerKnown_ = false;
  engine::Vec2 finger_{};
  engine::Vec2 drift_{};         // where the hand's aim is off to now
  float aimAge_ = 1.0e9f;        // seconds since the aim was last off afresh
  engine::Vec2 jitter_{};        // the same, eased: what the finger is off by now
  float strokeStart_ = -1.0f;    // time the current (or last) stroke began
  float unreachableFor_ = 0.0f;  // seconds the road asked for lay beyond the drawing area
  float stalledFor_ = 0.0f;      // seconds the ball was seen (reaction time ago) crawling
  int strokes_ = 0;
  std::vector<float> profile_;
  float planX_ = 0.0f;
  float planSlope_ = 0.0f;
  float planTime_ = -1.0f;
  float headX_ = 0.0f;  // the point of the road the finger aims at now
  float headY_ = 0.0f;
  std::deque<engine::Vec2> road_;  // the intended road's last unit
  float climb_ = 0.32f;            // the steepest climb the ball is carried up
  float seenShift_ = 0.0f;         // the world's shift (engine::Engine::worldShift) positions are in
};

}  // namespace inkroll::autoplay
