#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/clock/ClockSources.h"
#include "platform/prefs/PreferenceStore.h"

namespace clockservice {

// The current date and time, unaffected by changes to the device clock.
//
// The clock anchors itself once per boot of the machine: it notes the wall time and the
// time since boot, and from then on answers anchor wall time + time elapsed since boot.
// The anchor is kept in the preference store, so restarting the game within one boot
// reuses it and a device clock moved while the game was closed changes nothing either.
// After a reboot the clock re-anchors on the wall clock, but never earlier than the last
// time it handed out. docs/clock.md says what this protects against and what it cannot.
class TrustedClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The store key holding the anchor; no other code reads or writes it.
  static constexpr std::string_view kAnchorKey = "TrustedClock.Anchor";
  // How far the last time handed out may run ahead of the saved one before it is saved
  // again (one store write per this much play at most).
  static constexpr std::chrono::seconds kProgressSaveInterval{60};
  // How far the saved last time may lie past the device clock when the game starts. Further
  // ahead it is absurd (one launch with every clock of the machine faked forward saved a
  // time decades away) and the clock starts again from the device time, so the daily
  // sign-in opens again; a device clock set back by less is held to the saved time.
  static constexpr std::chrono::hours kMaxSavedLead{24 * 30};

  // Without a store (nullptr) the anchor lasts for this run only.
  TrustedClock(prefs::PreferenceStore* store, ClockSources sources = ClockSources::System());

  TimePoint Now();
  // Today's date in the device's time zone, from Now().
  std::chrono::year_month_day Today();

 private:
  struct Anchor {
    std::string bootId;
    std::chrono::nanoseconds sinceBoot{0};
    std::chrono::milliseconds wall{0};    // since the epoch
    std::chrono::milliseconds latest{0};  // the last time handed out, since the epoch
  };

  bool Restore();
  void Reanchor(std::chrono::nanoseconds sinceBoot);
  void Save();

  prefs::PreferenceStore* store_;
  ClockSources sources_;
  Anchor anchor_;
  std::string bootId_;                        // read once: it cannot change while we run
  std::chrono::milliseconds savedLatest_{0};  // anchor_.latest as last written to the store
  bool anchored_ = false;
};

}  // namespace clockservice
