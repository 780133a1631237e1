#include "platform/engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/DiskOutput.h"
#include "platform/engine/audio/EnvScope.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/audio/WavFixture.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::AudioOutput;
using engine::AudioSystem;
using testing_support::EnvScope;
using testing_support::LogCapture;
using testing_support::WavFixture;

// An engine with an audio system over a folder holding "Audio/Tone" (0.3 s at half level).
struct AudioFixture {
  explicit AudioFixture(AudioOutput output) {
    WavFixture::Sine(dir.path() / "Audio" / "Tone.wav", 0.3f);
    engine::AppPaths paths;
    paths.assets = dir.path();
    audio = &engine::InstallAudio(engine, paths, output);
  }
  // Comes before the engine so that the folder outlives it: members are destroyed in reverse
  // order.
  testing_support::TempDir dir;
  engine::Engine engine;
  engine::HeadlessRunner runner{engine};
  AudioSystem* audio = nullptr;
};

TEST(AudioSystem, SilentSystemAcceptsEverythingAndReportsAMissingClipOnce) {
  LogCapture log;
  AudioFixture f(AudioOutput::Silent);
  EXPECT_FALSE(f.audio->deviceOpen());

  const auto tone = f.audio->LoadClip("Audio/Tone");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone, f.audio->LoadClip("Audio/Tone")) << "a held clip is shared, not loaded again";
  EXPECT_NEAR(tone->length(), 0.3f, 1e-3f);

  EXPECT_EQ(f.audio->LoadClip("Audio/Missing"), nullptr);
  EXPECT_EQ(f.audio->LoadClip("Audio/Missing"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("AUDIO: missing clip \"Audio/Missing\""));

  f.audio->PlayOneShot(tone, 0.6f);
  // A null clip is ignored and leaves no record, which is why the history holds one entry after
  // two calls.
  f.audio->PlayOneShot(nullptr, 1.0f);
  ASSERT_EQ(f.audio->oneShotHistory().size(), 1u);
  EXPECT_EQ(f.audio->oneShotHistory().back().clip, "Tone");
  EXPECT_FLOAT_EQ(f.audio->oneShotHistory().back().volume, 0.6f);
  // The history records what was asked for even when nothing could be heard, so silent runs can
  // still be checked.
  EXPECT_FALSE(f.audio->oneShotHistory().back().audible);
  EXPECT_EQ(f.audio->playingEffects(), 0);
}

TEST(AudioSystem, DeviceMixesEffectsAndGivesWayToTheOldestWhenAllChannelsAreBusy) {
  // The dummy driver plays to nowhere, so a device opens even on a machine without sound hardware.
  EnvScope driver("SDL_AUDIODRIVER", "dummy");
  AudioFixture f(AudioOutput::Device);
  ASSERT_TRUE(f.audio->deviceOpen());
  // Long enough that none ends on its own while the test runs, however slow the machine.
  WavFixture::Sine(f.dir.path() / "Audio" / "Long.wav", 10.0f);
  const auto tone = f.audio->LoadClip("Audio/Long");
  ASSERT_NE(tone, nullptr);
  ASSERT_NE(tone->chunk(), nullptr);

  // Starts four sounds more than there are channels. The number playing stays at the limit while
  // each record says audible, so the later ones must have taken channels from sounds already
  // running.
  for (int i = 0; i < AudioSystem::kEffectChannels + 4; ++i) f.audio->PlayOneShot(tone, 0.1f);
  EXPECT_EQ(f.audio->playingEffects(), AudioSystem::kEffectChannels);
  EXPECT_TRUE(std::all_of(f.audio->oneShotHistory().begin(), f.audio->oneShotHistory().end(),
                          [](const engine::OneShotRecord& r) { return r.audible; }));
}

TEST(AudioSystem, ALostDeviceIsReportedOnceAndTheGameCarriesOnSilently) {
  EnvScope driver("SDL_AUDIODRIVER", "dummy");
  AudioFixture f(AudioOutput::Device);
  ASSERT_TRUE(f.audio->deviceOpen());
  auto& music = f.engine.CreateObject("Music").AddComponent<engine::AudioSource>();
  music.SetClip(f.audio->LoadClip("Audio/Tone"));
  music.loop = true;
  music.Play();

  LogCapture log;
  // The loss is posted from a thread of its own, as SDL's audio thread posts it, while the
  // frames run on (under ThreadSanitizer a flag the two share without care is a race).
  std::thread audioThread([] {
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.iscapture = 0;
    SDL_PushEvent(&removed);
  });
  for (int frame = 0; frame < 600 && f.audio->deviceOpen(); ++frame) f.runner.Step();
  audioThread.join();
  f.runner.Step();

  EXPECT_FALSE(f.audio->deviceOpen());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("AUDIO: the audio device went away"));
  music.Pause();
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  f.audio->PlayOneShot(f.audio->LoadClip("Audio/Tone"), 1.0f);
  EXPECT_FALSE(f.audio->oneShotHistory().back().audible);
}

// The disk driver writes the mix to a file: proof that a sound reached the output, at the
// volume it was played with.
TEST(AudioSystem, OneShotReallyReachesTheOutputAtItsVolume) {
  for (const float volume : {1.0f, 0.25f}) {
    // Built before the fixture so that it is in place when the device opens, and still there to be
    // read once the inner scope has shut the audio down.
    testing_support::DiskOutput output;
    {
      AudioFixture f(AudioOutput::Device);
      ASSERT_TRUE(f.audio->deviceOpen());
      f.audio->PlayOneShot(f.audio->LoadClip("Audio/Tone"), volume);
      // Waits while the device is still open, since closing it ends the mixing and the tone might
      // not have reached the file.
      ASSERT_TRUE(output.WaitForMore(0.6)) << "the output stalled";
    }
    // The tone's level, times the volume, times the mixer's master level.
    const float expected = 0.5f * 32767.0f * volume * AudioSystem::kMasterVolume;
    // Before the master level, volume 1 gives a peak of about 16384 and volume 0.25 about 4096.
    // The 10% margin absorbs small mixing differences but is far too narrow to confuse the two.
    EXPECT_NEAR(output.Peak(), expected, expected * 0.1f) << "volume " << volume;
  }
}

}  // namespace

namespace {

TEST(AudioSystem, ASuspendedMixBringsBackWhatPlayedAndLeavesWhatTheGamePausedPaused) {
  EnvScope driver("SDL_AUDIODRIVER", "dummy");
  AudioFixture f(AudioOutput::Device);
  ASSERT_TRUE(f.audio->deviceOpen());
  auto source = [&f](const char* name) -> engine::AudioSource& {
    auto& s = f.engine.CreateObject(name).AddComponent<engine::AudioSource>();
    s.SetClip(f.audio->LoadClip("Audio/Tone"));
    s.loop = true;
    s.Play();
    return s;
  };
  source("Playing");
  engine::AudioSource& paused = source("PausedByTheGame");
  f.runner.Step();
  // SDL_mixer marks a paused channel with the tick count of the pause, which reads as not
  // paused in the first millisecond after SDL starts.
  SDL_Delay(2);
  paused.Pause();
  ASSERT_EQ(Mix_Playing(-1), 2);
  ASSERT_EQ(Mix_Paused(-1), 1);

  f.audio->Suspend();
  f.audio->Suspend();
  EXPECT_TRUE(f.audio->suspended());
  EXPECT_EQ(Mix_Paused(-1), 2);

  f.audio->Resume();
  f.audio->Resume();
  EXPECT_FALSE(f.audio->suspended());
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace
