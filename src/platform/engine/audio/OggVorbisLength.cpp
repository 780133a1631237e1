#include "platform/engine/audio/OggVorbisLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// An Ogg page header: "OggS", version, flags, granule position (8 bytes), serial, sequence,
// checksum (4 bytes each), the segment count and then the segment table.
constexpr std::size_t kPageHeader = 27;
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
// The identification packet: type 1, "vorbis", version (4 bytes), channels (1), rate (4).
constexpr std::size_t kIdentificationSize = 16;
constexpr std::size_t kRateAt = 12;
// The last page starts within this many bytes of the end (a page holds at most 65,307).
constexpr std::size_t kLastPageWindow = 65536;

std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool IsPage(const std::vector<unsigned char>& bytes, std::size_t at) {
  return at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0;
}

}  // namespace

std::optional<float> OggVorbisSeconds(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  if (!in.eof() && in.fail()) {
    error = "unreadable";
    return std::nullopt;
  }
  if (!IsPage(bytes, 0)) {
    error = "not an Ogg stream";
    return std::nullopt;
  }
  const std::size_t packet = kPageHeader + bytes[kSegmentCountAt];
  if (packet + kIdentificationSize > bytes.size() || bytes[packet] != 1 ||
      std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  const auto rate = static_cast<std::uint32_t>(LittleEndian(bytes.data() + packet + kRateAt, 4));
  if (rate == 0) {
    error = "a sample rate of 0";
    return std::nullopt;
  }
  const std::size_t floor = bytes.size() > kLastPageWindow ? bytes.size() - kLastPageWindow : 0;
  for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > floor;) {
    if (!IsPage(bytes, at)) continue;
    const std::uint64_t granule = LittleEndian(bytes.data() + at + kGranuleAt, 8);
    // A page that ends no packet carries -1; the header pages carry 0.
    if (granule == ~std::uint64_t{0}) continue;
    return static_cast<float>(static_cast<double>(granule) / rate);
  }
  error = "no page with a sample count";
  return std::nullopt;
}

}  // namespace engine
