#include "platform/prefs/PendingChanges.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <type_traits>

namespace prefs {
namespace {

// The slot's layout: the mark, then the sequence number, the changes' length and the CRC-32
// (each 4 bytes, little-endian), then the changes.
constexpr std::string_view kMark = "InkRPnd1";
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4;
constexpr std::size_t kMaxChangesBytes = PendingChanges::kSlotBytes - kHeaderBytes;

// One change: its kind, the key's length (2 bytes) and the key, then the value: an int or a
// float's bits in 4 bytes, a text's length (2 bytes) and its bytes, nothing for a deletion.
constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kText = 't';
constexpr char kDeleted = 'd';

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrcTable = MakeCrcTable();

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xff] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutU16(std::string& out, std::size_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Reads from the front of `in`, bounds-checked: false once `in` is too short.
bool TakeU16(std::string_view& in, std::size_t& v) {
  if (in.size() < 2) return false;
  v = static_cast<unsigned char>(in[0]) | static_cast<std::size_t>(static_cast<unsigned char>(in[1])) << 8;
  in.remove_prefix(2);
  return true;
}
bool TakeU32(std::string_view& in, std::uint32_t& v) {
  if (in.size() < 4) return false;
  v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[static_cast<std::size_t>(i)]);
  in.remove_prefix(4);
  return true;
}
bool TakeText(std::string_view& in, std::string& text) {
  std::size_t length = 0;
  if (!TakeU16(in, length) || in.size() < length) return false;
  text.assign(in.data(), length);
  in.remove_prefix(length);
  return true;
}

// The changes of a record, as the slot holds them; false when one does not fit the format
// (a key or a text longer than 65,535 bytes).
bool Encode(const std::vector<PendingChanges::Change>& changes, std::string& out) {
  for (const auto& [key, value] : changes) {
    if (key.size() > 0xffff) return false;
    if (!value) {
      out += kDeleted;
    } else if (std::holds_alternative<int>(*value)) {
      out += kInt;
    } else if (std::holds_alternative<float>(*value)) {
      out += kFloat;
    } else {
      out += kText;
    }
    PutU16(out, key.size());
    out += key;
    if (!value) continue;
    if (const int* i = std::get_if<int>(&*value)) {
      PutU32(out, static_cast<std::uint32_t>(*i));
    } else if (const float* f = std::get_if<float>(&*value)) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, f, sizeof bits);
      PutU32(out, bits);
    } else {
      const std::string& text = std::get<std::string>(*value);
      if (text.size() > 0xffff) return false;
      PutU16(out, text.size());
      out += text;
    }
  }
  return true;
}

bool Decode(std::string_view in, std::vector<PendingChanges::Change>& changes) {
  while (!in.empty()) {
    const char kind = in[0];
    in.remove_prefix(1);
    std::string key;
    if (!TakeText(in, key)) return false;
    std::uint32_t word = 0;
    if (kind == kDeleted) {
      changes.emplace_back(std::move(key), std::nullopt);
    } else if (kind == kInt && TakeU32(in, word)) {
      changes.emplace_back(std::move(key), PrefValue(static_cast<int>(word)));
    } else if (kind == kFloat && TakeU32(in, word)) {
      float f = 0;
      std::memcpy(&f, &word, sizeof f);
      changes.emplace_back(std::move(key), PrefValue(f));
    } else if (std::string text; kind == kText && TakeText(in, text)) {
      changes.emplace_back(std::move(key), PrefValue(std::move(text)));
    } else {
      return false;
    }
  }
  return true;
}

// The record a slot holds, if it holds a whole one.
std::optional<PendingChanges::Record> ReadSlot(std::string_view slot) {
  if (slot.substr(0, kMark.size()) != kMark) return std::nullopt;
  std::string_view in = slot.substr(kMark.size());
  std::uint32_t sequence = 0;
  std::uint32_t length = 0;
  std::uint32_t crc = 0;
  if (!TakeU32(in, sequence) || !TakeU32(in, length) || !TakeU32(in, crc)) return std::nullopt;
  if (sequence == 0 || sequence > PendingChanges::kMaxSequence || length > kMaxChangesBytes)
    return std::nullopt;
  // The check covers the sequence number and the length as well as the changes.
  const std::string_view checked = slot.substr(kMark.size(), 8);
  const std::string_view body = in.substr(0, length);
  std::string whole(checked);
  whole += body;
  if (Crc32(whole) != crc) return std::nullopt;
  PendingChanges::Record record;
  record.sequence = sequence;
  if (!Decode(body, record.changes)) return std::nullopt;
  return record;
}

// Writes all of `bytes` at `at`; a short write is a full device.
bool WriteAt(int fd, const std::string& bytes, off_t at, std::string& error) {
  const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), at);
  if (written == static_cast<ssize_t>(bytes.size())) return true;
  error = written < 0 ? std::strerror(errno) : "no room left on the device";
  return false;
}

bool AllZero(std::string_view bytes) {
  for (char c : bytes)
    if (c != 0) return false;
  return true;
}

}  // namespace

std::filesystem::path PendingChanges::PathFor(const std::filesystem::path& saveFile) {
  std::string name = saveFile.string();
  name += kSuffix;
  return name;
}

std::optional<PendingChanges::Record> PendingChanges::Parse(std::string_view bytes, std::string& problem) {
  if (bytes.size() != kFileBytes) {
    problem = "it holds " + std::to_string(bytes.size()) + " bytes instead of " + std::to_string(kFileBytes);
    return std::nullopt;
  }
  std::optional<Record> best;
  for (std::size_t at = 0; at < kFileBytes; at += kSlotBytes) {
    auto record = ReadSlot(bytes.substr(at, kSlotBytes));
    if (record && (!best || record->sequence > best->sequence)) best = std::move(record);
  }
  // A file made but never written is all zeros: nothing was pending.
  if (!best && !AllZero(bytes)) problem = "no record in it reads";
  return best;
}

std::optional<PendingChanges::Record> PendingChanges::Read(const std::filesystem::path& saveFile,
                                                           std::string& problem) {
  const std::filesystem::path path = PathFor(saveFile);
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(path, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (status.type() != std::filesystem::file_type::regular) {
    problem = "it is not a file";
    return std::nullopt;
  }
  // Never more than the file's size is read, whatever is there.
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > kFileBytes) {
    problem = "it is larger than the game makes it";
    return std::nullopt;
  }
  return Parse(bytes, problem);
}

std::unique_ptr<PendingChanges> PendingChanges::Prepare(const std::filesystem::path& saveFile,
                                                        std::string& error) {
  const std::filesystem::path path = PathFor(saveFile);
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<PendingChanges> file(new PendingChanges(fd));
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "something that is not a file is in its place";
    return nullptr;
  }
  if (static_cast<std::size_t>(info.st_size) == kFileBytes) return file;
  // Written out, not merely sized: a file with holes would need room when a record fills them.
  const std::string zeros(kFileBytes, '\0');
  if (!WriteAt(fd, zeros, 0, error) || ftruncate(fd, static_cast<off_t>(kFileBytes)) != 0) {
    if (error.empty()) error = std::strerror(errno);
    // A file that could not be made whole is no place for a record; one made here goes again.
    if (info.st_size == 0) unlink(path.c_str());
    return nullptr;
  }
  return file;
}

PendingChanges::~PendingChanges() {
  if (fd_ >= 0) close(fd_);
}

bool PendingChanges::Write(const Record& record, std::string& error) {
  std::string body;
  if (!Encode(record.changes, body) || body.size() > kMaxChangesBytes) {
    error = "the changes do not fit in its " + std::to_string(kSlotBytes) + " bytes";
    return false;
  }
  std::string slot(kMark);
  std::string checked;
  PutU32(checked, record.sequence);
  PutU32(checked, static_cast<std::uint32_t>(body.size()));
  slot += checked;
  PutU32(slot, Crc32(checked + body));
  slot += body;
  slot.resize(kSlotBytes, '\0');
  const off_t at = static_cast<off_t>((record.sequence % 2) * kSlotBytes);
  return WriteAt(fd_, slot, at, error);
}

}  // namespace prefs
