/*
 * Adds the audio system to the engine and looks clips up through it.
 */
#include "platform/engine/audio/InstallAudio.h"

#include <cassert>

namespace engine {

AudioSystem& InstallAudio(Engine& engine, const AppPaths& paths, AudioOutput output) {
  // Checked only in builds with asserts enabled; callers must install the system once per engine.
  assert(engine.GetSystem<AudioSystem>() == nullptr &&
         "InstallAudio: the engine already has an audio system");
  return engine.AddSystem(std::make_unique<AudioSystem>(paths.assets, output));
}

std::shared_ptr<const AudioClip> LoadClip(Engine& engine, std::string_view resourcePath) {
  AudioSystem* audio = engine.GetSystem<AudioSystem>();
  return audio != nullptr ? audio->LoadClip(resourcePath) : nullptr;
}

}  // namespace engine
