/*
 * Checks an AudioSource through the playback time it reports while the engine steps in frames of
 * 0.1 s. The parameterized tests run once with silent output and once with a device, so both must
 * keep the same time. The last test uses an engine without an audio system, where the source must
 * still accept calls.
 */
#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/EnvScope.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/audio/WavFixture.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "support/TempDir.h"

namespace {

using engine::AudioOutput;
using engine::AudioSource;

// Frames of 0.1 s make the clock easy to follow; the clip "Audio/Second" lasts 1 s.
class AudioSourceTest : public ::testing::TestWithParam<AudioOutput> {
 protected:
  // The order matters: the file has to exist and the audio system has to be installed before
  // LoadClip can return the clip.
  AudioSourceTest() {
    testing_support::WavFixture::Sine(dir.path() / "Audio" / "Second.wav", 1.0f);
    engine::AppPaths paths;
    paths.assets = dir.path();
    engine::InstallAudio(engine, paths, GetParam());
    source = &engine.CreateObject("Music").AddComponent<AudioSource>();
    source->SetClip(engine::LoadClip(engine, "Audio/Second"));
  }
  // Declared ahead of the engine so that the driver is chosen before a device opens, and restored
  // only after the engine is gone, since members are destroyed in reverse order.
  testing_support::EnvScope driver{"SDL_AUDIODRIVER", "dummy"};
  testing_support::TempDir dir;
  engine::Engine engine;
  engine::HeadlessRunner runner{engine, 0.1f};
  AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, PauseHoldsThePlaceAndPlayNeverRestartsWhatIsPlaying) {
  source->Play();
  runner.Step(3);
  EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
  source->Play();  // already playing: carries on
  runner.Step(1);
  EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
  source->Pause();
  runner.Step(5);
  EXPECT_TRUE(source->isPaused());
  // Five frames have passed since the pause, yet the time still reads 0.4 s.
  EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
  source->Play();  // resumes
  runner.Step(1);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_P(AudioSourceTest, EndOfClipLoopsOrStops) {
  struct Case {
    bool loop;
    bool playingAfter;
    float timeAfter;
  };
  for (const Case c : {Case{true, true, 0.2f}, Case{false, false, 0.0f}}) {
    // The looping case leaves the source playing, and Play would carry on from there, so each case
    // first rewinds.
    source->Stop();
    source->loop = c.loop;
    source->Play();
    // Twelve frames make 1.2 s, which is 0.2 s more than the clip: a loop wraps round to 0.2 s,
    // while a single run has stopped and reads 0.
    runner.Step(12);
    EXPECT_EQ(source->isPlaying(), c.playingAfter) << "loop " << c.loop;
    EXPECT_NEAR(source->time(), c.timeAfter, 1e-3f) << "loop " << c.loop;
  }
}

TEST_P(AudioSourceTest, NewClipStopsTheOldOneAndDisablingHoldsPlayback) {
  source->Play();
  runner.Step(2);
  source->gameObject().SetActive(false);
  runner.Step(3);
  // The three frames spent inactive do not count, and playback goes on after reactivation without
  // another Play.
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
  source->gameObject().SetActive(true);
  EXPECT_TRUE(source->isPlaying());

  // Setting a clip stops playback even when it comes from the same path as the one playing.
  source->SetClip(engine::LoadClip(engine, "Audio/Second"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clipName(), "Second");
  source->SetClip(nullptr);
  source->Play();  // nothing to play
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clipName(), "");
}

INSTANTIATE_TEST_SUITE_P(SilentAndDevice, AudioSourceTest,
                         ::testing::Values(AudioOutput::Silent, AudioOutput::Device));

TEST(AudioSourceWithoutAudio, KeepsItsStateWhenTheEngineHasNoAudioSystem) {
  engine::Engine engine;
  engine::HeadlessRunner runner(engine, 0.1f);
  auto& source = engine.CreateObject("Music").AddComponent<AudioSource>();
  EXPECT_EQ(engine::LoadClip(engine, "Audio/Main"), nullptr);
  source.SetVolume(2.0f);
  // Volume is capped at 1, and this holds with no audio system behind the source.
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.Play();
  source.Pause();
  runner.Step();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
