// The translation-table reader on arbitrary bytes: every key it keeps is found again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/l10n/TranslationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const auto table = l10n::TranslationTable::Parse(content);
  for (const auto& key : table.Keys()) {
    if (!table.Find(key)) std::abort();
  }
  return 0;
}
