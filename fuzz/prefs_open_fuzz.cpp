// The preference store opening a save file of arbitrary bytes: it never fails toward the
// game, ends up with a store that takes writes, and keeps what it is given afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "platform/engine/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The save folder of the whole run; quiet, unless INKROLL_FUZZ_LOG asks for the store's lines
// (to see why an input fails).
struct Folder : FuzzFolder {
  Folder() : FuzzFolder("prefs") {
    if (std::getenv("INKROLL_FUZZ_LOG") == nullptr)
      engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  const fs::path& dir = folder.path();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  std::ofstream(dir / prefs::PreferenceStore::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    auto store = prefs::PreferenceStore::Open(dir);
    (void)store->GetInt("Level", 1);
    (void)store->GetFloat("GiftProgress");
    (void)store->GetString("LastTime", "01/01/2021");
    store->SetInt("Level", 12);
    if (store->GetInt("Level") != 12) std::abort();
    if (!store->persistent()) std::abort();  // a writable folder always ends up with a file
  }
  if (prefs::PreferenceStore::Open(dir)->GetInt("Level") != 12) std::abort();
  return 0;
}
