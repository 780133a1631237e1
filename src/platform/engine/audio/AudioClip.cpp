#include "platform/engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(lengthSeconds), chunk_(chunk) {}

AudioClip::~AudioClip() {
  // Safe after the device has closed too: the mixer then only frees the memory.
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace engine
