/*
 * Runs a clip's playback as a small state machine with its own clock, and mirrors it onto a mixer
 * channel when one is held. Update advances the clock by unscaled frame time and decides when the
 * clip ends, so the states change the same way in silence. Play acquires the channel, a pause
 * keeps it, and Stop gives it back.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"

namespace engine {

AudioSystem* AudioSource::System() const {
  if (AudioSystem* audio = engine().GetSystem<AudioSystem>()) return audio;
  engine().ReportMissing("AUDIO", "audio system", "no audio system was installed; nothing is heard");
  return nullptr;
}

std::string_view AudioSource::clipName() const {
  return clip_ ? std::string_view(clip_->name()) : "";
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Stopping first releases the channel while clip_ still holds the old samples.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* audio = System(); audio != nullptr && channel_ >= 0)
    audio->SetChannelVolume(channel_, volume_);
}

void AudioSource::Play() {
  heldByDisable_ = false;
  if (!clip_ || state_ == State::Playing) return;
  AudioSystem* audio = System();
  if (state_ == State::Paused) {
    if (audio != nullptr && channel_ >= 0) audio->ResumeChannel(channel_);
    state_ = State::Playing;
    return;
  }
  time_ = 0.0f;
  // Copied so that changing loop during playback waits for the next start from the beginning.
  playingLoop_ = loop;
  if (audio != nullptr && channel_ < 0) channel_ = audio->AcquireSourceChannel();
  if (audio != nullptr && channel_ >= 0) audio->StartChannel(channel_, *clip_, playingLoop_, volume_);
  state_ = State::Playing;
}

void AudioSource::Pause() {
  heldByDisable_ = false;
  if (state_ != State::Playing) return;
  if (AudioSystem* audio = System(); audio != nullptr && channel_ >= 0) audio->PauseChannel(channel_);
  state_ = State::Paused;
}

void AudioSource::Stop() {
  heldByDisable_ = false;
  ReleaseChannel();
  state_ = State::Stopped;
  time_ = 0.0f;
}

void AudioSource::ReleaseChannel() {
  if (channel_ < 0) return;
  if (AudioSystem* audio = System()) audio->ReleaseSourceChannel(channel_);
  channel_ = -1;
}

void AudioSource::Update() {
  if (state_ != State::Playing || !clip_) return;
  time_ += engine().time().unscaledDeltaTime();
  const float length = clip_->length();
  if (time_ < length) return;
  if (playingLoop_ && length > 0.0f) {
    // The overshoot is kept: 2.5 s in a 2 s clip goes on from 0.5 s. A looping clip of zero length
    // stops instead, as fmod by zero gives no usable time.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

void AudioSource::OnEnable() {
  if (heldByDisable_) Play();
}

void AudioSource::OnDisable() {
  if (state_ != State::Playing) return;
  Pause();
  // Set after Pause, which clears the flag. An explicit Play, Pause or Stop while disabled clears
  // it too, so OnEnable then leaves playback alone.
  heldByDisable_ = true;
}

void AudioSource::OnDestroy() {
  ReleaseChannel();
}

}  // namespace engine
