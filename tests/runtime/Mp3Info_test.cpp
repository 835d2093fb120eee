/*
 * Checks that the length of an MP3 is found from its frames or from a count stored in a header,
 * and that data without a usable frame gives no value. Sound files from the test data folder go
 * through Read, while bytes altered or built in memory go through Parse. The built cases start
 * from one valid frame and change single header bytes, so each differs from good data in one
 * respect.
 */
#include "runtime/Mp3Info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace rt;
using V = rt::Mp3Info::Version;

namespace {

std::string Fixture(const std::string& name) { return std::string(VELUNTO_TEST_DATA) + "/sound/" + name; }

// A file that can't be opened gives an empty vector, not an error, so callers must check what they
// parse from it.
std::vector<uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Mp3InfoTest, FixtureLengthsMatchTheDecodedLengthWithinAFrame) {
  struct Case {
    const char* file;
    V version;
    int rate, channels;
    bool fromHeader;
    double seconds;  // what a decoder plays (README.md in the folder)
  };
  const Case cases[] = {
      {"tone22k_mono_cbr.mp3", V::Mpeg2, 22050, 1, false, 12143 / 22050.0},
      {"tone44k_stereo_vbr.mp3", V::Mpeg1, 44100, 2, true, 1.3},
      {"tone8k_untagged.mp3", V::Mpeg25, 8000, 1, false, 2927 / 8000.0},
      {"tone8k_id3v1.mp3", V::Mpeg25, 8000, 1, true, 0.25},
      {"tone24k_id3v2.mp3", V::Mpeg2, 24000, 2, true, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto info = Mp3Info::Read(Fixture(c.file));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->version, c.version);
    EXPECT_EQ(info->sampleRate, c.rate);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->fromHeader, c.fromHeader);
    // A frame holds 1152 samples in MPEG-1 layer III and 576 in the later versions. At 8000 Hz
    // that allows 72 ms of difference, at 44100 Hz about 26 ms.
    double frameMs = 1000.0 * (c.version == V::Mpeg1 ? 1152 : 576) / c.rate;
    EXPECT_NEAR(info->DurationMs(), c.seconds * 1000, frameMs);
  }
}

TEST(Mp3InfoTest, CountsFramesAcrossDamage) {
  std::vector<uint8_t> clean = Bytes(Fixture("tone8k_untagged.mp3"));
  auto before = Mp3Info::Parse(clean);
  ASSERT_TRUE(before.has_value());

  // Junk with a false sync word between the first and the second frame, and
  // junk at the end, as a cut download leaves it.
  int firstLength = 72 * 8000 / 8000;  // the file's frames: 8 kbit/s at 8 kHz, unpadded
  // These two checks guard the 72 bytes computed above: the bit rate index must be 1 and the
  // padding bit clear, or the junk would land inside a frame.
  ASSERT_EQ(clean[2] >> 4, 1);
  ASSERT_EQ((clean[2] >> 1) & 1, 0);
  std::vector<uint8_t> damaged(clean.begin(), clean.begin() + firstLength);
  // FF F3 12 reads as a valid MPEG-2 header, so one plausible header isn't enough to count a
  // frame.
  for (uint8_t b : {0x00, 0xFF, 0xF3, 0x12, 0x34, 0x56, 0x78}) damaged.push_back(b);
  damaged.insert(damaged.end(), clean.begin() + firstLength, clean.end());
  for (uint8_t b : {0xFF, 0xE3, 0x00}) damaged.push_back(b);

  auto after = Mp3Info::Parse(damaged);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->frames, before->frames);
  EXPECT_EQ(after->samples, before->samples);
}

// One MPEG-1 layer III frame, 128 kbit/s, 44.1 kHz, stereo: 417 bytes.
std::vector<uint8_t> Frame() {
  // 144 * 128000 / 44100 is 417.96, rounded down to 417 as the padding bit is clear.
  std::vector<uint8_t> f(417, 0);
  f[0] = 0xFF;
  f[1] = 0xFB;
  f[2] = 0x90;
  f[3] = 0x00;
  return f;
}

TEST(Mp3InfoTest, VbriHeaderGivesTheFrameCount) {
  std::vector<uint8_t> bytes = Frame();
  const uint8_t vbri[] = {'V', 'B', 'R', 'I', 0, 1, 0, 0, 0, 75, 0, 1, 0, 0, 0, 0, 0x01, 0x2C};  // 300 frames
  // Offset 36 is the 4 header bytes plus 32, where a VBRI header has its fixed place.
  std::copy(std::begin(vbri), std::end(vbri), bytes.begin() + 36);
  // Only four frames are really there, so a result of 300 can come from the header alone.
  for (int i = 0; i < 3; ++i) {
    auto f = Frame();
    bytes.insert(bytes.end(), f.begin(), f.end());
  }
  auto info = Mp3Info::Parse(bytes);
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->fromHeader);
  EXPECT_EQ(info->frames, 300);
  EXPECT_NEAR(info->DurationMs(), 300 * 1152 * 1000.0 / 44100, 1e-9);
}

TEST(Mp3InfoTest, WhatHoldsNoFrameIsNotAnMp3File) {
  // The tag states 20 bytes after its own 10, hence the resize to 30.
  std::vector<uint8_t> id3Only = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
  id3Only.resize(30, 0);
  id3Only.insert(id3Only.end(), {0xFF, 0xFB, 0x90});  // a cut first header
  std::vector<uint8_t> layer2 = Frame();
  layer2[1] = 0xFD;  // layer II
  std::vector<uint8_t> badRate = Frame();
  badRate[2] = 0x9C;  // sample rate index 3
  // Tag sizes use seven bits per byte, so this one claims 268435455 bytes.
  std::vector<uint8_t> oversized = {'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F};  // a tag longer than the file
  const std::vector<uint8_t> cases[] = {
      {}, {0xFF}, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, id3Only, layer2, badRate, oversized,
  };
  for (const auto& c : cases) EXPECT_FALSE(Mp3Info::Parse(c).has_value()) << c.size() << " bytes";
  EXPECT_FALSE(Mp3Info::Read(Fixture("no-such-file.mp3")).has_value());
  // The path of a folder, which exists but can't be read as a file.
  EXPECT_FALSE(Mp3Info::Read(std::string(VELUNTO_TEST_DATA) + "/sound").has_value());
}

}  // namespace
