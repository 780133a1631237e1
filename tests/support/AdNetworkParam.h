#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/device/DeviceLanguage.h"

namespace ads_test {

// One of the two ad networks and the device language that selects it.
struct AdNetwork {
  const char* name;
  const char* language;
};
inline void PrintTo(const AdNetwork& n, std::ostream* os) {
  *os << n.name;
}

// Both networks, for a suite run once on each.
inline auto BothAdNetworks() {
  return ::testing::Values(AdNetwork{"NetworkA", "English"}, AdNetwork{"NetworkB", "Chinese"});
}

// Names each instance of a suite by its network.
inline std::string AdNetworkName(const ::testing::TestParamInfo<AdNetwork>& info) {
  return info.param.name;
}

// Sets the device language to the network's for the life of a fixture.
class AdNetworkLanguage {
 public:
  explicit AdNetworkLanguage(const AdNetwork& network) {
    device::SetLanguageOverride(std::string(network.language));
  }
  ~AdNetworkLanguage() { device::SetLanguageOverride(std::nullopt); }
  AdNetworkLanguage(const AdNetworkLanguage&) = delete;
  AdNetworkLanguage& operator=(const AdNetworkLanguage&) = delete;
};

}  // namespace ads_test
