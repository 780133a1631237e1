#pragma once

#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"

namespace engine {

// Adds the audio system to the engine, its clips resolved under the app's assets folder.
// With AudioOutput::Device it opens the sound card and falls back to silence when there is
// none; the app passes AudioOutput::Silent for headless runs.
AudioSystem& InstallAudio(Engine& engine, const AppPaths& paths, AudioOutput output = AudioOutput::Device);

// The clip at a resource path through the installed audio system; null (and silent) when
// the engine has no audio system.
std::shared_ptr<const AudioClip> LoadClip(Engine& engine, std::string_view resourcePath);

}  // namespace engine
