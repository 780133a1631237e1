#include "autoplay/FrameTimes.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "autoplay/AutoplayRun.h"
#include "autoplay/JsonLine.h"

namespace inkroll::autoplay {
namespace {

double NowMicros() {
  timespec ts{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) == 0 && (ts.tv_sec != 0 || ts.tv_nsec != 0)) {
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
  }
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::micro>(since).count();
}

}  // namespace

double FrameTimes::MeanUs() const {
  double sum = 0.0;
  for (float v : us) sum += static_cast<double>(v);
  return us.empty() ? 0.0 : sum / static_cast<double>(us.size());
}

double FrameTimes::MedianUs() const {
  if (us.empty()) return 0.0;
  std::vector<float> sorted = us;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                   sorted.end());
  return static_cast<double>(sorted[sorted.size() / 2]);
}

double FrameTimes::WorstUs() const {
  return us.empty() ? 0.0 : static_cast<double>(*std::max_element(us.begin(), us.end()));
}

std::string FrameTimes::ToJson() const {
  JsonLine line;
  line.Int("level", result.level)
      .Int("seed", result.seed)
      .Text("outcome", OutcomeName(result.outcome))
      .Int("frames", static_cast<long long>(us.size()))
      .Fixed("mean_frame_us", MeanUs(), 1)
      .Fixed("median_frame_us", MedianUs(), 1)
      .Fixed("worst_frame_us", WorstUs(), 1);
  return line.str();
}

FrameTimes TimeRenderedLevel(const SessionOptions& session) {
  FrameTimes times;
  AutoplayOptions options{session};
  options.render = true;
  // Protected, and let through the obstacles (which would otherwise block the ball), as a
  // survey plays: the whole track to the flag, every obstacle still spawned and drawn.
  options.survey = true;
  // Room for every frame up front: growing the record mid-run would itself stall a frame.
  times.us.reserve(1 << 16);
  double last = -1.0;
  options.afterFrame = [&](engine::Engine&) {
    const double now = NowMicros();
    if (last >= 0.0) times.us.push_back(static_cast<float>(now - last));
    last = now;
    return true;
  };
  times.result = PlayLevel(options);
  return times;
}

}  // namespace inkroll::autoplay
