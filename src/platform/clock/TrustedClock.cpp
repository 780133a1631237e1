/*
 * Computes the time from a saved anchor plus the time elapsed since boot. The first Now() restores
 * the anchor or takes a new one; later calls only add elapsed time, unless the boot clock has gone
 * back. The latest time handed out is stored with the anchor and serves as the floor for the next
 * one.
 */
#include "platform/clock/TrustedClock.h"

#include <cassert>
#include <ctime>
#include <sstream>
#include <string>
#include <utility>

#include "platform/engine/core/Log.h"

namespace clockservice {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr std::string_view kFormatTag = "anchor1";
// Stands in for an empty boot id, because reading with >> skips blanks and would take the next
// field in its place.
constexpr const char* kNoBootId = "-";

}  // namespace

TrustedClock::TrustedClock(prefs::PreferenceStore* store, ClockSources sources)
    : store_(store), sources_(std::move(sources)) {
  assert(sources_.wall && sources_.sinceBoot && sources_.bootId && "every clock source must be set");
}

TrustedClock::TimePoint TrustedClock::Now() {
  const nanoseconds since = sources_.sinceBoot();
  if (!anchored_) {
    bootId_ = sources_.bootId();
    // Restore must run first, as it fills the anchor the other two tests read. When one of them
    // rejects the anchor, its latest time is still there as the floor for Reanchor.
    if (!Restore() || anchor_.bootId != bootId_ || since < anchor_.sinceBoot) Reanchor(since);
    anchored_ = true;
  } else if (since < anchor_.sinceBoot) {
    Reanchor(since);  // the boot clock went back: not the boot the anchor was taken in
  }
  // With an anchor wall of 1,000,000 ms taken 5 s after boot, a reading of 65 s gives 1,060,000
  // ms. If the last save was at 1,000,000, that is the full 60 s and triggers the next one.
  const milliseconds now = anchor_.wall + duration_cast<milliseconds>(since - anchor_.sinceBoot);
  if (now > anchor_.latest) anchor_.latest = now;
  if (anchor_.latest - savedLatest_ >= kProgressSaveInterval) Save();
  return TimePoint(duration_cast<TimePoint::duration>(now));
}

std::chrono::year_month_day TrustedClock::Today() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Now());
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

bool TrustedClock::Restore() {
  if (store_ == nullptr || !store_->HasKey(kAnchorKey)) return false;
  std::istringstream in(store_->GetString(kAnchorKey));
  std::string tag;
  std::string boot;
  long long since = 0;
  long long wall = 0;
  long long latest = 0;
  std::string rest;
  // Reading one more word must fail, so text with anything after the five fields is refused. Save
  // cannot write a latest below wall, since both start equal and latest only rises.
  if (!(in >> tag >> boot >> since >> wall >> latest) || tag != kFormatTag || (in >> rest) || since < 0 ||
      latest < wall) {
    engine::Log::Error("CLOCK",
                       "the saved clock anchor is unreadable; the clock starts again from the device time");
    return false;
  }
  const auto wallNow = duration_cast<milliseconds>(sources_.wall().time_since_epoch());
  // The limit is 30 days: a saved time 31 days ahead of the device clock is refused, one 29 days
  // ahead is kept.
  if (milliseconds(latest) - wallNow > kMaxSavedLead) {
    std::string line = "the saved clock time lies ";
    line += std::to_string(duration_cast<std::chrono::hours>(milliseconds(latest) - wallNow).count() / 24);
    line += " days past the device clock, more than it ever can; the clock starts again from the device time";
    engine::Log::Error("CLOCK", line);
    return false;
  }
  // The anchor is filled only after every check has passed. A refused one leaves latest at zero,
  // so it sets no floor for Reanchor.
  anchor_.bootId = boot == kNoBootId ? "" : boot;
  anchor_.sinceBoot = nanoseconds(since);
  anchor_.wall = milliseconds(wall);
  anchor_.latest = milliseconds(latest);
  savedLatest_ = anchor_.latest;
  return true;
}

void TrustedClock::Reanchor(nanoseconds since) {
  const milliseconds wall = duration_cast<milliseconds>(sources_.wall().time_since_epoch());
  // A device clock set back before a reboot must not hand out a time earlier than one the
  // game has already seen (an earlier anchor, restored or not, is our floor).
  const milliseconds floor = anchor_.latest;
  // With a floor of 5000, a wall time of 3000 starts at 5000 and one of 9000 starts at 9000.
  const milliseconds start = wall > floor ? wall : floor;
  anchor_ = Anchor{bootId_, since, start, start};
  Save();
}

void TrustedClock::Save() {
  std::ostringstream out;
  out << kFormatTag << ' ' << (anchor_.bootId.empty() ? kNoBootId : anchor_.bootId) << ' '
      << anchor_.sinceBoot.count() << ' ' << anchor_.wall.count() << ' ' << anchor_.latest.count();
  if (store_ != nullptr) store_->SetString(kAnchorKey, out.str());
  // Updated even without a store, so Now() does not build the text again on each call once the
  // interval has passed.
  savedLatest_ = anchor_.latest;
}

}  // namespace clockservice
