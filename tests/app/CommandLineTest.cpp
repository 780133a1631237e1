// The game's command line as a user meets it: the built executable run in a child process,
// its exit code and its output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A code of -1 means the child did not exit by itself, for instance because a signal ended it.
struct Ran {
  int code = -1;
  std::string out;
  std::string err;
};

// The executable beside the build's assets folder.
fs::path Executable() {
  // With INKROLL_ASSETS=/b/assets this gives /b/inkroll; with the variable unset it gives
  // "inkroll" in the working directory.
  const char* assets = std::getenv("INKROLL_ASSETS");
  return fs::path(assets != nullptr ? assets : "assets").parent_path() / "inkroll";
}

// A file that does not exist reads as an empty string. The signal test relies on this while it
// polls for output the child may not have created yet.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the game in a child process with its output in `dir`/out and `dir`/err.
pid_t StartGame(const std::vector<std::string>& args, const fs::path& dir) {
  const fs::path out = dir / "out";
  const fs::path err = dir / "err";
  const std::string exe = Executable().string();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // Redirected before execv, because the open descriptors 1 and 2 carry over into the new
    // program.
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
    // Set in the child alone, so the test process keeps its own environment. It points saves at
    // the temporary folder.
    setenv("INKROLL_SAVE_DIR", dir.c_str(), 1);
    execv(exe.c_str(), argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and the buffered output copied
    // from the test process, which exit would run and flush a second time.
    _exit(127);
  }
  return pid;
}

Ran RunGame(const std::vector<std::string>& args) {
  testing_support::TempDir dir;
  const fs::path out = dir.path() / "out";
  const fs::path err = dir.path() / "err";
  const pid_t pid = StartGame(args, dir.path());
  int status = 0;
  // Waits for the end of the run before reading, so the output files are complete; they must also
  // be read before dir goes out of scope.
  waitpid(pid, &status, 0);
  Ran ran;
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ran.out = Slurp(out);
  ran.err = Slurp(err);
  return ran;
}

struct Refused {
  std::vector<std::string> args;
  const char* says;  // the one line on stderr before the usage text
};

TEST(CommandLine, EveryWrongCommandLineIsRefusedWithExitTwoAndOneLine) {
  const Refused cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--frames"}, "--frames wants a value"},
      {{"--frames", "0"}, "--frames wants a whole number of at least 1"},
      {{"--frames", "12x"}, "--frames wants a whole number"},
      {{"--size", "0x5"}, "--size wants WxH"},
      {{"--size", "100000x5"}, "--size wants WxH"},
      {{"--save-dir", ""}, "--save-dir wants a value"},
      {{"--assets", ""}, "--assets wants a value"},
      {{"--language", ""}, "--language wants a value"},
      {{"--screenshot", ""}, "--screenshot wants a value"},
      {{"--level", "3"}, "--level needs --autoplay"},
      {{"--autoplay", "--player", "human"}, "--player needs --headless and --autoplay"},
      {{"--headless", "--autoplay", "--player", "robot"}, "--player wants bot or human"},
      {{"--headless", "--autoplay", "--shop"}, "--shop needs --levels"},
      {{"--autoplay", "--level", "-1"}, "--level wants a whole number of at least 1"},
      {{"--autoplay", "--shot-at", "3"}, "--shot-at needs --autoplay and --screenshot"},
      {{"--headless", "--shot-at", "3", "--screenshot", "x.png"}, "--shot-at needs --autoplay"},
      {{"--scene"}, "--scene wants a value"},
      {{"--scene", "Map3", "--autoplay"}, "--scene cannot go with --autoplay"},
      {{"--headless", "--scene", "Map11"}, "--scene Map11 is not a scene of the game (Main, Map1, Map2,"},
      {{"--headless", "--scene", "map3"}, "--scene map3 is not a scene of the game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const Ran ran = RunGame(c.args);
    EXPECT_EQ(ran.code, 2);
    EXPECT_EQ(ran.err.rfind(std::string("inkroll: ") + c.says, 0), 0u) << ran.err;
    EXPECT_NE(ran.err.find("usage: inkroll"), std::string::npos);
    EXPECT_EQ(ran.out, "");
  }
}

// The last JSON line of a shopping session, from its "ownedBalls" member on.
std::string OwnedSkins(const std::string& out) {
  // Earlier lines may hold the same member, so the search starts at the last object beginning with
  // "plays". The result runs up to the next closing brace, which is left out, and is empty if
  // there is no such member.
  const std::size_t last = out.rfind("{\"plays\"");
  const std::size_t owned = out.find("\"ownedBalls\"", last == std::string::npos ? 0 : last);
  return owned == std::string::npos ? "" : out.substr(owned, out.find('}', owned) - owned);
}

TEST(CommandLine, BallsTheBotBoughtSurviveARestartOfTheGame) {
  // Shared by both runs and alive until the test ends. RunGame makes a fresh folder for each call,
  // so without --save-dir the second run would not see the first one's save.
  testing_support::TempDir save;
  const std::string dir = save.path().string();
  const Ran first =
      RunGame({"--headless", "--autoplay", "--levels", "5", "--shop", "--seed", "5", "--save-dir", dir});
  ASSERT_EQ(first.code, 0) << first.err;
  // The first map's five wins pay for the first ball at least, which the bot then buys.
  EXPECT_EQ(OwnedSkins(first.out).rfind(R"("ownedBalls":[0,1)", 0), 0u) << first.out;
  const Ran second = RunGame({"--headless", "--autoplay", "--levels", "1", "--seed", "6", "--save-dir", dir});
  ASSERT_EQ(second.code, 0) << second.err;
  // The second run has no --shop, so a matching list has to come from the save. The check on the
  // first run already rules out two empty strings comparing equal.
  EXPECT_EQ(OwnedSkins(second.out), OwnedSkins(first.out)) << second.out;
}

TEST(CommandLine, HelpIsTheUsageOnStandardOutput) {
  const Ran ran = RunGame({"--help"});
  EXPECT_EQ(ran.code, 0);
  // Usage that was asked for goes to standard output with exit code 0; after a wrong command line
  // it goes to standard error with code 2.
  EXPECT_EQ(ran.out.rfind("usage: inkroll", 0), 0u) << ran.out;
  EXPECT_EQ(ran.err, "");
}

struct AssetFolder {
  std::vector<std::string> present;  // the asset kinds' folders that hold a file
  const char* says;                  // what the window's notice names; empty: no notice
};

TEST(CommandLine, AWindowWithoutItsAssetsSaysWhatIsMissing) {
  const AssetFolder cases[] = {
      {{},
       "APP: error: Inkroll is missing the fonts (no text can be drawn), the interface texts, the sounds and "
       "music, the pictures (sprites are drawn in code) in "},
      {{"Fonts", "L10n", "Art"}, "APP: error: Inkroll is missing the sounds and music in "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    testing_support::TempDir assets;
    for (const auto& folder : c.present) {
      fs::create_directories(assets.path() / folder);
      std::ofstream(assets.path() / folder / "file") << "x";
    }
    const Ran ran = RunGame({"--frames", "3", "--size", "90x160", "--assets", assets.path().string()});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
  }
  const Ran complete = RunGame({"--frames", "3", "--size", "90x160"});
  EXPECT_EQ(complete.code, 0) << complete.err;
  EXPECT_EQ(complete.err.find("APP: error"), std::string::npos) << complete.err;
}

// Every option --help describes is one the game takes, and --help describes each in one line.
TEST(CommandLine, HelpDescribesEveryOptionInOneLineAndEachIsAccepted) {
  const Ran help = RunGame({"--help"});
  ASSERT_EQ(help.code, 0);
  const std::map<std::string, std::string> sample = {
      {"WxH", "90x160"},      {"N", "2"},       {"S", "2"},      {"FILE", "x.png"},
      {"SETTINGS", "fill=1"}, {"NAME", "Map1"}, {"DIR", "/tmp"}, {"bot|human", "human"}};
  std::istringstream lines(help.out.substr(help.out.find("\n\n") + 2));
  std::string line;
  int options = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    words >> name >> value;
    ASSERT_EQ(name.rfind('-', 0), 0u) << "not an option's line: " << line;
    ++options;
    std::vector<std::string> args{name};
    if (sample.count(value) != 0) args.push_back(sample.at(value));
    args.push_back("--help");
    const Ran ran = RunGame(args);
    EXPECT_EQ(ran.code, 0) << line << "\n" << ran.err;
  }
  EXPECT_NE(options, 0) << help.out;
  const Ran version = RunGame({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("inkroll ", 0), 0u) << version.out;
}

TEST(CommandLine, SceneOpensThatSceneOfTheCatalogue) {
  const Ran ran = RunGame({"--headless", "--scene", "Map7", "--frames", "3", "--size", "90x160"});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.out.rfind("{\"scene\":\"Map7\",\"frames\":3,", 0), 0u) << ran.out;
}

// A session without the bot, ended by --frames, tells how far its run got: on the title
// nothing of a run, on a map the level, the outcome so far, the distance and the strokes;
// and either way the most the session was resident at once. --seed goes with such a session too, so a player
// can meet the same obstacles again.
TEST(CommandLine, ASessionEndedByItsFramesReportsTheRunsState) {
  const Ran map =
      RunGame({"--headless", "--scene", "Map1", "--frames", "3", "--seed", "7", "--size", "90x160"});
  EXPECT_EQ(map.code, 0) << map.err;
  EXPECT_NE(map.out.find(
                R"("level":1,"outcome":"waiting","furthest_distance":0.00,"track_length":50,"strokes":0,)"),
            std::string::npos)
      << map.out;
  EXPECT_NE(map.out.find(R"("peak_resident_kib":)"), std::string::npos) << map.out;
  const Ran title = RunGame({"--headless", "--frames", "3", "--size", "90x160"});
  EXPECT_EQ(title.code, 0) << title.err;
  EXPECT_EQ(title.out.find("outcome"), std::string::npos) << title.out;
}

TEST(CommandLine, APictureThatCannotBeWrittenFailsTheRun) {
  const Ran ran = RunGame({"--headless", "--autoplay", "--size", "90x160", "--screenshot",
                           "/nonexistent/shot.png", "--shot-at", "0"});
  // Code 1 marks a run that started and failed, as opposed to 2 for a refused command line.
  EXPECT_EQ(ran.code, 1);
  EXPECT_NE(ran.err.find("inkroll: the picture could not be written to /nonexistent/shot.png"),
            std::string::npos)
      << ran.err;
}

// A headless run ends on the signals a terminal or a job runner sends to stop a program.
TEST(CommandLine, AHeadlessRunEndsOnTheSignalsThatStopAProgram) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    testing_support::TempDir dir;
    // A thousand levels keep the run going long enough that it does not finish before the signal
    // arrives.
    const pid_t pid = StartGame({"--headless", "--autoplay", "--levels", "1000"}, dir.path());
    // The services log their first lines once they (and SDL's subsystems) are installed.
    for (int i = 0; i < 600 && Slurp(dir.path() / "err").empty(); ++i) usleep(50'000);
    // The poll before this lasts at most 600 × 50 ms = 30 s. The extra 0.2 s lets the game get
    // past its first log lines and into the run.
    usleep(200'000);
    kill(pid, signal);
    int status = 0;
    bool ended = false;
    // Polls for up to 200 × 50 ms = 10 s. With WNOHANG waitpid returns 0 while the child still
    // runs, so ended turns true only once its status has been collected.
    for (int i = 0; i < 200 && !ended; ++i) {
      ended = waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) usleep(50'000);
    }
    if (!ended) {
      // SIGKILL cannot be caught or ignored, so the blocking wait after it returns and no child
      // outlives the test.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "still running 10 s after the signal";
    // The signal itself must be what ended the process: a handler that exits normally, even with
    // code 0, fails here, and so does the SIGKILL fallback.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
  }
}

// Numbers out of range are refused, never wrapped into one that fits; a recording that is
// missing or a folder, and a save folder that cannot hold the save (a file, a folder under
// a file, a name too long), are bad options like any other.
TEST(CommandLine, OutOfRangeNumbersMissingRecordingsAndUnusableSaveFoldersAreRefusedWithExitTwo) {
  testing_support::TempDir dir;
  const Refused cases[] = {
      {{"--size", "4294968016x1280"}, "--size wants WxH, each side 1 to 8192"},
      {{"--size", "4294967297x1280"}, "--size wants WxH, each side 1 to 8192"},
      {{"--size", "-720x1280"}, "--size wants WxH, each side 1 to 8192"},
      {{"--size", "720x1280x"}, "--size wants WxH, each side 1 to 8192"},
      {{"--headless", "--replay", (dir.path() / "missing.replay").string()}, "--replay "},
      {{"--headless", "--replay", dir.path().string()}, "--replay "},
      {{"--headless", "--frames", "1", "--save-dir", (dir.path() / "file").string()}, "--save-dir "},
      {{"--headless", "--frames", "1", "--save-dir", (dir.path() / "file" / "sub").string()}, "--save-dir "},
      {{"--headless", "--frames", "1", "--save-dir", std::string(5000, 'd')}, "--save-dir "},
  };
  std::ofstream(dir.path() / "file") << "not a folder";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Ran ran = RunGame(c.args);
    EXPECT_EQ(ran.code, 2);
    EXPECT_EQ(ran.err.rfind(std::string("inkroll: ") + c.says, 0), 0u) << ran.err;
  }
}

}  // namespace
