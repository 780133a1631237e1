#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// The game's one sound service: the background music through the audio source on its own
// object, and every sound effect. It lives for the whole process (the isAlready guard); a
// copy arriving with a later scene removes itself.
//
// isPlay means both "the music is playing" and "effects may play": pausing the music
// silences effects too. Only PlayAudio and PauseAudio change it.
class BackManager : public Singleton<BackManager> {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr int kMaxResetNum = 5;
  // Music and effects are clips under this resource folder.
  static constexpr const char* kAudioFolder = "Audio/";

  static inline bool isAlready = false;
  // No music service kept yet: the state a new process starts with.
  static void ResetClassWideState() { isAlready = false; }

  bool isPlay = false;
  int resetNum = 0;

  // Takes the music source and plays or pauses it by the sound switch ("Voice").
  void InitControl();
  void PlayAudio();
  void PauseAudio();
  void AudioVolume(float num);
  // Switches the music track; the current track's name keeps it playing untouched.
  void ChangeMusic(const std::string& name, float volume);
  // One effect at `voice` (0 to 1), only while isPlay.
  void PlaySound(const std::string& sound, float voice);
  // Steps resetNum through 0..5 (wrapping), or sets it to 5.
  void AddRestNum(bool isAdd);

  // The track of the map scene at `buildIndex` (1 or more): "Map" + the smallest whole
  // number not below half the index, so maps 1 and 2 share "Map1" and 9 and 10 "Map5".
  static std::string MapTrack(int buildIndex);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The music source on this object; one is added when the scene put none beside it.
  engine::AudioSource& Source();
  bool SoundSwitchOn() const;

  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace inkroll
