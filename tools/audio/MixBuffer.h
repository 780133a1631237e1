#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// A stereo float buffer that voices add into. A looping buffer wraps what is written past
// its end back onto its start: a note's tail that would ring into the next pass of a loop
// lands exactly where that pass begins, so the file loops without a seam.
class MixBuffer {
 public:
  static constexpr int kSampleRate = 44100;

  MixBuffer(std::size_t frames, bool looping)
      : left_(frames, 0.0f), right_(frames, 0.0f), looping_(looping) {}

  std::size_t frames() const { return left_.size(); }
  bool looping() const { return looping_; }

  // Adds a sample pair at a frame; frames past the end wrap (looping) or are dropped.
  void Add(std::size_t frame, float left, float right) {
    if (frame >= left_.size()) {
      if (!looping_) return;
      frame %= left_.size();
    }
    left_[frame] += left;
    right_[frame] += right;
  }
  // Adds a mono sample at `pan` (-1 left to 1 right) with equal power.
  void AddPanned(std::size_t frame, float value, float pan);

  std::vector<float>& left() { return left_; }
  std::vector<float>& right() { return right_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

  static std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  bool looping_;
};

}  // namespace synth
