#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace inkroll {

// The date of the last daily claim ("LastTime") as text: month/day/year with two-digit
// month and day and a four-digit year ("01/01/2021"). The form is fixed and ignores the
// device's language and region, so a saved date stays readable whatever the player changes.
std::string FormatLastTime(std::chrono::year_month_day date);

// Reads a date written by FormatLastTime. Also accepts one-digit months and days
// ("1/1/2021"), the short form older saves may hold. Returns nothing for any other text
// or for a date that does not exist ("02/30/2021").
std::optional<std::chrono::year_month_day> ParseLastTime(std::string_view text);

}  // namespace inkroll
