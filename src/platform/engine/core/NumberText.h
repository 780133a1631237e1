#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads the whole of `text` as a decimal floating-point number, as std::from_chars does in
// its general format: no leading space or plus sign, no hexadecimal, "inf" and "nan"
// accepted (callers that want finite numbers check). False, leaving `out` alone, when the
// text is empty, is not such a number or has anything after it.
bool ParseDouble(std::string_view text, double& out);
// The same for a float, rounded once from the text (not through a double).
bool ParseFloat(std::string_view text, float& out);

// The shortest text that reads back as the same value, as std::to_chars writes it without
// a format: "12.5", "3", "1e+20" (fixed or scientific, whichever is shorter; fixed on a tie).
std::string ShortestText(double value);
std::string ShortestText(float value);

}  // namespace engine
