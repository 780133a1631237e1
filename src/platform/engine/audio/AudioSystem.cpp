/*
 * Plays music and effects through SDL_mixer on two ranges of channels: 0 to 3 are lent to sources
 * until released, 4 to 19 are picked afresh for each one-shot. While deviceOpen_ is false no sound
 * is mixed, but clips still load and the bookkeeping goes on. A lost device is passed from the
 * event watch through the atomic deviceLost_ to Update, which closes the mixer on its next call.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/core/Log.h"

namespace engine {

namespace {

constexpr int kEffectGroup = 1;
constexpr int kChunkSize = 1024;  // frames per mix: about 23 ms at 44.1 kHz

// Clamps first, then rounds to the mixer's scale of 0 to 128: 0.8 gives 102.4 and so 102, while
// 1.5 is held at 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioSystem::AudioSystem(std::filesystem::path assetsDir, AudioOutput output)
    : EngineSystem(SystemPlace::kAudio), loader_(std::move(assetsDir)) {
  if (output == AudioOutput::Device) OpenDevice();
}

AudioSystem::~AudioSystem() {
  CloseDevice();
}

void AudioSystem::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    Log::Error("AUDIO", std::string("no audio driver (") + SDL_GetError() + "); running silently");
    return;
  }
  // Set before the later failure returns, so CloseDevice still gives the subsystems back when the
  // mixer never opened.
  sdlAudioStarted_ = true;
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    // The mixer is one per process; a second engine must not steal its channels.
    Log::Error("AUDIO", "the audio device is already in use by another engine; running silently");
    return;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    Log::Error("AUDIO",
               std::string("cannot open the audio device (") + Mix_GetError() + "); running silently");
    return;
  }
  Mix_AllocateChannels(kSourceChannels + kEffectChannels);
  Mix_ReserveChannels(kSourceChannels);
  // The range is inclusive: 4 + 16 - 1 = 19, so the group is channels 4 to 19 and a search in it
  // cannot return a source channel.
  Mix_GroupChannels(kSourceChannels, kSourceChannels + kEffectChannels - 1, kEffectGroup);
  Mix_MasterVolume(MixerVolume(kMasterVolume));
  deviceOpen_ = true;
  SDL_AddEventWatch(&AudioSystem::WatchEvents, this);
  Log::Info("AUDIO", std::string("playing on the \"") + SDL_GetCurrentAudioDriver() + "\" driver");
}

// Serves both the destructor and a device loss; the two flags make a repeat call harmless. The
// watch is removed before the mixer goes, and channels are halted before the clips they read are
// let go.
void AudioSystem::CloseDevice() {
  if (deviceOpen_) {
    SDL_DelEventWatch(&AudioSystem::WatchEvents, this);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    deviceOpen_ = false;
  }
  effectClips_.fill(nullptr);
  if (sdlAudioStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    sdlAudioStarted_ = false;
  }
}

// Runs on whichever thread posts the event (the audio thread when a device vanishes), so it
// only raises a flag; Update acts on it.
int AudioSystem::WatchEvents(void* self, SDL_Event* event) {
  if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0) {
    static_cast<AudioSystem*>(self)->deviceLost_.store(true);
  }
  return 0;
}

void AudioSystem::Update(Engine& /*engine*/, float /*dt*/) {
  // Reads and clears the flag in one step, so a loss raised just afterwards is kept for the next
  // Update.
  if (deviceLost_.exchange(false) && deviceOpen_) {
    Log::Error("AUDIO", "the audio device went away; running silently");
    CloseDevice();
  }
  if (!deviceOpen_) return;
  for (int i = 0; i < kEffectChannels; ++i) {
    // The mixer counts a paused channel as playing, so only a finished or halted effect drops its
    // clip.
    if (effectClips_[i] && Mix_Playing(kSourceChannels + i) == 0) effectClips_[i].reset();
  }
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view resourcePath) {
  const std::string key(resourcePath);
  if (auto it = cache_.find(key); it != cache_.end()) {
    if (auto live = it->second.lock()) {
      // A clip measured while silent has no samples; after a device loss that is still right.
      if (live->chunk() != nullptr || !deviceOpen_) return live;
    }
  }
  std::string error;
  auto clip = loader_.Load(resourcePath, deviceOpen_, error);
  if (!clip) {
    if (reported_.insert(key).second) Log::Error("AUDIO", error);
    return nullptr;
  }
  cache_[key] = clip;
  return clip;
}

void AudioSystem::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (!clip) return;
  effects_.insert(clip);
  bool audible = false;
  if (deviceOpen_ && clip->chunk() != nullptr) {
    int channel = Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    // Both searches give -1 when they find nothing, which this test rejects. Channel 6 keeps its
    // clip in slot 6 - 4 = 2.
    if (channel >= kSourceChannels) {
      // The volume is set while the channel is idle, so no buffer mixes at the old one.
      Mix_HaltChannel(channel);
      Mix_Volume(channel, MixerVolume(volume));
      if (Mix_PlayChannel(channel, clip->chunk(), 0) == channel) {
        effectClips_[channel - kSourceChannels] = clip;
        audible = true;
      }
    }
  }
  history_.push_back({clip->name(), volume, audible});
  if (history_.size() > kHistoryLength) history_.pop_front();
}

int AudioSystem::playingEffects() const {
  if (!deviceOpen_) return 0;
  int playing = 0;
  for (int i = 0; i < kEffectChannels; ++i) playing += Mix_Playing(kSourceChannels + i) != 0 ? 1 : 0;
  return playing;
}

int AudioSystem::AcquireSourceChannel() {
  if (!deviceOpen_) return -1;
  // The flags, not the mixer, decide what is free, so a source that is paused or has not started
  // yet keeps its channel.
  for (int i = 0; i < kSourceChannels; ++i) {
    if (!sourceInUse_[i]) {
      sourceInUse_[i] = true;
      return i;
    }
  }
  Log::Error("AUDIO", "every music channel is busy; this source stays silent");
  return -1;
}

void AudioSystem::ReleaseSourceChannel(int channel) {
  if (channel < 0) return;
  assert(channel < kSourceChannels && "AudioSystem: releasing a channel that is not a source channel");
  if (deviceOpen_) Mix_HaltChannel(channel);
  // Cleared even with the device gone, so a channel taken before a loss does not stay marked as
  // used.
  sourceInUse_[channel] = false;
}

// A failed acquire's -1 passes the assert and gives false, so the channel calls below accept it
// and do nothing.
bool AudioSystem::ValidChannel(int channel) const {
  assert(channel < kSourceChannels && "AudioSystem: not a source channel");
  return deviceOpen_ && channel >= 0;
}

void AudioSystem::StartChannel(int channel, const AudioClip& clip, bool loop, float volume) {
  if (!ValidChannel(channel) || clip.chunk() == nullptr) return;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MixerVolume(volume));
  // The last argument counts repeats: 0 plays once, -1 loops until halted.
  Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0);
}

void AudioSystem::PauseChannel(int channel) {
  if (ValidChannel(channel)) Mix_Pause(channel);
}

void AudioSystem::ResumeChannel(int channel) {
  if (ValidChannel(channel)) Mix_Resume(channel);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
  if (ValidChannel(channel)) Mix_Volume(channel, MixerVolume(volume));
}

void AudioSystem::Suspend() {
  if (suspended_) return;
  suspended_ = true;
  if (!deviceOpen_) return;
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    // If a source has paused channel 0 and an effect runs on 5, only 5 is listed, so Resume leaves
    // 0 paused.
    if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) {
      Mix_Pause(channel);
      suspendedChannels_.push_back(channel);
    }
  }
}

void AudioSystem::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  if (deviceOpen_) {
    for (int channel : suspendedChannels_) Mix_Resume(channel);
  }
  suspendedChannels_.clear();
}

}  // namespace engine
