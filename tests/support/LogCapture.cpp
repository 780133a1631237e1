/*
 * Swaps in a log sink that stores each message as text and its level in two vectors, filled
 * together, which Count and Contains then search.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
  // The sink captures this, so it has to be replaced before the object goes away; the destructor
  // does that.
  previous_ =
      engine::Log::SetSink([this](engine::LogLevel level, std::string_view subsystem, std::string_view msg) {
        lines_.push_back(std::string(subsystem) + ": " + std::string(msg));
        levels_.push_back(level);
      });
}

LogCapture::~LogCapture() {
  engine::Log::SetSink(std::move(previous_));
}

std::size_t LogCapture::Count(engine::LogLevel level) const {
  return static_cast<std::size_t>(std::count(levels_.begin(), levels_.end(), level));
}

bool LogCapture::Contains(const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace testing_support
