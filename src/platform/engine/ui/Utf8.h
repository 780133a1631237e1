#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points and back. Text comes from translation tables and saved data, so a
// malformed sequence is not an error: each bad byte reads as U+FFFD and the rest survives.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view codePoints);
  static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine
