/*
 * Turns a resource path into a clip in two steps: Resolve picks a file under the assets folder,
 * then Load checks that it exists and measures it. With a device the decoded samples go into the
 * clip; without one only the length is kept, taken from the Ogg pages or the WAV data.
 */
#include "platform/engine/audio/ClipLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/audio/OggVorbisLength.h"

namespace engine {

namespace {

int BytesPerFrame(SDL_AudioFormat format, int channels) {
  return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
}

}  // namespace

std::optional<std::filesystem::path> ClipLoader::Resolve(std::string_view resourcePath) const {
  const std::filesystem::path relative(resourcePath);
  // On Windows "C:x" has a drive but is not absolute, so the root name is tested as well.
  if (resourcePath.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative) {
    // Only a whole part counts: "a/../b" is refused although it stays inside, while "a..b" passes.
    if (part == "..") return std::nullopt;
  }
  if (!relative.has_filename()) return std::nullopt;
  const std::filesystem::path file = assetsDir_ / relative;
  for (std::string_view extension : kExtensions) {
    // A known extension is taken as given, leaving existence to Load. Any other stays part of the
    // name: "Hit.v2" tries "Hit.v2.ogg", then "Hit.v2.wav".
    if (relative.extension() == extension) return file;
  }
  std::filesystem::path candidate;
  for (std::string_view extension : kExtensions) {
    candidate = file;
    candidate += extension;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) break;
  }
  return candidate;
}

std::shared_ptr<const AudioClip> ClipLoader::Load(std::string_view resourcePath, bool withDevice,
                                                  std::string& error) const {
  const auto file = Resolve(resourcePath);
  if (!file) {
    error = "refusing clip path \"" + std::string(resourcePath) + "\" (not a path inside the assets)";
    return nullptr;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*file, ec)) {
    error = "missing clip \"" + std::string(resourcePath) + "\" (" + file->string() + ")";
    return nullptr;
  }
  const std::string name = file->stem().string();
  auto fail = [&](const char* what) -> std::shared_ptr<const AudioClip> {
    error = "cannot read clip \"" + std::string(resourcePath) + "\": " + what;
    return nullptr;
  };

  if (withDevice) {
    // The 1 hands the file handle to the loader, which closes it on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1);
    if (chunk == nullptr) return fail(Mix_GetError());
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    // Loading converted the samples to the device's format, so the length must be worked out with
    // the device's rate and frame size, not the file's.
    Mix_QuerySpec(&freq, &format, &channels);
    const int frame = BytesPerFrame(format, channels);
    if (chunk->alen == 0 || freq <= 0 || frame <= 0) {
      Mix_FreeChunk(chunk);
      return fail("no samples");
    }
    // Whole frames: a trailing partial frame is no sound.
    const float seconds = static_cast<float>(chunk->alen / frame) /  // NOLINT(bugprone-integer-division)
                          static_cast<float>(freq);
    return std::make_shared<const AudioClip>(name, seconds, chunk);
  }

  if (file->extension() == ".ogg") {
    std::string why;
    const auto seconds = OggVorbisSeconds(*file, why);
    if (!seconds) return fail(why.c_str());
    if (*seconds <= 0.0f) return fail("no samples");
    return std::make_shared<const AudioClip>(name, *seconds, nullptr);
  }
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file->c_str(), &wavFormat, &buffer, &length) == nullptr) return fail(SDL_GetError());
  // Only the byte count is needed, so the buffer is freed before any later check can return.
  SDL_FreeWAV(buffer);
  const int frame = BytesPerFrame(wavFormat.format, wavFormat.channels);
  if (length == 0 || wavFormat.freq <= 0 || frame <= 0) return fail("no samples");
  // These samples are unconverted, so the file's own format applies: 44,100 bytes of 16-bit mono
  // at 22,050 Hz are 22,050 frames, or 1 second.
  const float seconds =
      static_cast<float>(length / static_cast<Uint32>(frame)) /  // NOLINT(bugprone-integer-division)
      static_cast<float>(wavFormat.freq);
  return std::make_shared<const AudioClip>(name, seconds, nullptr);
}

}  // namespace engine
