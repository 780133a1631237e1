// Command-line parsing of arbitrary arguments: the input's NUL bytes separate them. Parsing
// either refuses the line or gives options within their documented ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"inkroll"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) args.push_back(current);
  if (args.size() > 64) return 0;
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const auto options = app::AppOptions::Parse(static_cast<int>(args.size()), argv.data());
  if (!options || options->help) return 0;
  if (options->width < 1 || options->height < 1 || options->width > 8192 || options->height > 8192)
    std::abort();
  if (options->level < 1 || options->frames < 0 || options->shotAt < 0) std::abort();
  return 0;
}
