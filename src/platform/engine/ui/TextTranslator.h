#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a Text with a translation key asks for its string. The localisation library
// implements it and registers itself with the UI system; revision() changes whenever the
// language (and so every translation) changes, which is how texts know to look again.
class TextTranslator {
 public:
  virtual ~TextTranslator() = default;
  // The current language's text for `key`, or nullopt when no table has it.
  virtual std::optional<std::string> Translate(std::string_view key) const = 0;
  virtual std::uint64_t revision() const = 0;
  // Whether the current language reads right to left, which mirrors the whole layout.
  virtual bool rightToLeft() const { return false; }
};

}  // namespace engine
