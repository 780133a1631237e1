// The int-array decoder on arbitrary text: it returns ints or raises one of its two errors,
// and whatever it decodes encodes back to a text that decodes the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/IntArrayPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto values = inkroll::DecodeIntArray(text);
    if (values.empty()) std::abort();  // a text always holds at least one piece
    if (inkroll::DecodeIntArray(inkroll::EncodeIntArray(values)) != values) std::abort();
  } catch (const inkroll::IntArrayFormatError& error) {
    if (std::string_view(error.what()).size() > 300) std::abort();  // messages stay short
  } catch (const inkroll::IntArrayOverflowError& error) {
    if (std::string_view(error.what()).size() > 300) std::abort();
  }
  return 0;
}
