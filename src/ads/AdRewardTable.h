#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace inkroll {

// The reward dispatch: which screen receives the reward of a closed rewarded ad, by the
// adapter's status text. Rows are compared in order by exact equality; "Null" and any
// other text match none. Each receiver looks its screen up without creating one and
// returns false when that screen is not open (the reward is then dropped with one line).
// The rows are scene data: the scenes know the screens.
struct AdRewardTable {
  struct Row {
    std::string status;
    std::string receiver;  // the screen's name, for the log line
    std::function<bool(engine::Engine&)> receive;
  };
  std::vector<Row> rows;

  // Pays the reward of `status`; true when a receiver took it.
  bool Dispatch(engine::Engine& engine, std::string_view status) const;
};

}  // namespace inkroll
