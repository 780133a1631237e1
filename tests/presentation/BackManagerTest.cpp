/*
 * Runs the music and sound service in a small game with the real clips and reads the results from
 * the audio system: the playing track, its time and volume, and the history of effects. A game is
 * built with its preferences in memory, then its title scene is loaded and stepped once to start
 * the service. Tests that need another sound setting write it before that start. Most play on
 * silent output, while the last audio check sends the mix through a device and measures what comes
 * out.
 */
#include "presentation/BackManager.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/audio/DiskOutput.h"
#include "platform/engine/audio/GameAssets.h"
#include "platform/engine/audio/InstallAudio.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/prefs/PrefsSystem.h"
#include "scenes/GameServices.h"
#include "support/LogCapture.h"

namespace {

using inkroll::BackManager;

// The title scene carries the music service on an object with its music source, which
// starts with the title track, as the game's scene does. The clips are the game's own,
// played on a silent audio system; frames last 0.1 s.
struct TitleGame {
  explicit TitleGame(engine::AudioOutput output) {
    // State held at class level outlives a game object, so it is cleared here and again in the
    // destructor; a test neither inherits it nor leaves it behind.
    inkroll::scenes::ResetClassWideState();
    store =
        &engine.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory())).store();
    engine::AppPaths paths;
    paths.assets = testing_support::GameAssetsDir();
    audio = &engine::InstallAudio(engine, paths, output);
    // The builder runs anew at each load of the title scene, so a second load makes a second
    // holder with its own source and service.
    engine.scenes().Register({"Main", 0, [](engine::Engine& e) {
                                auto& holder = e.CreateObject("BackManager");
                                auto& music = holder.AddComponent<engine::AudioSource>();
                                music.SetClip(engine::LoadClip(e, "Audio/Main"));
                                music.loop = true;
                                holder.AddComponent<BackManager>();
                              }});
    // The build index equals the number in the name, which the track choice by scene index relies
    // on.
    for (int i = 1; i <= 10; ++i)
      engine.scenes().Register({"Map" + std::to_string(i), i, [](engine::Engine&) {}});
  }
  ~TitleGame() { inkroll::scenes::ResetClassWideState(); }
  TitleGame(const TitleGame&) = delete;
  TitleGame& operator=(const TitleGame&) = delete;

  // The load builds the scene, and the one step lets the service start. That step also plays 0.1 s
  // of the music, which the time checks have to count.
  void StartGame() {
    runner.LoadScene("Main");
    runner.Step();
  }
  // Needs a service to exist already, as the instance is dereferenced without a check. The same
  // goes for Music(), which also needs the source to be there.
  BackManager& Service() { return *BackManager::Instance(engine); }
  engine::AudioSource& Music() { return *Service().gameObject().GetComponent<engine::AudioSource>(); }
  std::size_t EffectsPlayed() const { return audio->oneShotHistory().size(); }

  engine::Engine engine;
  engine::HeadlessRunner runner{engine, 0.1f};
  prefs::PreferenceStore* store = nullptr;
  engine::AudioSystem* audio = nullptr;
};

// The game is a base class, so a new one is built for each test, with its helpers and members at
// hand in the test body.
class BackManagerTest : public ::testing::Test, public TitleGame {
 protected:
  BackManagerTest() : TitleGame(engine::AudioOutput::Silent) {}
};

TEST_F(BackManagerTest, WithSoundOffNoEffectPlaysAndTheMusicWaitsForTheSwitch) {
  store->SetInt("Voice", 0);
  StartGame();
  EXPECT_FALSE(Service().isPlay);
  EXPECT_FALSE(Music().isPlaying());
  Service().PlaySound("Active", 1.0f);
  Service().ChangeMusic("Map1", 1.0f);  // a new track stays quiet too
  runner.Step(5);
  EXPECT_EQ(EffectsPlayed(), 0u);
  EXPECT_FALSE(Music().isPlaying());

  Service().PlayAudio();  // the player switches sound on
  EXPECT_TRUE(Music().isPlaying());
  // The track asked for while sound was off was remembered: switching on plays Map1, not the title
  // track the scene started with.
  EXPECT_EQ(Music().clipName(), "Map1");
  Service().PlaySound("Active", 1.0f);
  EXPECT_EQ(EffectsPlayed(), 1u);
}

TEST_F(BackManagerTest, WithSoundOnTheTitleTrackPlaysAndEffectsPlayAtTheirVolume) {
  StartGame();
  EXPECT_TRUE(Service().isPlay);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().clipName(), "Main");
  Service().PlaySound("upgrade", 0.5f);
  ASSERT_EQ(EffectsPlayed(), 1u);
  EXPECT_EQ(audio->oneShotHistory().back().clip, "upgrade");
  // The effect's volume belongs to that one playback; the music source must still read 1.
  EXPECT_FLOAT_EQ(audio->oneShotHistory().back().volume, 0.5f);
  EXPECT_FLOAT_EQ(Music().volume(), 1.0f) << "an effect leaves the music alone";
}

TEST_F(BackManagerTest, ChangeMusicToTheCurrentTrackNeitherRestartsItNorChangesItsVolume) {
  StartGame();
  Service().AudioVolume(0.4f);
  runner.Step(5);
  const float before = Music().time();
  // Makes sure the track is far enough along: a restart would read 0.1 after the next step and
  // could not pass for 0.1 more than this.
  ASSERT_GT(before, 0.4f);
  Service().ChangeMusic("Main", 1.0f);
  runner.Step();
  EXPECT_NEAR(Music().time(), before + 0.1f, 1e-4f);
  // Asking for the current track drops the whole request, so the volume of 1 passed with it is
  // ignored.
  EXPECT_FLOAT_EQ(Music().volume(), 0.4f);

  Service().ChangeMusic("Map2", 0.7f);
  runner.Step();
  EXPECT_EQ(Music().clipName(), "Map2");
  EXPECT_FLOAT_EQ(Music().volume(), 0.7f);
  // A different track starts at its beginning: one step after the change it has played 0.1 s.
  EXPECT_NEAR(Music().time(), 0.1f, 1e-4f);
}

TEST_F(BackManagerTest, AfterAnAdPausedTheMusicANewTrackPlaysButEffectsStaySilent) {
  StartGame();
  Service().PauseAudio();  // a rewarded ad was requested and showed nothing
  Service().ChangeMusic("Map1", 1.0f);
  EXPECT_TRUE(Music().isPlaying());
  // The flag is off here just as with sound switched off in the settings, yet the new track plays.
  // The music therefore cannot go by this flag alone, while effects do stay silent.
  EXPECT_FALSE(Service().isPlay);
  Service().PlaySound("Pass", 1.0f);
  EXPECT_EQ(EffectsPlayed(), 0u);
}

TEST_F(BackManagerTest, EachPairOfMapsPlaysItsOwnTrack) {
  StartGame();
  const char* expected[] = {"Map1", "Map1", "Map2", "Map2", "Map3", "Map3", "Map4", "Map4", "Map5", "Map5"};
  for (int index = 1; index <= 10; ++index) {
    ASSERT_TRUE(runner.LoadScene("Map" + std::to_string(index)));
    // Two maps share a track, so map 1 and 2 give Map1, and 9 and 10 give Map5. On the second map
    // of a pair the request names the track already playing, which must simply go on.
    Service().ChangeMusic(BackManager::MapTrack(engine.activeSceneBuildIndex()), 1.0f);
    EXPECT_EQ(Music().clipName(), expected[index - 1]) << "map " << index;
    EXPECT_TRUE(Music().isPlaying()) << "map " << index;
  }
}

TEST_F(BackManagerTest, TheTitleSceneLoadedAgainKeepsTheFirstServiceAndItsMusic) {
  StartGame();
  engine::Ref<BackManager> first(&Service());
  runner.Step(3);
  runner.LoadScene("Map1");
  // Set to a value the service does not use, so that the 60 read at the end can only come from the
  // second load.
  engine.time().SetTargetFrameRate(30);
  runner.LoadScene("Main");
  runner.Step();

  EXPECT_EQ(engine.FindObjectsOfType<BackManager>(), std::vector<BackManager*>{first.Get()});
  // One step in StartGame, three here and one after the loads make five frames of 0.1 s. The loads
  // themselves add no playing time, and a restarted track would read 0.1.
  EXPECT_NEAR(Music().time(), 0.5f, 1e-4f) << "the title track carried on through both loads";
  EXPECT_EQ(engine.time().targetFrameRate(), 60) << "the discarded copy set the frame rate again";
}

TEST_F(BackManagerTest, AServicePlacedWithoutASourceMakesItsOwnAndSurvivesMissingClips) {
  testing_support::LogCapture log;
  // Added straight to an object, without the title scene, so nothing has given it a source or a
  // clip.
  BackManager& service = engine.CreateObject("Music").AddComponent<BackManager>();
  EXPECT_EQ(&Service(), &service);
  EXPECT_EQ(service.gameObject().GetComponent<engine::AudioSource>(), nullptr);
  // Asked for a track before it has started: it finds (here, makes) its source at once.
  service.ChangeMusic("Main", 1.0f);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_TRUE(Music().loop);
  runner.Step();
  // Starting after the early request still leaves sound switched on.
  EXPECT_TRUE(service.isPlay);

  service.ChangeMusic("NoSuchTrack", 1.0f);
  service.PlaySound("NoSuchSound", 1.0f);
  // One error for the missing track and one for the missing effect; neither stops the service.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  // A missing track does not leave the old one playing: the source ends up with no clip and
  // silent, and the next valid request brings it back.
  EXPECT_EQ(Music().clipName(), "");
  EXPECT_FALSE(Music().isPlaying());
  service.ChangeMusic("Map1", 1.0f);
  EXPECT_TRUE(Music().isPlaying());
}

// The whole path to the speaker, through SDL's disk driver: with sound switched off the
// game's effects leave the output silent; with it on, music and effects reach it.
int PeakOfMix(int voice) {
  // Made before the game and destroyed after it. The inner block ends the game, and with it the
  // playback, before the peak is read.
  testing_support::DiskOutput output;
  {
    TitleGame game(engine::AudioOutput::Device);
    if (!game.audio->deviceOpen()) return -1;
    game.store->SetInt("Voice", voice);
    game.StartGame();
    for (const char* effect : {"Active", "Pass", "CollectMoney"}) game.Service().PlaySound(effect, 1.0f);
    if (!output.WaitForMore(0.4)) return -2;
  }
  return output.Peak();
}

TEST(BackManagerOutput, SoundOffKeepsTheOutputSilentAndSoundOnIsHeard) {
  EXPECT_EQ(PeakOfMix(0), 0);
  // The bar is 3276, a tenth of the largest signed 16-bit value, so faint noise would not count as
  // sound.
  EXPECT_GT(PeakOfMix(1), 32767 / 10);
}

TEST_F(BackManagerTest, AddRestNumCyclesUpToFiveOrJumpsToFive) {
  StartGame();
  struct Case {
    int from;
    bool isAdd;
    int to;
  };
  // Adding goes through six values, 0 to 5, and 5 wraps to 0. Without adding, the result is 5
  // whatever the number was, also when it is 5 already.
  for (const Case c :
       {Case{0, true, 1}, Case{4, true, 5}, Case{5, true, 0}, Case{2, false, 5}, Case{5, false, 5}}) {
    Service().resetNum = c.from;
    Service().AddRestNum(c.isAdd);
    EXPECT_EQ(Service().resetNum, c.to) << c.from << (c.isAdd ? " +1" : " set");
  }
}

}  // namespace
