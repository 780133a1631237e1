/*
 * Controls the background music source and plays one-shot sounds. Start reads the saved switch
 * through InitControl, which starts or pauses the music and sets isPlay; PlaySound obeys that
 * flag, while ChangeMusic reads the saved switch again. The music methods reach the source through
 * Source, which finds or adds it on demand, so they also work before Start has run.
 */
#include "presentation/BackManager.h"

#include <cassert>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "foundation/RetentionGuard.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/core/Engine.h"

namespace inkroll {

void BackManager::Awake() {
  RetainFirstCopy(isAlready, *this);
  // Every copy sets it, the one about to remove itself included.
  engine().time().SetTargetFrameRate(kTargetFrameRate);
}

void BackManager::Start() {
  InitControl();
}

engine::AudioSource& BackManager::Source() {
  if (!_audioSource) {
    engine::AudioSource* own = gameObject().GetComponent<engine::AudioSource>();
    if (own == nullptr) {
      // Looping is set only on a source added here; one already on the object keeps its own
      // setting.
      own = &gameObject().AddComponent<engine::AudioSource>();
      own->loop = true;
    }
    _audioSource = own;
  }
  return *_audioSource;
}

bool BackManager::SoundSwitchOn() const {
  return Read(Prefs(engine()), PrefKeys::Voice) == 1;
}

void BackManager::InitControl() {
  // Emptying the cached reference makes Source look the component up again.
  _audioSource = nullptr;
  Source();
  if (SoundSwitchOn()) {
    PlayAudio();
  } else {
    PauseAudio();
  }
}

void BackManager::PlayAudio() {
  Source().Play();
  isPlay = true;
}

void BackManager::PauseAudio() {
  Source().Pause();
  isPlay = false;
}

void BackManager::AudioVolume(float num) {
  Source().SetVolume(num);
}

void BackManager::ChangeMusic(const std::string& name, float volume) {
  engine::AudioSource& source = Source();
  // A source without a clip has the name "", so the first track always loads.
  if (source.clipName() == name) return;
  source.SetClip(engine::LoadClip(engine(), kAudioFolder + name));
  source.SetVolume(volume);
  // With the switch off the clip and volume are still set, so a later PlayAudio starts the new
  // track.
  if (SoundSwitchOn()) source.Play();
}

void BackManager::PlaySound(const std::string& sound, float voice) {
  if (!isPlay) return;
  engine::AudioSystem* audio = engine().GetSystem<engine::AudioSystem>();
  if (audio == nullptr) return;
  // Heard wherever the camera is: the game's sounds are not placed in the world.
  audio->PlayOneShot(audio->LoadClip(kAudioFolder + sound), voice);
}

std::string BackManager::MapTrack(int buildIndex) {
  assert(buildIndex >= 1 && "BackManager::MapTrack: map scenes have build index 1 or more");
  // Integer division pairs the scenes: indices 1 and 2 give Map1, 3 and 4 give Map2.
  return "Map" + std::to_string((buildIndex + 1) / 2);
}

void BackManager::AddRestNum(bool isAdd) {
  if (!isAdd) {
    resetNum = kMaxResetNum;
    return;
  }
  // Counts up to kMaxResetNum and then wraps to 0. Since a false argument sets the maximum, the
  // next true one always yields 0.
  resetNum = resetNum + 1 > kMaxResetNum ? 0 : resetNum + 1;
}

}  // namespace inkroll
