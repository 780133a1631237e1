#include "platform/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/haptics/SdlRumble.h"

namespace haptics {
namespace {

// A tap lasts between these, the sharper the shorter.
constexpr float kSharpTapSeconds = 0.02f;
constexpr float kSoftTapSeconds = 0.05f;

// The predefined patterns. Success is a light tap and a firmer, crisper one; failure is
// three heavy, dull taps.
constexpr PatternTap kSuccess[] = {{0.0f, 0.5f, 0.5f}, {0.12f, 1.0f, 0.8f}};
constexpr PatternTap kFailure[] = {{0.0f, 0.9f, 0.2f}, {0.1f, 0.9f, 0.2f}, {0.2f, 1.0f, 0.1f}};

float Unit(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// Intensity sets the strength, sharpness shares it between the dull and the crisp motor.
HapticPulse Tap(float intensity, float sharpness) {
  const float i = Unit(intensity);
  const float s = Unit(sharpness);
  return {i * (1.0f - s), i * s, kSoftTapSeconds + (kSharpTapSeconds - kSoftTapSeconds) * s};
}

}  // namespace

Haptics::Haptics(std::unique_ptr<HapticBackend> backend)
    : engine::EngineSystem(engine::SystemPlace::kHaptics), backend_(std::move(backend)) {}

void Haptics::PlayTransient(float intensity, float sharpness) {
  if (!enabled_) return;
  Record({HapticKind::Transient, Unit(intensity), Unit(sharpness)});
  if (backend_ != nullptr) backend_->Play(Tap(intensity, sharpness));
}

void Haptics::PlaySuccess() {
  PlayPattern(HapticKind::Success, kSuccess);
}
void Haptics::PlayFailure() {
  PlayPattern(HapticKind::Failure, kFailure);
}

// A new pattern replaces what is left of the previous one, so two never blur together.
void Haptics::PlayPattern(HapticKind kind, std::span<const PatternTap> taps) {
  if (!enabled_) return;
  Record({kind});
  pending_.clear();
  for (const PatternTap& t : taps) pending_.push_back({t.at, Tap(t.intensity, t.sharpness)});
  Advance(0.0f);
}

void Haptics::SetHapticsEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  pending_.clear();
  if (backend_ != nullptr) backend_->Stop();
}

void Haptics::Update(engine::Engine& engine, float /*dt*/) {
  Advance(engine.time().unscaledDeltaTime());
}

void Haptics::Advance(float seconds) {
  for (Scheduled& s : pending_) s.at -= seconds;
  while (!pending_.empty() && pending_.front().at <= 0.0f) {
    const HapticPulse pulse = pending_.front().pulse;
    pending_.erase(pending_.begin());
    if (backend_ != nullptr) backend_->Play(pulse);
  }
}

void Haptics::Record(HapticCall call) {
  calls_.push_back(call);
  if (calls_.size() > kRecordLength) calls_.pop_front();
  ++played_;
}

Haptics& InstallHaptics(engine::Engine& engine) {
  return engine.AddSystem(std::make_unique<Haptics>(SdlRumble::Open()));
}

Haptics* HapticsOf(engine::Engine& engine) {
  if (auto* haptics = engine.GetSystem<Haptics>()) return haptics;
  engine.ReportMissing("HAPTICS", "haptics", "no haptics were installed; nothing vibrates");
  return nullptr;
}

}  // namespace haptics
