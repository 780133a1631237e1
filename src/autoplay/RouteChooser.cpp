#include "autoplay/RouteChooser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace inkroll::autoplay {
namespace {

constexpr float kCollisionCost = 1000.0f;
constexpr float kMinPlanSpeed = 3.0f;        // a slower ball is planned for as if it rolled this fast
constexpr float kMaxBendUp = 0.3f;           // steepest bend upward, slope per unit forward per unit
constexpr float kNearCost = 4.0f;            // per unit of clearance under kNearBand
constexpr float kNearBand = 0.6f;            // clearance beyond the margin that still costs a little
constexpr float kChangeCost = 0.05f;         // per unit of height change
constexpr float kHeightCost = 0.3f;          // per unit away from the preferred height, per column
constexpr float kPickupReward = 3.0f;        // for passing through a pickup
constexpr float kClimbShare = 0.5f;          // of the slope on which the ball would stall
constexpr float kHoldShare = 0.8f;           // of gravity left to hold the ball on a straight descent
constexpr float kLongestFlightShare = 0.6f;  // of the furthest a flying ball gets (speed / drag)

// The distance from p to the nearer of two crossed blades turned to `degrees` about `hub`,
// each of length x width, centred on the hub.
float BladeDistance(engine::Vec2 p, engine::Vec2 hub, float degrees, float length, float width) {
  const float a = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  const engine::Vec2 d = p - hub;
  const float u = d.x * c + d.y * s;  // along the first blade
  const float v = -d.x * s + d.y * c;
  auto box = [](float along, float across, float halfL, float halfW) {
    const float ox = std::max(std::fabs(along) - halfL, 0.0f);
    const float oy = std::max(std::fabs(across) - halfW, 0.0f);
    return std::sqrt(ox * ox + oy * oy);
  };
  return std::min(box(u, v, length * 0.5f, width * 0.5f), box(v, u, length * 0.5f, width * 0.5f));
}

}  // namespace

float RouteChooser::PointCost(engine::Vec2 p, const std::vector<TrackThing>& things, float seconds) const {
  float cost = 0.0f;
  for (const TrackThing& t : things) {
    const float dx = std::fabs(t.position.x - p.x);
    const float reach = t.radius + ballRadius;
    if (dx > reach + margin + kNearBand) continue;
    float clearance = engine::Vec2::Distance(p, t.position) - reach;
    if (t.blades && seconds >= 0.0f && seconds <= bladeTimeLimit) {
      // Where the blades will be then, give or take their turn over the timing's error (a
      // tenth of the time, at least a tenth of a second).
      const float slack = std::fabs(t.degreesPerSecond) * std::max(0.1f, 0.1f * seconds);
      float nearest = 1e9f;
      for (float off : {-slack, 0.0f, slack}) {
        nearest = std::min(nearest, BladeDistance(p, t.position, t.angle + t.degreesPerSecond * seconds + off,
                                                  t.bladeLength, t.bladeWidth));
      }
      clearance = nearest - ballRadius;
    }
    if (t.hazard) {
      if (clearance < margin) {
        cost += kCollisionCost * (1.0f + margin - clearance);
      } else if (clearance < margin + kNearBand) {
        cost += kNearCost * (margin + kNearBand - clearance);
      }
    } else if (clearance < 0.0f) {
      cost -= kPickupReward;
    }
  }
  return cost;
}

float RouteChooser::SmoothHeightAt(const std::vector<float>& profile, float startSlope, float dx) const {
  if (profile.empty()) return 0.0f;
  const int last = static_cast<int>(profile.size()) - 1;
  if (last == 0 || dx <= 0.0f) return profile.front() + startSlope * std::max(dx, 0.0f);
  const float h = columnWidth;
  const int i = std::min(static_cast<int>(dx / h), last - 1);
  const float t = std::min(dx / h - static_cast<float>(i), 1.0f);
  auto stretch = [&](int j) {
    return (profile[static_cast<size_t>(j + 1)] - profile[static_cast<size_t>(j)]) / h;
  };
  auto slopeAt = [&](int j) {
    if (j == 0) return startSlope;
    if (j == last) return stretch(last - 1);
    return 0.5f * (stretch(j - 1) + stretch(j));
  };
  // A cubic Hermite piece between columns i and i + 1.
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * profile[static_cast<size_t>(i)] +
         (t3 - 2.0f * t2 + t) * h * slopeAt(i) +
         (-2.0f * t3 + 3.0f * t2) * profile[static_cast<size_t>(i + 1)] + (t3 - t2) * h * slopeAt(i + 1);
}

float RouteChooser::FlightRise(float distance, float speed, float slope, float drag,
                               float* slopeThere) const {
  const float vy = speed * slope;
  if (drag <= 0.0f) {
    const float t = distance / speed;
    if (slopeThere != nullptr) *slopeThere = slope - gravity * t / speed;
    return vy * t - 0.5f * gravity * t * t;
  }
  // With linear drag c both speeds decay as e^(-ct): x(t) = v (1 - e^(-ct)) / c, so the ball
  // never flies further than v / c, and vy(t) = (vy + g / c) e^(-ct) - g / c.
  const float left = 1.0f - drag * distance / speed;  // e^(-ct) when it gets there
  if (left <= 0.0f) return std::numeric_limits<float>::quiet_NaN();
  const float t = -std::log(left) / drag;
  const float settle = gravity / drag;  // the speed it would fall at in the end
  if (slopeThere != nullptr) *slopeThere = ((vy + settle) * left - settle) / (speed * left);
  return (vy + settle) * distance / speed - settle * t;
}

float RouteChooser::SteepestClimb(float push, float friction) const {
  // Along a line of slope s the ball gains push - g s - friction (g + push s), per unit of
  // the line's length over its cosine; that is zero at the slope below.
  const float stall = (push - friction * gravity) / (gravity + friction * push);
  return std::max(0.0f, kClimbShare * stall);
}

float RouteChooser::SteepestClimbAbove(float floorSpeed, float push, float friction, float drag) const {
  // Settled where push - g s - friction (g + push s) = drag v.
  return std::max(0.0f, (push - friction * gravity - drag * floorSpeed) / (gravity + friction * push));
}

std::vector<float> RouteChooser::Plan(const RouteRequest& request, const std::vector<TrackThing>& things,
                                      PlannedJump* jump) const {
  if (jump != nullptr) *jump = {};
  const float startX = request.startX;
  const float startHeight = request.startHeight;
  const float startSlope = request.startSlope;
  const float speed = request.speed;
  const float climbSlope = request.climbSlope;
  const float dropSlope = request.dropSlope;
  const float preferredHeight = request.preferredHeight;
  const int rows = static_cast<int>(std::floor((maxHeight - minHeight) / rowHeight)) + 1;
  const int columns = std::max(2, static_cast<int>(horizon / columnWidth) + 1);
  // Slopes in whole rows per column, from the steepest drop to the steepest climb.
  const int up = std::max(0, static_cast<int>(std::floor(climbSlope * columnWidth / rowHeight + 1e-3f)));
  // The ball stays on a straight descent of slope s only while the push along x, pressing
  // it away from the line by push × |s|, is smaller than gravity: keep a share of gravity.
  const float pushDrop = request.push > 0.0f ? kHoldShare * gravity / request.push : dropSlope;
  const int down = std::max(
      0, static_cast<int>(std::floor(std::min(dropSlope, pushDrop) * columnWidth / rowHeight + 1e-3f)));
  const int slopes = up + down + 1;
  // A ball follows a line that bends down only as fast as what presses it onto the line
  // bends its path: gravity less the push's share away from the line on a descent
  // (g + push × s at slope s), over vx², per unit forward.
  const float v = std::max(speed, kMinPlanSpeed);
  std::vector<int> maxBendDownAt(static_cast<size_t>(up + down + 1));
  for (int k = -down; k <= up; ++k) {
    const float s = static_cast<float>(k) * rowHeight / columnWidth;
    const float press = std::max(0.0f, gravity + request.push * std::min(s, 0.0f));
    const float bend = press / (v * v) * columnWidth * columnWidth / rowHeight;  // rows per column per column
    maxBendDownAt[static_cast<size_t>(k + down)] = std::max(0, static_cast<int>(std::floor(bend)));
  }
  const int maxBendUp =
      std::max(1, static_cast<int>(std::floor(kMaxBendUp * columnWidth * columnWidth / rowHeight)));
  auto heightOf = [&](int row) { return minHeight + static_cast<float>(row) * rowHeight; };
  auto rowOf = [&](float h) {
    return std::clamp(static_cast<int>(std::lround((h - minHeight) / rowHeight)), 0, rows - 1);
  };
  const int startRow = rowOf(startHeight);
  const int startK =
      std::clamp(static_cast<int>(std::lround(startSlope * columnWidth / rowHeight)), -down, up);

  // The cost of every node and of the points a quarter, a half and three quarters of the
  // way from the column before, looked up by the search below. Between two columns the road
  // is straight: on a steep stretch a point sampled only half-way misses the corner of an
  // obstacle that the straight line cuts.
  constexpr int kParts = 4;
  std::vector<float> node(static_cast<size_t>(columns * rows));
  const size_t partRows = static_cast<size_t>(kParts * rows);
  std::vector<float> part(static_cast<size_t>(columns) * (kParts - 1) * partRows);
  auto partAt = [&](int c, int j, int index) -> float& {
    return part[(static_cast<size_t>(c) * (kParts - 1) + static_cast<size_t>(j - 1)) * partRows +
                static_cast<size_t>(index)];
  };
  // Only what can touch the road matters at each column: a thing's reach plus the margin.
  const float clock = std::isnan(clockX) ? startX : clockX;
  auto secondsTo = [&](float x) { return std::max(0.0f, (x - clock) / v); };
  std::vector<TrackThing> near;
  for (int c = 1; c < columns; ++c) {
    const float x = startX + static_cast<float>(c) * columnWidth;
    near.clear();
    for (const TrackThing& t : things) {
      if (std::fabs(t.position.x - x) <= t.radius + ballRadius + margin + kNearBand + columnWidth * 0.5f)
        near.push_back(t);
    }
    // The column nearest to where the next group is placed.
    bool spawnColumn = false;
    if (spawnHeightCost > 0.0f && spawnInterval > 0.0f) {
      const float k = std::round((x - spawnFirst) / spawnInterval);
      spawnColumn = k >= 0.0f && std::fabs(spawnFirst + k * spawnInterval - x) <= 0.5f * columnWidth;
    }
    for (int r = 0; r < rows; ++r) {
      const float h = heightOf(r);
      node[static_cast<size_t>(c * rows + r)] =
          (near.empty() ? 0.0f : PointCost({x, h}, near, secondsTo(x))) +
          kHeightCost * std::fabs(h - preferredHeight) +
          (spawnColumn ? spawnHeightCost * (h - minHeight) : 0.0f);
    }
    for (int j = 1; j < kParts; ++j) {
      // The point j / kParts of the way from column c - 1 (row p) to column c (row r) lies
      // at (kParts - j) × p + j × r in rows of rowHeight / kParts.
      const float px = x - columnWidth + columnWidth * static_cast<float>(j) / kParts;
      for (int i = 0; i < kParts * rows; ++i)
        partAt(c, j, i) = near.empty()
                              ? 0.0f
                              : PointCost({px, minHeight + rowHeight * static_cast<float>(i) / kParts}, near,
                                          secondsTo(px));
    }
  }

  constexpr float kUnreached = std::numeric_limits<float>::infinity();
  // For each slope of a step, the slopes of the step before that can bend into it, ascending.
  std::vector<std::vector<int>> bendsInto(static_cast<size_t>(slopes));
  for (int pk = -down; pk <= up; ++pk) {
    const int maxBendDown = maxBendDownAt[static_cast<size_t>(pk + down)];
    for (int k = std::max(-down, pk - maxBendDown); k <= std::min(up, pk + maxBendUp); ++k)
      bendsInto[static_cast<size_t>(k + down)].push_back(pk);
  }
  // The search's nodes: a row reached at a slope, laid out slope by slope (node (r, k) at
  // (k + down) × rows + r), so that the rows of one slope lie side by side.
  const size_t layer = static_cast<size_t>(rows * slopes);
  auto nodeAt = [&](int r, int k) { return static_cast<size_t>((k + down) * rows + r); };
  std::vector<float> cost(layer, kUnreached);
  std::vector<float> next(layer);
  std::vector<int> from(layer * static_cast<size_t>(columns), -1);
  std::vector<float> along(static_cast<size_t>((kParts - 1) * rows));
  cost[nodeAt(startRow, startK)] = 0.0f;

  // Jumps: from a node on the line (level or dropping) the ball may fly off the line's end for
  // one to maxJumpColumns columns and be caught by a fresh stroke at the height it has then,
  // continuing at the flight's slope or the steepest drop the line allows. Flights that
  // land at column c are kept in `arrival` until the search gets there.
  constexpr int kJumped = -2;  // the `from` of a node reached by a jump (see `arrivalFrom`)
  constexpr int kMostFlightColumns = 8;
  const bool jumps = jump != nullptr && maxJumpColumns > 0;
  std::vector<float> arrival(jumps ? layer * static_cast<size_t>(columns) : 0, kUnreached);
  std::vector<int> arrivalFrom(arrival.size(), -1);
  const float partRow = rowHeight / kParts;
  auto flyFrom = [&](int c) {
    for (int k = -down; k <= 0; ++k) {
      const float s = static_cast<float>(k) * rowHeight / columnWidth;
      for (int n = 1; n <= std::min(maxJumpColumns, kMostFlightColumns) && c + n < columns; ++n) {
        // The flight's rise at every column and quarter point of it, the same for every row.
        std::array<float, kParts * kMostFlightColumns> rise{};
        float landSlope = s;
        bool flies = true;
        for (int m = 1; m <= n && flies; ++m) {
          for (int j = 1; j <= kParts && flies; ++j) {
            const float d = (static_cast<float>(m - 1) + static_cast<float>(j) / kParts) * columnWidth;
            const float r = FlightRise(d, v, s, request.drag, m == n && j == kParts ? &landSlope : nullptr);
            // Only flights over which the ball keeps most of its speed: near the end of its
            // reach (speed / drag), where it comes down depends too much on the speed it
            // leaves the line with.
            flies = !std::isnan(r) && d * request.drag <= kLongestFlightShare * v;
            rise[static_cast<size_t>((m - 1) * kParts + (j - 1))] = r;
          }
        }
        if (!flies) break;
        const int landK =
            std::clamp(static_cast<int>(std::lround(landSlope * columnWidth / rowHeight)), -down, 0);
        // A row's height plus the rise is a whole number of (quarter) rows away from it: the
        // same offsets serve every row.
        std::array<int, kParts * kMostFlightColumns> offset{};
        int lowest = 0;
        int highest = 0;
        for (int m = 1; m <= n; ++m) {
          for (int j = 1; j <= kParts; ++j) {
            const size_t at = static_cast<size_t>((m - 1) * kParts + (j - 1));
            const float unit = j == kParts ? rowHeight : partRow;
            offset[at] = static_cast<int>(std::lround(rise[at] / unit));
            const int rows0 = j == kParts ? offset[at] : (offset[at] - (kParts - 1)) / kParts;
            lowest = std::min(lowest, rows0);
            highest = std::max(highest, j == kParts ? offset[at] : (offset[at] + kParts - 1) / kParts);
          }
        }
        const size_t landAt = static_cast<size_t>(n * kParts - 1);
        const float change = kChangeCost * std::fabs(rise[landAt]);
        // Rows from which the whole flight stays within the heights planned for.
        for (int r = std::max(0, -lowest); r < std::min(rows, rows - highest); ++r) {
          const float before = cost[nodeAt(r, k)];
          if (!(before < kCollisionCost)) continue;
          float total = before + jumpCost + change;
          for (int m = 1; m <= n; ++m) {
            const size_t base = static_cast<size_t>((m - 1) * kParts);
            for (int j = 1; j < kParts; ++j)
              total += partAt(c + m, j, kParts * r + offset[base + static_cast<size_t>(j - 1)]);
            total += node[static_cast<size_t>((c + m) * rows + r + offset[base + kParts - 1])];
          }
          const size_t at = static_cast<size_t>(c + n) * layer + nodeAt(r + offset[landAt], landK);
          if (total < arrival[at]) {
            arrival[at] = total;
            arrivalFrom[at] = static_cast<int>(static_cast<size_t>(c) * layer + nodeAt(r, k));
          }
        }
      }
    }
  };
  if (jumps) flyFrom(0);
  for (int c = 1; c < columns; ++c) {
    const float* here = &node[static_cast<size_t>(c * rows)];
    for (int k = -down; k <= up; ++k) {
      // Row r is entered at slope k from row r - k of the column before.
      const int lo = std::max(0, k);
      const int hi = std::min(rows, rows + k);
      float* best = &next[nodeAt(0, k)];
      int* origin = &from[static_cast<size_t>(c) * layer + nodeAt(0, k)];
      std::fill(best, best + rows, kUnreached);
      const float change = kChangeCost * rowHeight * static_cast<float>(std::abs(k));
      for (int j = 1; j < kParts; ++j) {
        float* points = &along[static_cast<size_t>((j - 1) * rows)];
        for (int r = lo; r < hi; ++r) points[r] = partAt(c, j, (kParts - j) * (r - k) + j * r);
      }
      // Every slope the step may be entered from, in ascending order; for each node the
      // first of equal totals wins. An unreached origin (an infinite cost) never wins.
      static_assert(kParts == 4, "the step below adds three points along it");
      const float* quarter = &along[0];
      const float* half = &along[static_cast<size_t>(rows)];
      const float* threeQuarters = &along[static_cast<size_t>(2 * rows)];
      for (int pk : bendsInto[static_cast<size_t>(k + down)]) {
        const float* before = &cost[nodeAt(0, pk)];
        const int originBase = (pk + down) * rows - k;
        for (int r = lo; r < hi; ++r) {
          float total = before[r - k] + here[r] + change;
          total += quarter[r];
          total += half[r];
          total += threeQuarters[r];
          // Written without a branch, so that the compiler can do several rows at once:
          // the minimum keeps the earlier of equal totals, and the mask is all ones where
          // this slope is cheaper.
          const float held = best[r];
          const int cheaper = -static_cast<int>(total < held);
          best[r] = std::min(held, total);
          origin[r] = (cheaper & (originBase + r)) | (~cheaper & origin[r]);
        }
      }
    }
    if (jumps) {
      for (size_t i = 0; i < layer; ++i) {
        const size_t at = static_cast<size_t>(c) * layer + i;
        if (arrival[at] < next[i]) {
          next[i] = arrival[at];
          from[at] = kJumped;
        }
      }
    }
    cost.swap(next);
    if (jumps) flyFrom(c);
  }
  // The cheapest end, the first of equal ones by row, then slope.
  size_t end = nodeAt(0, -down);
  for (int r = 0; r < rows; ++r) {
    for (int k = -down; k <= up; ++k) {
      if (cost[nodeAt(r, k)] < cost[end]) end = nodeAt(r, k);
    }
  }
  std::vector<float> profile(static_cast<size_t>(columns));
  bool walledOff = true;
  for (int r = 0; r < rows && walledOff; ++r)
    walledOff = node[static_cast<size_t>(rows + r)] >= kCollisionCost;
  if (walledOff || cost[end] == kUnreached) {
    // Something ahead spans every height the road can reach: no steering passes it, so
    // keep rolling level rather than contort.
    std::fill(profile.begin(), profile.end(), heightOf(startRow));
    return profile;
  }
  int at = static_cast<int>(end);
  for (int c = columns - 1; c >= 0;) {
    profile[static_cast<size_t>(c)] = heightOf(at % rows);
    if (c == 0) break;
    const size_t here = static_cast<size_t>(c) * layer + static_cast<size_t>(at);
    if (from[here] != kJumped) {
      at = from[here];
      --c;
      continue;
    }
    // Back to where the flight began; the columns in between hold the flying ball's heights.
    const int origin = arrivalFrom[here];
    const int fromColumn = origin / static_cast<int>(layer);
    at = origin % static_cast<int>(layer);
    const float h = heightOf(at % rows);
    const float s = static_cast<float>(at / rows - down) * rowHeight / columnWidth;
    for (int m = fromColumn + 1; m < c; ++m)
      profile[static_cast<size_t>(m)] =
          h + FlightRise(static_cast<float>(m - fromColumn) * columnWidth, v, s, request.drag);
    *jump = {fromColumn, c};  // going back, the earliest jump is written last
    c = fromColumn;
  }
  profile[0] = startHeight;
  return profile;
}

}  // namespace inkroll::autoplay
