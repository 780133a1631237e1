#pragma once

namespace haptics {

// One burst of vibration. Low and high stand for the two motors of a rumble device: a
// soft, dull tap drives the low one, a crisp tap the high one.
struct HapticPulse {
  float low = 0.0f;   // 0..1
  float high = 0.0f;  // 0..1
  float seconds = 0.0f;
};

// A device that can vibrate.
class HapticBackend {
 public:
  virtual ~HapticBackend() = default;
  virtual bool available() const = 0;
  virtual void Play(const HapticPulse& pulse) = 0;
  virtual void Stop() = 0;
};

}  // namespace haptics
