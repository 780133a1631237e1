#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"

namespace engine {

// Finds and decodes clips by resource path: "Audio/Main" is the file Audio/Main.ogg under
// the assets folder if there is one (the music is Ogg Vorbis), else Audio/Main.wav (the
// effects). Paths that could leave the assets folder (absolute, or with a ".."
// part) are refused like missing files.
class ClipLoader {
 public:
  // The extensions tried for a path without one, in order.
  static constexpr std::string_view kExtensions[] = {".ogg", ".wav"};

  explicit ClipLoader(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

  // The file a resource path names, or nothing when the path is not a safe relative path.
  // Without an extension it is the first file that exists of the extensions tried, or the
  // last of them when none does.
  std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;

  // Decodes the clip for the open mixer (withDevice) or only checks and measures it. On
  // failure returns null and sets `error` to a one-line reason.
  std::shared_ptr<const AudioClip> Load(std::string_view resourcePath, bool withDevice,
                                        std::string& error) const;

 private:
  std::filesystem::path assetsDir_;
};

}  // namespace engine
