#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace testing_support {

// Collects log lines while alive ("SUBSYSTEM: message"), then restores the previous sink.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t Count(engine::LogLevel level) const;
  bool Contains(const std::string& fragment) const;

 private:
  std::vector<std::string> lines_;
  std::vector<engine::LogLevel> levels_;
  engine::Log::Sink previous_;
};

}  // namespace testing_support
