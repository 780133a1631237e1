// The pending-changes file beside the save, of arbitrary bytes: reading it never fails toward
// the game, and a record it reads is written back and read again as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "platform/prefs/PendingChanges.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder("pending");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string problem;
  (void)prefs::PendingChanges::Parse(input, problem);
  // Most inputs are not of the file's size: read them as one too, so the slots are reached.
  std::string whole(input.substr(0, prefs::PendingChanges::kFileBytes));
  whole.resize(prefs::PendingChanges::kFileBytes, '\0');
  const auto record = prefs::PendingChanges::Parse(whole, problem);
  if (!record) return 0;

  const fs::path save = folder.path() / "save";
  std::error_code ec;
  fs::remove(prefs::PendingChanges::PathFor(save), ec);
  std::string error;
  auto file = prefs::PendingChanges::Prepare(save, error);
  if (file == nullptr || !file->Write(*record, error)) std::abort();  // what was read fits again
  const std::string first = Bytes(prefs::PendingChanges::PathFor(save));
  const auto again = prefs::PendingChanges::Read(save, problem);
  if (!again || again->sequence != record->sequence || again->changes.size() != record->changes.size())
    std::abort();
  if (!file->Write(*again, error) || Bytes(prefs::PendingChanges::PathFor(save)) != first) std::abort();
  return 0;
}
