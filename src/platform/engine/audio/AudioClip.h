#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

// A sound loaded from the assets: its name (the file name without folder or extension, so
// "Audio/CollectCoin" is named "CollectCoin"), its length, and the samples converted for the
// open audio device. Without a device the clip still exists, checked and measured, but holds
// no samples: everything that plays it then plays silence.
class AudioClip {
 public:
  // Takes ownership of `chunk` (may be null when no device is open).
  AudioClip(std::string name, float lengthSeconds, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds of sound in one pass of the clip.
  float length() const { return length_; }
  // The mixer's samples, or null when the clip was loaded without a device.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_;
  float length_;
  Mix_Chunk* chunk_;
};

}  // namespace engine
