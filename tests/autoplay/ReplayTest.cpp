// Recording a run and playing it again: the same frames, the same end, the same result
// line; a recording that no longer matches the game names the first frame that differs.
#include "autoplay/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "autoplay/AutoplayRun.h"
#include "autoplay/LevelLoop.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using inkroll::autoplay::AutoplayOptions;
using inkroll::autoplay::PlayLevel;
using inkroll::autoplay::PlayLevels;
using inkroll::autoplay::Replay;

AutoplayOptions Options() {
  AutoplayOptions o;
  o.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  return o;
}

// Level 2, seed 4, for the first four seconds: the start, a few strokes, coins on the way.
Replay RecordShortRun() {
  Replay recording;
  auto o = Options();
  o.level = 2;
  o.seed = 4;
  o.maxSeconds = 4.0f;
  // PlayLevel fills the recording through this pointer, so the object has to outlive the call. The
  // returned result is dropped because the recording carries its own result line.
  o.record = &recording;
  PlayLevel(o);
  return recording;
}

TEST(Replay, PlayingARecordingEndsInTheSameStateWithTheSameResult) {
  const Replay recording = RecordShortRun();
  ASSERT_FALSE(recording.events.empty());
  // At least 200 states from at most four seconds of play means 50 or more a second, so a
  // recording that kept only a few checkpoints would fail here.
  ASSERT_GE(recording.states.size(), 200u);
  EXPECT_EQ(recording.level, 2);
  EXPECT_EQ(recording.seed, 4u);

  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(recording.Write(dir.path() / "run.replay", error)) << error;
  const auto read = Replay::Read(dir.path() / "run.replay", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->events.size(), recording.events.size());
  EXPECT_EQ(read->result, recording.result);

  // Level 2, seed 4 and the four-second limit are not repeated here: the replay read from the file
  // has to supply them, or the result lines below would differ.
  auto o = Options();
  o.replay = &*read;
  const auto replayed = PlayLevel(o);
  EXPECT_EQ(replayed.replayMismatch, "");
  // Wall time changes from one run to the next, so the comparison uses the form of the result
  // without it.
  EXPECT_EQ(replayed.ToJsonWithoutWallTime(), recording.result);
  // Frames are numbered from 0, so a last state at frame 239 means that 240 frames were played.
  EXPECT_EQ(replayed.frames, recording.states.back().frame + 1);
}

TEST(Replay, ARecordingThatNoLongerMatchesNamesTheFirstFrameThatDiffers) {
  Replay recording = RecordShortRun();
  // Move one pointer event after the run has started: the line drawn there differs.
  std::size_t changed = recording.events.size() / 2;
  // Only this copy in memory is changed; the recorded states still describe the original line,
  // which is what the replay is compared with.
  recording.events[changed].y += 150.0f;
  auto o = Options();
  o.replay = &recording;
  const auto replayed = PlayLevel(o);
  const std::string frame = "frame " + std::to_string(recording.events[changed].frame);
  // An ASSERT, because substr(6) below would throw on an empty text.
  ASSERT_NE(replayed.replayMismatch, "");
  EXPECT_EQ(replayed.replayMismatch.rfind("frame ", 0), 0u) << replayed.replayMismatch;
  // substr(6) skips the six characters of "frame " and stoull reads the digits that follow. The
  // moved pointer may take some frames to show in the game's state, so the mismatch may be named
  // later than the changed event, but not before it.
  EXPECT_GE(std::stoull(replayed.replayMismatch.substr(6)), recording.events[changed].frame)
      << replayed.replayMismatch;
}

TEST(Replay, TheSaveItBeganWithIsKeptAndRestored) {
  testing_support::TempDir save;
  Replay recording;
  {
    auto o = Options();
    o.saveDir = save.path();
    // Half a second is enough, since the test looks at the save the run began with and not at its
    // play.
    o.maxSeconds = 0.5f;
    o.record = &recording;
    // The save of a player: coins, a date with a slash, a text with spaces and a newline.
    auto store = prefs::PreferenceStore::Open(save.path());
    store->SetInt("TotalCoin", 450);
    store->SetFloat("GiftProgress", 0.1f);
    store->SetString("LastTime", "03/04/2025");
    store->SetString("Note", "two words\nand 100%");
    // The store is let go before PlayLevel uses the same folder, so the two do not hold it at
    // once.
    store.reset();
    PlayLevel(o);
  }
  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(recording.Write(dir.path() / "run.replay", error)) << error;
  const auto read = Replay::Read(dir.path() / "run.replay", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->save, recording.save);
  // Stays false if the note is absent, so a lost key fails the test instead of passing through the
  // loop unnoticed.
  bool sawNote = false;
  for (const auto& [key, value] : read->save) {
    if (key == "Note") sawNote = std::get<std::string>(value) == "two words\nand 100%";
    if (key == "GiftProgress") {
      // Compared exactly, not with EXPECT_FLOAT_EQ: the text form in the file has to give back the
      // very same float. std::get also throws if the value came back as another type.
      EXPECT_EQ(std::get<float>(value), 0.1f);
    }
  }
  EXPECT_TRUE(sawNote);
}

TEST(Replay, TheAdSettingsAndTheWatchingOfAdsAreKeptAndPlayedAgain) {
  const auto ads = adsdk::AdNetworkSettings::Parse("fill=0.75,latency=0.25,fail=load:2,length=2.5,seed=7");
  ASSERT_TRUE(ads);
  Replay recording;
  auto o = Options();
  o.maxSeconds = 3.0f;
  o.ads = *ads;
  o.watchAds = true;
  o.record = &recording;
  PlayLevel(o);
  // No ad is watched within the three seconds, so what follows tests that the settings are kept,
  // not the playing of an ad.
  ASSERT_NE(recording.result.find("\"ads_watched\":0"), std::string::npos) << recording.result;

  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(recording.Write(dir.path() / "run.replay", error)) << error;
  const auto read = Replay::Read(dir.path() / "run.replay", error);
  ASSERT_TRUE(read) << error;
  EXPECT_TRUE(read->ads == *ads) << read->ads.ToText();
  // The text parsed above has no wait; ToText writes that setting out too, here as wait=1.
  EXPECT_EQ(read->ads.ToText(), "fill=0.75,latency=0.25,fail=load:2,length=2.5,seed=7,wait=1");
  EXPECT_TRUE(read->watchAds);
  // Neither ads nor watchAds is set here, so the replay can take them only from the file.
  auto again = Options();
  again.replay = &*read;
  EXPECT_EQ(PlayLevel(again).replayMismatch, "");
}

TEST(Replay, AFileThatIsNotARecordingIsRefusedWithItsLine) {
  struct Bad {
    const char* text;
    const char* says;
  };
  const Bad cases[] = {
      {"", "is not a replay"},
      {"a saved game\n", "is not a replay"},
      {"inkroll-replay 1\nlevel 0\n", ":2: a level of at least 1"},
      {"inkroll-replay 1\nlevel 3\nevent 5 tap 1 2\n", ":3: down, move or up"},
      {"inkroll-replay 1\nevent 5 down 1 2\nevent 4 up 1 2\n", ":3: events in frame order"},
      {"inkroll-replay 1\npref Level int 3x\n", ":2: an int"},
      {"inkroll-replay 1\npref Note text %4\n", ":2: a percent-encoded text"},
      {"inkroll-replay 1\nscreen 0 10\n", ":2: a screen size"},
      {"inkroll-replay 1\nwhatever\n", ":2: unknown record"},
      {"inkroll-replay 1\nads fill=2\n", ":2: ad settings: fill=2: fill is 0 to 1"},
  };
  testing_support::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Read opens the file; trunc drops the text of the case before.
    std::ofstream(dir.path() / "bad.replay", std::ios::binary | std::ios::trunc) << c.text;
    std::string error;
    EXPECT_FALSE(Replay::Read(dir.path() / "bad.replay", error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(Replay::Read(dir.path() / "missing.replay", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// One play of the whole loop by a player with 1000 coins who shops at the title before the
// run.
Replay RecordShoppingSession() {
  testing_support::TempDir save;
  prefs::PreferenceStore::Open(save.path())->SetInt("TotalCoin", 1000);
  inkroll::autoplay::LevelLoopOptions o;
  o.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  o.saveDir = save.path();
  o.shop = true;
  Replay recording;
  o.record = &recording;
  PlayLevels(o, nullptr);
  return recording;
}

TEST(Replay, AShoppingSessionOfTheWholeLoopIsKeptAsOneAndPlaysAgainExactly) {
  const Replay recording = RecordShoppingSession();
  ASSERT_NE(recording.result.find(R"("ownedBalls":[0,1,2,3])"), std::string::npos) << recording.result;
  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(recording.Write(dir.path() / "loop.replay", error)) << error;
  const auto read = Replay::Read(dir.path() / "loop.replay", error);
  ASSERT_TRUE(read) << error;
  EXPECT_TRUE(read->shop);
  EXPECT_EQ(read->levels, 1);
  inkroll::autoplay::LevelLoopOptions o;
  o.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  o.replay = &*read;
  const auto summary = PlayLevels(o, nullptr);
  EXPECT_EQ(summary.replayMismatch, "");
  EXPECT_EQ(summary.ToJson(), recording.result);
}

// A whole-loop replay watched in a window: every frame is drawn at the recording's size
// before it is shown, and closing the window ends the session there.
TEST(Replay, AWholeLoopReplayForAWindowDrawsEveryFrameAndStopsWhenItCloses) {
  const Replay recording = RecordShoppingSession();
  inkroll::autoplay::LevelLoopOptions o;
  o.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  o.replay = &recording;
  o.render = true;
  int shown = 0;
  std::uint64_t undrawn = 0;
  o.afterFrame = [&](engine::Engine& engine) {
    auto* render = engine.GetSystem<engine::RenderSystem>();
    const engine::Image image = render != nullptr ? render->ReadFrame() : engine::Image{};
    shown += 1;
    if (render == nullptr || render->framesDrawn() != static_cast<std::uint64_t>(shown) ||
        image.width != 1080 || image.height != 1920)
      undrawn += 1;
    return shown < 120;
  };
  const auto summary = PlayLevels(o, nullptr);
  EXPECT_EQ(shown, 120);
  EXPECT_EQ(undrawn, 0u);
  EXPECT_EQ(summary.plays, 0);
}

// A player's save at level 30 with 450 coins: the bot on one level and a replay pointed at
// it (--save-dir) play on copies, and the save holds exactly what it held; the replay plays
// as recorded, from its own save.
TEST(Replay, NeitherAReplayNorTheBotOnOneLevelWritesTheSaveTheyArePointedAt) {
  testing_support::TempDir save;
  {
    auto store = prefs::PreferenceStore::Open(save.path());
    store->SetInt("Level", 30);
    store->SetInt("TotalCoin", 450);
  }
  const auto saved = prefs::PreferenceStore::ReadCopy(save.path())->values();
  const Replay recording = RecordShortRun();

  auto bot = Options();
  bot.level = 2;
  bot.maxSeconds = 4.0f;
  bot.saveDir = save.path();
  EXPECT_EQ(PlayLevel(bot).level, 2);
  EXPECT_EQ(prefs::PreferenceStore::ReadCopy(save.path())->values(), saved);

  auto replay = Options();
  replay.replay = &recording;
  replay.saveDir = save.path();
  EXPECT_EQ(PlayLevel(replay).replayMismatch, "");
  auto after = prefs::PreferenceStore::Open(save.path());
  EXPECT_EQ(after->values(), saved);
  EXPECT_EQ(after->GetInt("Level"), 30);
}

// Every number of a recording is read whole and within its range: a clock past the year 2200
// (whose nanoseconds would overflow), a negative seed or frame, a position that is not a
// finite number on the screen are refused with their line, never wrapped.
TEST(Replay, NumbersOutOfRangeAreRefusedWithTheirLine) {
  const char* cases[] = {
      "clock -99999999999999",  "clock 99999999999999", "seed -1",
      "screen 4294968016 1280", "level 4294967297",     "event -5 down 1 1",
      "event 5 down inf 1",     "state -1 x",
  };
  testing_support::TempDir dir;
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    {
      std::ofstream out(dir.path() / "bad.replay");
      out << "inkroll-replay 1\n" << line << "\n";
    }
    std::string error;
    EXPECT_FALSE(Replay::Read(dir.path() / "bad.replay", error));
    EXPECT_NE(error.find("bad.replay:2: "), std::string::npos) << error;
  }
}

}  // namespace
