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
  if (!ani) return;
  ani->to += delta;
  for (BurstCoin& c : ani->coins) c.goal += delta;
}

void BlastCoinCollect::BoombToCollectCurrency(int /*count*/, engine::Vec3 from, engine::Vec3 to) {
  if (isPlaying()) return;
  if (!sceneNoRead_) ReadSceneNo();  // a burst asked for before the effect's first frame
  startPos = from;
  CreateParent();
  engine::Random& random = engine().random();
  coinCount = random.Range(sceneNo, sceneNo + kExtraCoins + 1);

  Burst burst;
  burst.to = to;
  for (int i = 0; i < coinCount; ++i) {
    if (engine::GameObject* made = CreateCurrencyObj()) burst.coins.push_back({&made->transform(), {}});
  }
  for (BurstCoin& c : burst.coins) {
    const engine::Vec2 u = random.InsideUnitCircle();
    c.goal = c.transform->position() + engine::Vec3{u.x * range, u.y * range, 0.0f};
  }
  burst.steppedFrame = engine().time().frameCount();
  ani = std::move(burst);
  StepBurst();  // the first step belongs to the call that starts the burst
}

void BlastCoinCollect::LateUpdate() {
  if (!ani || ani->steppedFrame == engine().time().frameCount()) return;
  ani->steppedFrame = engine().time().frameCount();
  StepBurst();
}

void BlastCoinCollect::StepBurst() {
  if (!parentOfCurrency) {  // the holder went away with its coins: nothing is left to pay
    ani.reset();
    return;
  }
  Burst& b = *ani;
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
        if (timeToBoom > 0.0f) return;
      }
      // The burst is over: the coins hang still from this frame on.
      b.stage = Stage::Pause;
      b.timer = 0.0f;
      return;
    case Stage::Pause:
      b.timer += dt;
      if (b.timer < timeToStop) return;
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
      if (t < 1.0f) return;
      CoinManager::CoinCountNoAni(engine(), coinCount);
      EndBurst();
      return;
    }
  }
}

void BlastCoinCollect::StopAni() {
  if (!isPlaying()) return;
  EndBurst();
}

void BlastCoinCollect::EndBurst() {
  ani.reset();
  Remove(parentOfCurrency.Get());
  parentOfCurrency.Reset();
}

}  // namespace inkroll
