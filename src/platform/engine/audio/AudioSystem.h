#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/ClipLoader.h"
#include "platform/engine/core/EngineSystem.h"

union SDL_Event;

namespace engine {

// Whether the audio system tries to open the sound card or stays silent from the start
// (headless runs, soak tests).
enum class AudioOutput { Device, Silent };

// One effect handed to PlayOneShot, kept in a short history for debugging and tests.
struct OneShotRecord {
  std::string clip;
  float volume = 0.0f;
  bool audible = false;  // mixed on the device (false while running silently)
};

// Sound on SDL2_mixer. Owns the device, the clip cache and the mixer's channels: a few
// reserved channels for AudioSource components (music) and a pool for one-shot effects.
//
// Without a device (none found, AudioOutput::Silent, or the device went away while
// playing) it runs silently: every call is still accepted, clips still load by name and
// sources still keep their state and playback clock, but nothing is mixed.
class AudioSystem : public EngineSystem {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kSourceChannels = 4;   // AudioSources playing at once
  static constexpr int kEffectChannels = 16;  // one-shots at once; the oldest gives way
  static constexpr std::size_t kHistoryLength = 64;
  // Everything is mixed a little below full scale, so music and a few effects together do
  // not clip.
  static constexpr float kMasterVolume = 0.8f;

  AudioSystem(std::filesystem::path assetsDir, AudioOutput output);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool deviceOpen() const { return deviceOpen_; }

  // The clip at a resource path ("Audio/Pass"), shared while anyone holds it. A missing or
  // unreadable clip returns null and logs one line (once per path).
  std::shared_ptr<const AudioClip> LoadClip(std::string_view resourcePath);

  // Plays a clip once at `volume` (0 to 1) on an effect channel, independent of every
  // AudioSource. A null clip does nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume);
  // The most recent one-shots, oldest first.
  const std::deque<OneShotRecord>& oneShotHistory() const { return history_; }
  // Effect channels mixing right now.
  int playingEffects() const;

  void Update(Engine& engine, float dt) override;

  // Silences the whole mix while the game is away (its window minimised, hidden or
  // unfocused) and brings back exactly what was playing: a channel the game had paused
  // itself stays paused. Both are idempotent.
  void Suspend();
  void Resume();
  bool suspended() const { return suspended_; }

  // --- for AudioSource ---
  // A reserved channel, or -1 when none is free or no device is open.
  int AcquireSourceChannel();
  void ReleaseSourceChannel(int channel);
  void StartChannel(int channel, const AudioClip& clip, bool loop, float volume);
  void PauseChannel(int channel);
  void ResumeChannel(int channel);
  void SetChannelVolume(int channel, float volume);

 private:
  static int WatchEvents(void* self, SDL_Event* event);
  void OpenDevice();
  void CloseDevice();
  bool ValidChannel(int channel) const;

  ClipLoader loader_;
  bool sdlAudioStarted_ = false;
  bool deviceOpen_ = false;
  std::atomic<bool> deviceLost_{false};
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> cache_;
  std::unordered_set<std::string> reported_;  // paths whose failure was already logged
  std::array<bool, kSourceChannels> sourceInUse_{};
  // Keeps each effect's clip alive while its channel may still be mixing it.
  std::array<std::shared_ptr<const AudioClip>, kEffectChannels> effectClips_{};
  // Every clip ever played as a one-shot stays loaded: effects are small and recur (a coin
  // per pickup), and reading the file again each time would cost a frame.
  std::unordered_set<std::shared_ptr<const AudioClip>> effects_;
  std::deque<OneShotRecord> history_;
  bool suspended_ = false;
  std::vector<int> suspendedChannels_;  // the channels Suspend paused
};

}  // namespace engine
