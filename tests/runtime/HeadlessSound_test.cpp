/*
 * Plays sound files against the stage's virtual clock, so an ending depends on ticks and not on
 * real time. Tests start a sound with PlayTimed, move the clock with Frames and then look at the
 * recorded end time. That time stays at -1 when a channel is stopped, when its file cannot be read
 * or when its report is not yet due.
 */
#include "runtime/HeadlessSound.h"
#include "runtime/Log.h"

#include <gtest/gtest.h>

#include "runtime/Stage.h"

using namespace rt;

namespace {

std::string Fixture(const std::string& name) { return std::string(VELUNTO_TEST_DATA) + "/sound/" + name; }

struct HeadlessSoundTest : ::testing::Test {
  // Declared before the sound system, which is built on it and so must be destroyed first.
  Stage stage{100, 100, 25};  // 40 ms frames
  HeadlessSound sound{stage};
  std::vector<std::shared_ptr<Channel>> held;  // a channel nobody holds reports nothing

  // Plays `file` and returns a flag set to the stage time of its end report.
  std::shared_ptr<double> PlayTimed(const std::string& file, std::shared_ptr<Channel>* out = nullptr) {
    // Shared with the callback, which runs long after this function has returned.
    auto endedAt = std::make_shared<double>(-1);
    auto ch = sound.Play(Fixture(file));
    ch->OnComplete([this, endedAt] { *endedAt = stage.Now(); });
    held.push_back(ch);
    if (out) *out = ch;
    return endedAt;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) stage.Tick(stage.FrameMs());
  }
};

TEST_F(HeadlessSoundTest, ChannelEndsAfterTheFilesLengthInVirtualTime) {
  struct Case {
    const char* file;
    double ms;
  };
  for (Case c : {Case{"tone8k_id3v1.mp3", 250}, Case{"tone44k_stereo_vbr.mp3", 1300}}) {
    SCOPED_TRACE(c.file);
    double start = stage.Now();
    std::shared_ptr<Channel> ch;
    auto endedAt = PlayTimed(c.file, &ch);
    EXPECT_TRUE(ch->Playing());
    stage.RunTasks();  // not inside the call, and not before its time either
    EXPECT_EQ(*endedAt, -1);
    // For 250 ms this is 6 whole frames plus 2, or 320 ms, enough to pass the end.
    Frames(int(c.ms / 40) + 2);
    // Reported on the first turn at or after the end.
    EXPECT_GE(*endedAt - start, c.ms - 1);
    // With 40 ms frames a 250 ms sound falls between turns, so its report may come up to one frame
    // late.
    EXPECT_LT(*endedAt - start, c.ms + 40);
    EXPECT_FALSE(ch->Playing());
  }
  EXPECT_EQ(sound.Playing(), 0);
}

TEST_F(HeadlessSoundTest, StoppedChannelNeverReports) {
  std::shared_ptr<Channel> stopped, stoppedTwice, kept;
  auto a = PlayTimed("tone8k_id3v1.mp3", &stopped);
  auto b = PlayTimed("tone8k_id3v1.mp3", &stoppedTwice);
  auto c = PlayTimed("tone8k_id3v1.mp3", &kept);
  Frames(3);
  stopped->Stop();
  // Stopping twice must do no more than stopping once; the count of playing channels below still
  // comes to 1.
  stoppedTwice->Stop();
  stoppedTwice->Stop();
  EXPECT_FALSE(stopped->Playing());
  EXPECT_EQ(sound.Playing(), 1);
  Frames(20);
  EXPECT_EQ(*a, -1);
  EXPECT_EQ(*b, -1);
  EXPECT_GE(*c, 250);
  kept->Stop();  // after its end: nothing happens
}

TEST_F(HeadlessSoundTest, StopAllStopsEveryChannel) {
  std::shared_ptr<Channel> x, y;
  auto a = PlayTimed("tone8k_id3v1.mp3", &x);
  auto b = PlayTimed("tone24k_id3v2.mp3", &y);
  stage.StopAllSounds();  // without a sound system set: nothing
  // The fixture does not connect the two, so until here the stage has no way to reach these
  // channels.
  stage.SetSound(&sound);
  stage.StopAllSounds();
  EXPECT_FALSE(x->Playing());
  EXPECT_FALSE(y->Playing());
  Frames(30);
  EXPECT_EQ(*a, -1);
  EXPECT_EQ(*b, -1);
  // Playing goes on afterwards.
  auto c = PlayTimed("tone8k_id3v1.mp3");
  Frames(8);
  EXPECT_GE(*c, 0);
}

TEST_F(HeadlessSoundTest, UnreadableFilePlaysNothingAndNeverReports) {
  Log::Clear();
  for (const char* f : {"no-such.mp3", "README.md"}) {
    SCOPED_TRACE(f);
    std::shared_ptr<Channel> ch;
    // Even an unreadable file yields a channel, so callers can set a callback and call Stop
    // without checking for null.
    auto endedAt = PlayTimed(f, &ch);
    EXPECT_FALSE(ch->Playing());
    Frames(100);
    EXPECT_EQ(*endedAt, -1);
    ch->Stop();
  }
  // The record holds what was asked for, in order, whether or not it could be played.
  EXPECT_EQ(sound.Played(), (std::vector<std::string>{Fixture("no-such.mp3"), Fixture("README.md")}));
  // Each is logged the first time only.
  for (const char* f : {"no-such.mp3", "README.md"}) sound.Play(Fixture(f));
  for (const char* f : {"no-such.mp3", "README.md"}) {
    int lines = 0;
    for (const std::string& l : Log::Lines()) lines += l.find(Fixture(f)) != std::string::npos;
    EXPECT_EQ(lines, 1) << f;
  }
}

TEST_F(HeadlessSoundTest, ChannelOutlivingItsSoundSystemStaysSilent) {
  auto other = std::make_unique<HeadlessSound>(stage);
  auto ch = other->Play(Fixture("tone8k_id3v1.mp3"));
  bool ended = false;
  ch->OnComplete([&] { ended = true; });
  // The channel is still held here. Its pending end must be dropped together with the system, and
  // the later Stop must not reach back into it.
  other.reset();
  EXPECT_FALSE(ch->Playing());
  Frames(20);
  EXPECT_FALSE(ended);
  ch->Stop();
}

}  // namespace
