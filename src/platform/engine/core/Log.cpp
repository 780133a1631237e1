/*
 * Delivers each log message to one process-wide sink, or to stderr as a single line while that
 * sink is empty. Info, Warning and Error only choose the level and pass on to Write, which looks
 * up the sink at every call, so a swap through SetSink takes effect from the next message.
 */
#include "platform/engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view subsystem, std::string_view message) {
  Write(LogLevel::Info, subsystem, message);
}
void Log::Warning(std::string_view subsystem, std::string_view message) {
  Write(LogLevel::Warning, subsystem, message);
}
void Log::Error(std::string_view subsystem, std::string_view message) {
  Write(LogLevel::Error, subsystem, message);
}

void Log::Write(LogLevel level, std::string_view subsystem, std::string_view message) {
  if (const auto& sink = CurrentSink()) {
    sink(level, subsystem, message);
    return;
  }
  // A string_view need not end in a null character, so both are printed with an explicit length.
  std::fprintf(stderr, "%.*s: %s: %.*s\n", static_cast<int>(subsystem.size()), subsystem.data(),
               LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace engine
