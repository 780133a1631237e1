#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

// One option of the command line as a user reads about it: `--help` prints one line per
// entry, the manual page (inkroll.6) is made from the same entries, and the parser refuses
// any option that is not here.
struct OptionDoc {
  const char* name;   // "--size"
  const char* value;  // "WxH", or "" for a switch
  const char* help;   // one line, no full stop
};

std::span<const OptionDoc> Options();
const OptionDoc* FindOption(std::string_view name);
// "  --size WxH          window size in pixels ..." for every option, one line each.
std::string OptionLines();

}  // namespace app
