/*
 * Runs coin flights side by side, each with its own record in flights_. Play hands a request to
 * the component in Instance; BeginAnimation turns it into a Flight and steps it at once, and
 * LateUpdate steps the flights from then on. Step releases waves through MakeCoin, moves and spins
 * the coins, passes those that arrive to Land and reports when the flight can be dropped.
 */
#include "economy/CoinAnimation.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "presentation/BackManager.h"

namespace inkroll {

float CoinAnimation::Play(int type, engine::Vec3 source, engine::Vec3 target, int count) {
  CoinAnimation* flight = Instance.Get();
  if (flight == nullptr) return 0.0f;
  return flight->BeginAnimation(type, source, target, count);
}

void CoinAnimation::BtnPlay() {
  const engine::Screen& screen = engine().screen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  Play(0, {w * 0.5f, h * 0.5f, 0.0f}, {w - kSampleTargetInsetX, h - kSampleTargetInsetY, 0.0f}, kSampleCount);
}

// The halving is whole-number: 5 waves give 1 2 3 2 1, and a single wave gives one coin. An even
// count ends on 2.
int CoinAnimation::WaveSize(int wave, int count) {
  const int half = count / 2;
  return wave < half ? wave + 1 : 2 * half - wave + 1;
}

void CoinAnimation::Start() {
  Instance = this;
}

void CoinAnimation::OnDestroy() {
  // Another instance may have taken the place since, so only the current holder clears it.
  if (Instance == this) Instance.Reset();
}

float CoinAnimation::BeginAnimation(int type, engine::Vec3 source, engine::Vec3 target, int count) {
  assert(mMoveSpeed > 0.0f && "CoinAnimation: mMoveSpeed must be positive");
  const float flyTime = (target - source).Length() / mMoveSpeed;
  // The sign is tested before the cast, which would turn a negative type into a huge index.
  // MakeCoin relies on this check and does not repeat it.
  if (type < 0 || static_cast<std::size_t>(type) >= coinTemplates.size() || !coinTemplates[type]) {
    engine::Log::Error(
        "COINS", "no coin template for flight type " + std::to_string(type) + "; the flight is skipped");
    return flyTime;
  }
  auto flight = std::make_unique<Flight>();
  flight->flyTime = flyTime;
  flight->type = type;
  flight->source = source;
  flight->target = target;
  flight->count = std::clamp(count, kMinCount, kMaxCount);
  // The reference stays good after the move below, since only the pointer changes hands and not
  // the Flight.
  Flight& started = *flight;
  flights_.push_back(std::move(flight));
  // Like a coroutine, the flight takes its first step in the call that starts it.
  if (Step(started)) Forget(started);
  return flyTime;
}

void CoinAnimation::LateUpdate() {
  // Flights are held by pointer and walked by index, so a coin's template or a landing
  // that starts another flight cannot pull a flight from under its own step.
  for (std::size_t i = 0; i < flights_.size();) {
    if (Step(*flights_[i])) {
      // The next flight slides into this slot, so the index stays where it is.
      flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void CoinAnimation::Forget(const Flight& flight) {
  std::erase_if(flights_, [&flight](const std::unique_ptr<Flight>& f) { return f.get() == &flight; });
}

bool CoinAnimation::Step(Flight& flight) {
  const std::uint64_t frame = engine().time().frameCount();
  if (flight.steppedFrame == frame) return false;  // one step a frame
  flight.steppedFrame = frame;
  const float dt = engine().time().deltaTime();

  // The timer starts at 0, so the first wave leaves on the first step. It runs down only on frames
  // without a wave, and at most one wave leaves per frame: with mRate 0.03 and frames of 0.02 s it
  // goes 0.03, 0.01, -0.01, and the next wave leaves on the third frame.
  if (flight.wavesMade < flight.count && flight.waveTimer <= 0.0f) {
    for (int i = WaveSize(flight.wavesMade, flight.count); i > 0; --i) MakeCoin(flight);
    flight.waveTimer = mRate;
    ++flight.wavesMade;
  } else {
    flight.waveTimer -= dt;
  }

  // Walked from the back, so an erase shifts only coins that have already been handled.
  for (std::size_t i = flight.coins.size(); i-- > 0;) {
    Coin& coin = flight.coins[i];
    engine::Transform* t = coin.mTransform.Get();
    if (t == nullptr) {  // destroyed by someone else: nothing left to fly
      flight.coins.erase(flight.coins.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float p = std::clamp(coin.mMoveProgress, 0.0f, 1.0f);
    t->SetPosition(coin.startIn + (coin.targetIn - coin.startIn) * p);
    coin.mRotation += coin.mRotateSpeed * dt;
    coin.ApplyRotation();
    // Progress grows per second by the curve's value times the flight factor: a curve of 1 and a
    // factor of 5 land a coin in about 0.2 seconds. The floor keeps a curve that touches 0 from
    // holding a coin in the air, which would keep the flight from ending.
    coin.mMoveProgress +=
        std::max(mMoveSpeedCurve.Evaluate(coin.mMoveProgress), kMinProgressRate) * flight.flyTime * dt;
    if (coin.mMoveProgress >= 1.0f) {
      Land(flight, coin);
      flight.coins.erase(flight.coins.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Both conditions are needed, because the list can be empty between two waves.
  return flight.wavesMade >= flight.count && flight.coins.empty();
}

void CoinAnimation::MakeCoin(Flight& flight) {
  engine::Random& random = engine().random();
  Coin coin;
  // Draw order: spin x, y, z; orientation x, y, z; scatter x, y, z.
  const float sx = random.Range(0.0f, 360.0f);
  const float sy = random.Range(0.0f, 360.0f);
  const float sz = random.Range(0.0f, 360.0f);
  coin.mRotateSpeed = engine::Vec3{sx, sy, sz} * mRotateSpeed;
  const float ox = random.Range(0.0f, 360.0f);
  const float oy = random.Range(0.0f, 360.0f);
  const float oz = random.Range(0.0f, 360.0f);
  coin.mRotation = {ox, oy, oz};

  engine::GameObject& object = engine().Instantiate(*coinTemplates[flight.type], &transform());
  object.SetActive(true);
  engine::Transform& t = object.transform();
  t.SetPosition(flight.source);
  // Must be set before ApplyRotation, which does nothing without a transform.
  coin.mTransform = &t;
  coin.ApplyRotation();  // the local scale (1, 1, 1), seen turned

  const float r = startRangeOffect;
  const float dx = random.Range(-r, r);
  const float dy = random.Range(-r, r);
  const float dz = random.Range(-r, r);
  // Only the start is scattered; the target is shared, so the coins draw together on their way.
  // The object itself moves here from the source in the same Step.
  coin.startIn = flight.source + engine::Vec3{dx, dy, dz};
  coin.targetIn = flight.target;
  coin.mMoveProgress = 0.0f;
  flight.coins.push_back(coin);
}

void CoinAnimation::Land(const Flight& flight, Coin& coin) {
  if (BackManager* audio = BackManager::Instance(engine())) {
    if (flight.type == 0) {
      audio->PlaySound("CollectCoin", kCoinVolume);
    } else {
      audio->PlaySound("CollectMoney", kMoneyVolume);
    }
  }
  if (engine::Transform* t = coin.mTransform.Get()) engine().Destroy(t->gameObject());
}

}  // namespace inkroll
