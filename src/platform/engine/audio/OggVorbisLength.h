#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The length in seconds of an Ogg Vorbis file, read from its headers without decoding it:
// the sample rate in the identification header, the sample count in the last page's
// granule position. Nothing (and `error` set) when the file is not a readable Ogg Vorbis
// stream; a stream that holds no sample measures 0.
std::optional<float> OggVorbisSeconds(const std::filesystem::path& file, std::string& error);

}  // namespace engine
