// What the game pays on the main thread for its sounds: an effect played by name (a cached
// clip, a free channel) and a frame with the music source playing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/InstallAudio.h"

namespace {

engine::AppPaths GameAssets() {
  engine::AppPaths paths;
  const char* assets = std::getenv("INKROLL_ASSETS");
  paths.assets = assets != nullptr ? assets : "assets";
  return paths;
}

void BM_PlayEffectByName(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Engine e;
  auto& audio = engine::InstallAudio(e, GameAssets(), engine::AudioOutput::Device);
  if (audio.LoadClip("Audio/CollectCoin") == nullptr) {
    state.SkipWithError("no Audio/CollectCoin: build inkroll_assets and set INKROLL_ASSETS");
    return;
  }
  for (auto _ : state) {
    audio.PlayOneShot(audio.LoadClip("Audio/CollectCoin"), 0.1f);
  }
  state.counters["device"] = audio.deviceOpen() ? 1 : 0;
}
BENCHMARK(BM_PlayEffectByName)->Unit(benchmark::kMicrosecond);

void BM_FrameWithMusicPlaying(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Engine e;
  auto& audio = engine::InstallAudio(e, GameAssets(), engine::AudioOutput::Device);
  auto& music = e.CreateObject("Music").AddComponent<engine::AudioSource>();
  music.SetClip(audio.LoadClip("Audio/Main"));
  music.loop = true;
  music.Play();
  for (auto _ : state) e.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithMusicPlaying)->Unit(benchmark::kMicrosecond);

}  // namespace
