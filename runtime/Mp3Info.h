#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rt {

// The length of an MP3 file (MPEG-1, 2 or 2.5, layer III), found from its
// frame headers without decoding. Leading ID3v2 tags and a trailing ID3v1 tag
// are skipped. A Xing, Info or VBRI header gives the frame count directly
// (the encoder's delay and padding are taken off when a LAME-style tag says
// them); otherwise the frames are counted one by one.
struct Mp3Info {
  enum class Version { Mpeg1, Mpeg2, Mpeg25 };
  Version version = Version::Mpeg1;
  int sampleRate = 0;
  int channels = 0;
  int64_t frames = 0;       // audio frames (a Xing/Info/VBRI frame not counted)
  int64_t samples = 0;      // per channel, as a decoder plays them
  bool fromHeader = false;  // the count came from a Xing, Info or VBRI header

  double DurationMs() const { return sampleRate > 0 ? 1000.0 * static_cast<double>(samples) / sampleRate : 0; }

  // Nothing when the bytes hold no layer III frame.
  static std::optional<Mp3Info> Parse(std::span<const uint8_t> bytes);
  // Nothing when the file cannot be read or is not an MP3 file.
  static std::optional<Mp3Info> Read(const std::string& path);
};

}  // namespace rt
