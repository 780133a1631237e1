/*
 * Encodes interleaved float samples as an Ogg Vorbis file with libvorbis. Write sets up an
 * Encoder, writes the three header packets, then feeds the samples in chunks; after each chunk
 * Drain turns the finished blocks into packets, packets into pages, and pages into file bytes. A
 * zero-length chunk ends the stream and lets the last blocks out. Failures to set up or write come
 * back as false with a message in `error`.
 */
#include "OggVorbisFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace synth {
namespace {

// The one stream of every file.
constexpr int kSerial = 0x696b726c;
// Frames handed to the encoder at a time.
constexpr long kChunkFrames = 4096;

// The encoder's state, released in reverse order of set-up whatever path leaves Write.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once the three inner states exist, so a refused format releases only info and comment.
  bool dspReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (dspReady) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A copy would release the same library memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Moves every finished block through the encoder into pages.
void Drain(Encoder& e, std::ofstream& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    // No packet is taken here: the bitrate manager gets the block and hands the packets out below.
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page) != 0) WritePage(out, page);
    }
  }
}

}  // namespace

bool OggVorbisFile::Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels,
                          int sampleRate, std::string& error) {
  Encoder e;
  // The channel test comes first and also keeps zero out of the division by `channels` below.
  if (channels < 1 || vorbis_encode_init_vbr(&e.info, channels, sampleRate, kQuality) != 0) {
    error = "the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
            std::to_string(sampleRate) + " Hz";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "TITLE", path.stem().string().c_str());
  vorbis_comment_add_tag(&e.comment, "ARTIST", "Inkroll");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kSerial);
  e.dspReady = true;

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  // The headers stand on pages of their own, so the audio starts on a fresh page.
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);

  // Integer division drops an incomplete last frame: 7 samples in stereo give 3 frames.
  const long frames = static_cast<long>(samples.size()) / channels;
  for (long at = 0; at < frames; at += kChunkFrames) {
    const long n = std::min(kChunkFrames, frames - at);
    // The library wants one array per channel and lends a buffer for each chunk, so the
    // interleaved samples are split here.
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = samples[static_cast<std::size_t>((at + i) * channels + c)];
    }
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    Drain(e, out);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  Drain(e, out);
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
  // Closing first pushes out buffered bytes, so a full disk shows in the check below.
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace synth
