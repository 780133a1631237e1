#include "economy/BlastCoinCollect.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "economy/CoinManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "run/Common.h"

namespace inkroll {
namespace {

constexpr const char* kLog = "COINS";

// How far a timed stage has come, 0..1; a stage of no length is over at once.
float Fraction(float timer, float length) {
  // The length is tested first, so a zero never divides. 0.15 of 0.3 seconds gives 0.5, and a
  // timer past the end stays at 1.
  return length > 0.0f ? std::clamp(timer / length, 0.0f, 1.0f) : 1.0f;
}

// Hides a hierarchy now and lets the engine remove it at the end of the frame.
void Remove(engine::Transform* t) {
  if (t == nullptr) return;
  t->gameObject().SetActive(false);
  t->gameObject().engine().Destroy(t->gameObject());
}

}  // namespace

void BlastCoinCollect::Start() {
  ReadSceneNo();
}

void BlastCoinCollect::ReadSceneNo() {
  // Raised before the parse, so a name without digits also counts as read and later bursts do not
  // log it again.
  sceneNoRead_ = true;
  const std::string& scene = engine().activeSceneName();
  try {
    sceneNo = Common::FilterNumbers(scene);
  } catch (const std::exception&) {
    sceneNo = kFallbackSceneNo;
    engine::Log::Error(kLog, "scene \"" + scene + "\" has no map number; gift bursts pay as on map " +
                                 std::to_string(kFallbackSceneNo));
  }
}

void BlastCoinCollect::CreateParent() {
  engine::GameObject& holder = engine().CreateObject("parentOfCurrency", &transform());
  holder.transform().SetPosition(startPos);
  parentOfCurrency = &holder.transform();
}

engine::GameObject* BlastCoinCollect::CreateCurrencyObj() {
  engine::Transform* holder = parentOfCurrency.Get();
  if (!coin || holder == nullptr) {
    if (!coin && !reportedNoTemplate_) {
      reportedNoTemplate_ = true;
      engine::Log::Error(kLog, "the gift burst has no coin template; its coins are paid unseen");
    }
    return nullptr;
  }
  engine::GameObject& made = engine().Instantiate(*coin, holder);
  made.SetActive(true);
  made.transform().SetPosition(holder->position());
  return &made;
}

void BlastCoinCollect::OnWorldShift(engine::Vec3 delta) {
  startPos += delta;
  for (Burst& burst : ani) {
    burst.to += delta;
    for (BurstCoin& c : burst.coins) c.goal += delta;
  }
}

void BlastCoinCollect::BoombToCollectCurrency(int /*count*/, engine::Vec3 from, engine::Vec3 to) {
  if (!sceneNoRead_) ReadSceneNo();  // a burst asked for before the effect's first frame
  startPos = from;
  CreateParent();
  engine::Random& random = engine().random();
  coinCount = random.Range(sceneNo, sceneNo + kExtraCoins + 1);

  Burst burst;
  burst.to = to;
  burst.coinCount = coinCount;
  burst.holder = parentOfCurrency;
  for (int i = 0; i < coinCount; ++i) {
    if (engine::GameObject* made = CreateCurrencyObj()) burst.coins.push_back({&made->transform(), {}});
  }
  for (BurstCoin& c : burst.coins) {
    const engine::Vec2 u = random.InsideUnitCircle();
    c.goal = c.transform->position() + engine::Vec3{u.x * range, u.y * range, 0.0f};
  }
  burst.steppedFrame = engine().time().frameCount();
  // The first step belongs to the call that starts the burst.
  if (!StepBurst(burst)) ani.push_back(std::move(burst));
}

void BlastCoinCollect::LateUpdate() {
  const std::uint64_t frame = engine().time().frameCount();
  // By index: a step pays last and touches its burst no more, so a burst that paying
  // starts (it joins at the end) leaves the index where it was.
  for (std::size_t i = 0; i < ani.size();) {
    if (ani[i].steppedFrame == frame) {
      ++i;
      continue;
    }
    ani[i].steppedFrame = frame;
    if (StepBurst(ani[i])) {
      ani.erase(ani.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

bool BlastCoinCollect::StepBurst(Burst& b) {
  if (!b.holder) return true;  // the holder went away with its coins: nothing is left to pay
  const float dt = engine().time().deltaTime();
  switch (b.stage) {
    case Stage::Boom:
      if (b.timer < timeToBoom || timeToBoom <= 0.0f) {
        b.timer += dt;
        const float t = Fraction(b.timer, timeToBoom);
        for (BurstCoin& c : b.coins) {
          if (engine::Transform* moved = c.transform.Get())
            moved->SetPosition(engine::Vec3::Lerp(moved->position(), c.goal, t));
        }
        if (timeToBoom > 0.0f) return false;
      }
      // The burst is over: the coins hang still from this frame on.
      b.stage = Stage::Pause;
      b.timer = 0.0f;
      return false;
    case Stage::Pause:
      b.timer += dt;
      if (b.timer < timeToStop) return false;
      for (BurstCoin& c : b.coins) {
        if (const engine::Transform* moved = c.transform.Get()) c.goal = moved->position();
      }
      b.stage = Stage::Collect;
      b.timer = 0.0f;
      [[fallthrough]];
    case Stage::Collect: {
      b.timer += dt;
      const float t = Fraction(b.timer, timeToCollect);
      for (BurstCoin& c : b.coins) {
        if (engine::Transform* moved = c.transform.Get()) moved->SetPosition(c.goal + (b.to - c.goal) * t);
      }
      if (t < 1.0f) return false;
      const int paid = b.coinCount;
      EndBurst(b);
      CoinManager::CoinCountNoAni(engine(), paid);
      return true;
    }
  }
  return true;
}

void BlastCoinCollect::StopAni() {
  for (Burst& b : ani) EndBurst(b);
  ani.clear();
}

void BlastCoinCollect::EndBurst(Burst& b) {
  const bool latest = b.holder.Get() == parentOfCurrency.Get();
  Remove(b.holder.Get());
  b.holder.Reset();
  if (latest) parentOfCurrency.Reset();
}

}  // namespace inkroll
