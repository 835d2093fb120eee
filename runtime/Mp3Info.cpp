#include "Mp3Info.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace rt {

namespace {

struct Header {
  Mp3Info::Version version;
  int sampleRate;
  int channels;
  int samplesPerFrame;
  int length;    // bytes, header included
  int sideInfo;  // bytes of side information after the header
};

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A layer III frame header at `p` (4 bytes), or nothing. Free-format frames
// (bitrate index 0) are not accepted: their length is not in the header.
std::optional<Header> ReadHeader(const uint8_t* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
  int versionBits = (p[1] >> 3) & 3;
  int layerBits = (p[1] >> 1) & 3;
  int bitrateIndex = p[2] >> 4;
  int rateIndex = (p[2] >> 2) & 3;
  int padding = (p[2] >> 1) & 1;
  int mode = p[3] >> 6;
  if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;

  static constexpr int kBitrate1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static constexpr int kBitrate2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  static constexpr int kRate1[3] = {44100, 48000, 32000};

  Header h{};
  bool mpeg1 = versionBits == 3;
  h.version = mpeg1 ? Mp3Info::Version::Mpeg1 : versionBits == 2 ? Mp3Info::Version::Mpeg2 : Mp3Info::Version::Mpeg25;
  h.sampleRate = kRate1[rateIndex] / (mpeg1 ? 1 : versionBits == 2 ? 2 : 4);
  h.channels = mode == 3 ? 1 : 2;
  h.samplesPerFrame = mpeg1 ? 1152 : 576;
  int bitrate = (mpeg1 ? kBitrate1 : kBitrate2)[bitrateIndex] * 1000;
  h.length = (mpeg1 ? 144 : 72) * bitrate / h.sampleRate + padding;
  h.sideInfo = mpeg1 ? (h.channels == 1 ? 17 : 32) : (h.channels == 1 ? 9 : 17);
  return h;
}

bool Same(const Header& a, const Header& b) {
  return a.version == b.version && a.sampleRate == b.sampleRate;
}

// Skips the ID3v2 tags at the start (a tag may be followed by another).
size_t SkipId3v2(std::span<const uint8_t> b) {
  size_t pos = 0;
  while (b.size() - pos >= 10 && std::memcmp(&b[pos], "ID3", 3) == 0) {
    const uint8_t* p = &b[pos];
    if ((p[6] | p[7] | p[8] | p[9]) & 0x80) break;  // not a syncsafe size
    size_t size = (size_t{p[6]} << 21) | (size_t{p[7]} << 14) | (size_t{p[8]} << 7) | size_t{p[9]};
    size_t total = 10 + size + ((p[5] & 0x10) ? 10 : 0);
    if (total > b.size() - pos) return b.size();
    pos += total;
  }
  return pos;
}

// A frame header at `pos` that is confirmed by the next frame (or by the end
// of the data), so that a stray 0xFF byte is not taken for a frame.
std::optional<Header> ConfirmedAt(std::span<const uint8_t> b, size_t pos) {
  if (b.size() - pos < 4) return std::nullopt;
  auto h = ReadHeader(&b[pos]);
  if (!h) return std::nullopt;
  size_t next = pos + static_cast<size_t>(h->length);
  if (next > b.size()) return std::nullopt;
  if (b.size() - next < 4) return h;
  auto n = ReadHeader(&b[next]);
  if (!n || !Same(*h, *n)) return std::nullopt;
  return h;
}

// The frame count of a Xing/Info or VBRI header in the frame at `frame`, with
// the delay and padding samples of a LAME-style tag after a Xing header.
struct TagCount {
  int64_t frames = 0;
  int64_t trim = 0;
};

std::optional<TagCount> ReadTag(std::span<const uint8_t> b, size_t frame, const Header& h) {
  const uint8_t* f = &b[frame];
  size_t len = static_cast<size_t>(h.length);
  auto has = [&](size_t off, size_t n) { return off + n <= len; };

  // Xing / Info: just after the side information (after a CRC too, when the
  // frame carries one).
  for (size_t off : {size_t(4 + h.sideInfo), size_t(6 + h.sideInfo)}) {
    if (!has(off, 8) || (std::memcmp(f + off, "Xing", 4) != 0 && std::memcmp(f + off, "Info", 4) != 0)) continue;
    uint32_t flags = Be32(f + off + 4);
    size_t p = off + 8;
    if (!(flags & 1) || !has(p, 4)) return std::nullopt;
    TagCount t;
    t.frames = Be32(f + p);
    p += 4;
    if (flags & 2) p += 4;    // byte count
    if (flags & 4) p += 100;  // seek table
    if (flags & 8) p += 4;    // quality
    // LAME-style extension: 9 bytes of encoder name, then at +21 the encoder
    // delay and the end padding, 12 bits each.
    if (has(p, 24)) {
      const uint8_t* e = f + p;
      bool known = std::memcmp(e, "LAME", 4) == 0 || std::memcmp(e, "Lavf", 4) == 0 ||
                   std::memcmp(e, "Lavc", 4) == 0 || std::memcmp(e, "GOGO", 4) == 0;
      if (known) {
        int delay = (e[21] << 4) | (e[22] >> 4);
        int pad = ((e[22] & 0x0F) << 8) | e[23];
        t.trim = delay + pad;
      }
    }
    return t;
  }
  // VBRI: always 32 bytes after the header.
  if (has(36, 18) && std::memcmp(f + 36, "VBRI", 4) == 0) {
    TagCount t;
    t.frames = Be32(f + 36 + 14);
    return t;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Mp3Info> Mp3Info::Parse(std::span<const uint8_t> bytes) {
  size_t end = bytes.size();
  if (end >= 128 && std::memcmp(&bytes[end - 128], "TAG", 3) == 0) end -= 128;
  std::span<const uint8_t> b = bytes.first(end);

  // A frame right where the audio starts is trusted; anywhere further on it
  // must be confirmed by the frame after it.
  size_t pos = SkipId3v2(b);
  std::optional<Header> first;
  if (pos + 4 <= b.size()) {
    first = ReadHeader(&b[pos]);
    if (first && pos + static_cast<size_t>(first->length) > b.size()) first.reset();
  }
  while (!first && pos + 4 <= b.size() && !(first = ConfirmedAt(b, pos))) ++pos;
  if (!first) return std::nullopt;

  Mp3Info info;
  info.version = first->version;
  info.sampleRate = first->sampleRate;
  info.channels = first->channels;

  if (auto tag = ReadTag(b, pos, *first)) {
    info.fromHeader = true;
    info.frames = tag->frames;
    info.samples = tag->frames * first->samplesPerFrame - tag->trim;
    if (info.samples < 0) info.samples = 0;
    if (info.frames <= 0) return std::nullopt;
    return info;
  }

  // Count the frames; after damage, look for the next frame of the same stream.
  int64_t frames = 0;
  while (pos + 4 <= b.size()) {
    auto h = ReadHeader(&b[pos]);
    if (h && Same(*h, *first) && pos + static_cast<size_t>(h->length) <= b.size()) {
      ++frames;
      pos += static_cast<size_t>(h->length);
      continue;
    }
    ++pos;
    while (pos + 4 <= b.size()) {
      auto c = ConfirmedAt(b, pos);
      if (c && Same(*c, *first)) break;
      ++pos;
    }
  }
  info.frames = frames;
  info.samples = frames * first->samplesPerFrame;
  return info;
}

std::optional<Mp3Info> Mp3Info::Read(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;  // a read error
  }
  return Parse(bytes);
}

}  // namespace rt
