/*
 * Checks the file that keeps a store's pending changes next to its save. The file has a fixed size
 * and is divided into slots, each with a mark, a sequence number, a length, a check and the
 * changes themselves. Most tests prepare the file, write records and read back the newest sound
 * one, or hand raw bytes to Parse to see them refused. The last two open a whole PreferenceStore
 * over a link or a damaged file and check that the saved values still come through.
 */
#include "platform/prefs/PendingChanges.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "SaveFiles.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;
using prefs_test::ReadBytes;
using prefs_test::StoreFile;
using prefs_test::WriteBytes;
using testing_support::LogCapture;
using testing_support::TempDir;

// The tests pass a hundred coins for each step of the sequence, so a value read back also tells
// which record it came from.
PendingChanges::Record Coins(std::uint32_t sequence, int coins) {
  return {sequence, {{"TotalCoin", PrefValue(coins)}}};
}

// A function that returns a value cannot use ASSERT, so a failure is recorded here and the null
// pointer goes back to the caller.
std::unique_ptr<PendingChanges> Prepared(const TempDir& dir) {
  std::string error;
  auto file = PendingChanges::Prepare(StoreFile(dir), error);
  EXPECT_NE(file, nullptr) << error;
  return file;
}

TEST(PendingChanges, EveryKindOfChangeReadsBackAsWritten) {
  TempDir dir;
  auto file = Prepared(dir);
  // An empty string and a change without a value stand side by side because the two must stay
  // distinct after reading.
  const PendingChanges::Record record{7,
                                      {{"Level", PrefValue(-12)},
                                       {"GiftProgress", PrefValue(0.75f)},
                                       {"Nan", PrefValue(std::numeric_limits<float>::quiet_NaN())},
                                       {"BallArray", PrefValue(std::string("2|1|0|0"))},
                                       {"Empty", PrefValue(std::string())},
                                       {"Lives", std::nullopt}}};
  std::string error;
  ASSERT_TRUE(file->Write(record, error)) << error;
  // The size stays the same however little a record holds.
  EXPECT_EQ(fs::file_size(PendingChanges::PathFor(StoreFile(dir))), PendingChanges::kFileBytes);
  std::string problem;
  const auto read = PendingChanges::Read(StoreFile(dir), problem);
  ASSERT_TRUE(read.has_value()) << problem;
  EXPECT_EQ(read->sequence, 7u);
  ASSERT_EQ(read->changes.size(), record.changes.size());
  for (std::size_t i = 0; i < record.changes.size(); ++i) {
    EXPECT_EQ(read->changes[i].first, record.changes[i].first);
    // NaN is unequal to itself, so a plain comparison would fail even for a perfect copy.
    if (i == 2) {
      EXPECT_TRUE(std::isnan(std::get<float>(*read->changes[i].second)));
    } else {
      EXPECT_EQ(read->changes[i].second, record.changes[i].second) << record.changes[i].first;
    }
  }
}

TEST(PendingChanges, TheNewerSlotWinsAndATornOneLeavesTheOlder) {
  TempDir dir;
  auto file = Prepared(dir);
  std::string error;
  ASSERT_TRUE(file->Write(Coins(3, 300), error));
  ASSERT_TRUE(file->Write(Coins(4, 400), error));
  std::string problem;
  EXPECT_EQ(PendingChanges::Read(StoreFile(dir), problem)->changes[0].second, PrefValue(400));
  // A kill in the middle of writing record 4 leaves part of its slot: its check fails.
  const fs::path path = PendingChanges::PathFor(StoreFile(dir));
  std::string bytes = ReadBytes(path);
  // The mark and three four-byte numbers fill bytes 0 to 19, so byte 30 lies in the changes of the
  // first slot, where record 4 is. XOR with a nonzero value is sure to alter it.
  bytes[30] = static_cast<char>(bytes[30] ^ 0x5a);
  WriteBytes(path, bytes);
  const auto read = PendingChanges::Read(StoreFile(dir), problem);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->sequence, 3u);
  EXPECT_EQ(read->changes[0].second, PrefValue(300));
  // A torn slot beside a sound one is an expected outcome of a kill, so it is not reported.
  EXPECT_TRUE(problem.empty()) << problem;
}

TEST(PendingChanges, ChangesThatDoNotFitAreRefusedAndTheLastRecordStays) {
  TempDir dir;
  auto file = Prepared(dir);
  std::string error;
  ASSERT_TRUE(file->Write(Coins(1, 100), error));
  // The value alone is as long as a slot, which leaves no room for the header and the key.
  EXPECT_FALSE(file->Write({2, {{"Big", PrefValue(std::string(PendingChanges::kSlotBytes, 'x'))}}}, error));
  EXPECT_FALSE(error.empty());
  std::string problem;
  EXPECT_EQ(PendingChanges::Read(StoreFile(dir), problem)->sequence, 1u);
  EXPECT_EQ(fs::file_size(PendingChanges::PathFor(StoreFile(dir))), PendingChanges::kFileBytes);
}

struct Unreadable {
  const char* name;
  std::string bytes;
  bool problem;  // whether it is worth a log line: a file made but never written is not
};

class UnreadablePendingFile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadablePendingFile, ReadsAsNoRecord) {
  std::string problem;
  EXPECT_FALSE(PendingChanges::Parse(GetParam().bytes, problem).has_value());
  EXPECT_EQ(!problem.empty(), GetParam().problem) << problem;
}

// A whole slot with the mark and the given sequence, length and check, then zeros.
std::string Slot(std::uint32_t sequence, std::uint32_t length, std::uint32_t check, const std::string& body) {
  std::string slot = "InkRPnd1";
  // Numbers are stored lowest byte first: 12345 is 0x3039 and becomes 39 30 00 00.
  for (std::uint32_t v : {sequence, length, check})
    for (int i = 0; i < 4; ++i) slot += static_cast<char>((v >> (8 * i)) & 0xff);
  slot += body;
  slot.resize(PendingChanges::kSlotBytes, '\0');
  // The second slot is all zeros, as if never written, so the outcome depends on the first one
  // alone.
  return slot + std::string(PendingChanges::kSlotBytes, '\0');
}

// The length 0xffffffff is the largest a slot can state. Adding the 20 header bytes in 32 bits
// would wrap to 19 and seem to fit, so a bounds check has to withstand that.
INSTANTIATE_TEST_SUITE_P(
    Prefs, UnreadablePendingFile,
    ::testing::Values(Unreadable{"NeverWritten", std::string(PendingChanges::kFileBytes, '\0'), false},
                      Unreadable{"Empty", "", true}, Unreadable{"Short", std::string(100, 'x'), true},
                      Unreadable{"Junk", std::string(PendingChanges::kFileBytes, 'j'), true},
                      Unreadable{"WrongCheck", Slot(1, 0, 12345, ""), true},
                      Unreadable{"LengthPastTheSlot", Slot(1, 0xffffffffu, 0, ""), true},
                      Unreadable{"SequenceZero", Slot(0, 0, 0, ""), true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PendingChanges, ALinkInItsPlaceIsNeverFollowed) {
  TempDir dir;
  const fs::path target = dir.path() / "elsewhere";
  WriteBytes(target, "someone else's");
  fs::create_symlink(target, PendingChanges::PathFor(StoreFile(dir)));
  {
    LogCapture log;
    auto store = PreferenceStore::Open(dir.path());
    store->SetInt("Level", 4);
    EXPECT_TRUE(store->persistent());
  }
  // Read after the store is destroyed, so writes made on closing are covered too.
  EXPECT_EQ(ReadBytes(target), "someone else's");
  EXPECT_EQ(PreferenceStore::Open(dir.path())->GetInt("Level"), 4);
}

TEST(PendingChanges, ADamagedFileIsSaidOnceAndTheSaveOpensAsItWas) {
  TempDir dir;
  // The temporary store is destroyed at the end of this statement, so the save is closed before
  // the junk is put beside it.
  PreferenceStore::Open(dir.path())->SetInt("Level", 9);
  WriteBytes(PendingChanges::PathFor(StoreFile(dir)), std::string(PendingChanges::kFileBytes, 'j'));
  LogCapture log;
  auto store = PreferenceStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("Level"), 9);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(store->persistent());
  // The first store must be closed before the next one opens, so that the second opening sees what
  // the first left behind.
  store.reset();
  LogCapture again;
  EXPECT_EQ(PreferenceStore::Open(dir.path())->GetInt("Level"), 9);
  EXPECT_EQ(again.Count(engine::LogLevel::Warning), 0u) << "the file was made anew";
}

}  // namespace
}  // namespace prefs
