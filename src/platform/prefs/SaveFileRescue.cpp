/*
 * Renames a save file out of the way under a name carrying a reason and the local time, then
 * renames its SQLite companions to match.
 */
#include "platform/prefs/SaveFileRescue.h"

#include <ctime>
#include <system_error>

namespace prefs {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

}  // namespace

std::filesystem::path SaveFileRescue::MoveAside(const std::filesystem::path& file, std::string& error,
                                                std::string_view why) {
  std::error_code ec;
  std::string base = ".";
  base += why;
  base += '-';
  base += Stamp();
  std::filesystem::path aside = WithSuffix(file, base);
  // A name already taken gets a counter: with `why` as "bad", save.bad-STAMP is followed by
  // save.bad-STAMP-2, then -3.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n)
    aside = WithSuffix(file, base + "-" + std::to_string(n));

  std::filesystem::rename(file, aside, ec);
  // An empty result means the file kept its name and no companion was touched.
  if (ec) {
    error = ec.message();
    return {};
  }
  // SQLite finds a journal by the database's name plus the suffix, so the companions must follow
  // the new name.
  for (const char* companion : kCompanions) {
    const auto from = WithSuffix(file, companion);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(aside, companion), ec);
  }
  return aside;
}

}  // namespace prefs
