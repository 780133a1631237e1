#pragma once

#include <string>
#include <variant>

namespace prefs {

// One stored value; the alternative held is the key's kind.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace prefs
