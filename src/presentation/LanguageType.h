#pragma once

#include <cstdint>

namespace inkroll {

// The interface languages, by the values the game stores and compares.
enum class LanguageType : std::int32_t { English = 0, Chinese = 1, Arabic = 2 };

}  // namespace inkroll
