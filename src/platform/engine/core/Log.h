#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line per event, prefixed by the subsystem that speaks ("PREFS: ...").
// The sink is process-wide so that libraries without an engine (the store, the clock)
// can report too; tests swap it with LogCapture.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view subsystem, std::string_view message)>;

  static void Info(std::string_view subsystem, std::string_view message);
  static void Warning(std::string_view subsystem, std::string_view message);
  static void Error(std::string_view subsystem, std::string_view message);
  static void Write(LogLevel level, std::string_view subsystem, std::string_view message);

  // Replaces the sink and returns the previous one. An empty sink restores stderr output.
  static Sink SetSink(Sink sink);
};

}  // namespace engine
