// Synthesises every sound effect of the game into a WAV file and every music track into an
// Ogg Vorbis file, all in one folder. Run by the build (cmake/assets/audio.cmake); the same input always
// gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "MixBuffer.h"
#include "OggVorbisFile.h"
#include "SongBook.h"
#include "SongRenderer.h"
#include "SoundEffects.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: inkroll_audio_synth OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "synth: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::string error;
  for (const auto& effect : synth::SoundEffects::All()) {
    if (!synth::WavFile::Write(dir / (effect.name + ".wav"), effect.samples, 1, synth::MixBuffer::kSampleRate,
                               error)) {
      std::fprintf(stderr, "synth: %s\n", error.c_str());
      return 1;
    }
  }
  // The tracks are independent, so they render side by side; each has its own seed, so the
  // bytes do not depend on the order the threads finish in.
  const auto songs = synth::SongBook::All();
  std::vector<std::future<std::vector<float>>> renders;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    renders.push_back(
        std::async(std::launch::async, [&songs, i] { return synth::SongRenderer::Render(songs[i], i + 1); }));
  }
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (!synth::OggVorbisFile::Write(dir / (songs[i].name + ".ogg"), renders[i].get(), 2,
                                     synth::MixBuffer::kSampleRate, error)) {
      std::fprintf(stderr, "synth: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
