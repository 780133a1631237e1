#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace prefs {

// The changes the store could not write into the save because the device was full, kept in
// a small file beside it (`inkroll-prefs.sqlite3-pending`) whose room was taken while there
// was room: a record overwrites bytes the file already holds, so keeping it needs no new room,
// and it outlives the process. The next launch with room carries a record newer than the save
// into it.
//
// The file is two slots of kSlotBytes; each record goes into the slot its sequence number
// names, so the one before it stays whole while it is written (a kill in the middle leaves a
// slot whose check fails and the other one). A slot holds a mark, the record's sequence
// number, its length, a CRC-32 of all three and the changes; nothing in it is trusted before
// the check: a damaged or foreign file reads as no record.
class PendingChanges {
 public:
  static constexpr std::string_view kSuffix = "-pending";
  static constexpr std::size_t kSlotBytes = 4096;
  static constexpr std::size_t kFileBytes = 2 * kSlotBytes;
  // The largest sequence number; the save keeps the last one it holds as a 32-bit int.
  static constexpr std::uint32_t kMaxSequence = 0x7fffffff;

  // One key's change: its new value, or none when the key was deleted.
  using Change = std::pair<std::string, std::optional<PrefValue>>;
  struct Record {
    std::uint32_t sequence = 0;  // 1 to kMaxSequence; a later record has a larger one
    std::vector<Change> changes;
  };

  static std::filesystem::path PathFor(const std::filesystem::path& saveFile);

  // The newest whole record in the file beside `saveFile`, if any. `problem` is set (for one
  // log line) when a file is there but holds no record that reads; a missing file, or one
  // that holds no record yet, is not a problem.
  static std::optional<Record> Read(const std::filesystem::path& saveFile, std::string& problem);
  // The same for the file's bytes.
  static std::optional<Record> Parse(std::string_view bytes, std::string& problem);

  // The file beside `saveFile`, ready to take records: an existing one of its size is opened
  // as it is (needing no room), a missing one is made at its full size (needing kFileBytes of
  // room). Null, with why, when it cannot be: no room for a new one, a link or something other
  // than a file in its place (never followed).
  static std::unique_ptr<PendingChanges> Prepare(const std::filesystem::path& saveFile, std::string& error);

  ~PendingChanges();
  PendingChanges(const PendingChanges&) = delete;
  PendingChanges& operator=(const PendingChanges&) = delete;

  // Writes `record` over its slot; false, with why, when it does not fit in a slot or the
  // write fails. The file never grows.
  bool Write(const Record& record, std::string& error);

 private:
  explicit PendingChanges(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace prefs
