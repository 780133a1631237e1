#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace engine {

class AudioSystem;

// A component that plays one clip at a time: the music player of the game. It keeps its
// state and playback clock whether or not a device is open (or an AudioSystem installed),
// so game code behaves the same on a silent machine.
//
//   Play   starts the clip from the beginning when stopped, resumes it when paused, and
//          leaves it alone when it is already playing
//   Pause  holds the position; Play resumes from it
//   Stop   rewinds to the beginning
//
// Changing the clip stops the old one. Disabling the component holds playback and enabling
// it again resumes; destroying it stops.
class AudioSource : public Component {
 public:
  // Whether the clip starts over at its end; read when playback starts.
  bool loop = false;

  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // The current clip's name, or "" when the source holds none.
  std::string_view clipName() const;

  float volume() const { return volume_; }
  // 0 to 1, applied at once to what is playing.
  void SetVolume(float volume);

  void Play();
  void Pause();
  void Stop();

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip, counted on the frame clock (real time, not scaled time).
  float time() const { return time_; }

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class State { Stopped, Playing, Paused };
  AudioSystem* System() const;
  void ReleaseChannel();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  State state_ = State::Stopped;
  float time_ = 0.0f;
  bool playingLoop_ = false;    // the loop setting the current playback started with
  bool heldByDisable_ = false;  // paused by OnDisable, to resume in OnEnable
  int channel_ = -1;            // the mixer channel while one is held
};

}  // namespace engine
