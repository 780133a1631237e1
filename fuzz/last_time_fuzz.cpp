// The saved date's parser on arbitrary text: a date it accepts is a real date, and writing
// it out reads back as the same date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/LastTimeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto date = inkroll::ParseLastTime(text);
  if (!date) return 0;
  if (!date->ok()) std::abort();
  if (inkroll::ParseLastTime(inkroll::FormatLastTime(*date)) != date) std::abort();
  return 0;
}
