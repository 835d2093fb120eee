#include "runtime/desktop/DesktopSound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "runtime/Log.h"
#include "runtime/desktop/DesktopChannel.h"

using namespace rt;
using namespace std::chrono_literals;

namespace {

const std::string kData = VELUNTO_DESKTOP_TEST_DATA;
const std::string kShort = kData + "/tone_200ms.mp3";  // 0.2 s
const std::string kLong = kData + "/tone_1s.mp3";      // 1 s

struct DesktopSoundTest : ::testing::Test {
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    Log::Clear();
    sound = std::make_unique<DesktopSound>();
    ASSERT_TRUE(sound->Open());
    ASSERT_TRUE(sound->CanPlayMp3());
  }
  void TearDown() override { sound.reset(); }

  // Runs the loop's part of the sound system for a while, as RunDesktop does.
  void Loop(std::chrono::milliseconds d, const std::function<bool()>& until = nullptr) {
    auto end = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < end) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, 10)) {
        sound->HandleEvent(e);
        while (SDL_PollEvent(&e)) sound->HandleEvent(e);
      }
      sound->Pump();
      if (until && until()) return;
    }
  }

  std::shared_ptr<Channel> Counted(const std::string& path, int& count) {
    auto c = sound->Play(path);
    c->OnComplete([&count] { ++count; });
    return c;
  }

  std::unique_ptr<DesktopSound> sound;
};

TEST_F(DesktopSoundTest, EndOfSoundIsReportedOnceOnTheLoopAfterItsDuration) {
  int done = 0;
  auto start = std::chrono::steady_clock::now();
  auto c = Counted(kShort, done);
  EXPECT_TRUE(c->Playing());
  EXPECT_EQ(done, 0);  // never inside Play
  Loop(5s, [&] { return done > 0; });
  auto took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(done, 1);
  EXPECT_FALSE(c->Playing());
  EXPECT_GE(took, 150ms);  // the dummy device plays in real time
  Loop(300ms);
  EXPECT_EQ(done, 1);
  c->Stop();  // after the end: nothing
  EXPECT_EQ(done, 1);
}

// Every way of stopping, including a stop that comes after the sound ended by
// itself but before the loop saw the mixer's report.
TEST_F(DesktopSoundTest, StoppedChannelsNeverReport) {
  struct Case {
    const char* name;
    std::function<void(DesktopSoundTest&, Channel&)> stop;
  };
  const Case cases[] = {
      {"stop at once", [](DesktopSoundTest&, Channel& c) { c.Stop(); }},
      {"stop twice", [](DesktopSoundTest&, Channel& c) { c.Stop(); c.Stop(); }},
      {"stop every sound", [](DesktopSoundTest& t, Channel&) { t.sound->StopAll(); }},
      {"stop with the end report queued",
       [](DesktopSoundTest&, Channel& c) {
         std::this_thread::sleep_for(600ms);
         c.Stop();
       }},
      {"stop every sound with the end report queued",
       [](DesktopSoundTest& t, Channel&) {
         std::this_thread::sleep_for(600ms);
         t.sound->StopAll();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    int done = 0;
    auto c = Counted(kShort, done);
    ASSERT_TRUE(c->Playing());
    k.stop(*this, *c);
    EXPECT_FALSE(c->Playing());
    Loop(500ms);
    EXPECT_EQ(done, 0);
  }
}

TEST_F(DesktopSoundTest, StopAllHaltsEverySoundAndTheSystemPlaysOnAfterwards) {
  int done = 0;
  std::vector<std::shared_ptr<Channel>> cs;
  for (int i = 0; i < 5; ++i) cs.push_back(Counted(i % 2 ? kShort : kLong, done));
  for (auto& c : cs) EXPECT_TRUE(c->Playing());
  sound->StopAll();
  for (auto& c : cs) EXPECT_FALSE(c->Playing());
  int after = 0;
  auto next = Counted(kShort, after);
  Loop(5s, [&] { return after > 0; });
  EXPECT_EQ(after, 1);
  EXPECT_EQ(done, 0);
}

// A sound ends by itself and, before the loop handles the mixer's report, a
// new sound takes its mixer channel: the old one is reported once, the new one
// only when it really ends.
TEST_F(DesktopSoundTest, ReusedMixerChannelGetsNoStaleReport) {
  int first = 0, second = 0;
  auto a = Counted(kShort, first);
  auto* da = dynamic_cast<DesktopChannel*>(a.get());
  ASSERT_TRUE(da);
  // Without running the loop, wait until the mixer has played a to its end:
  // its report then waits in the queue. Polling instead of a fixed sleep
  // keeps this independent of how busy the machine is.
  for (int i = 0; i < 500 && Mix_Playing(da->MixerChannel()); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_FALSE(Mix_Playing(da->MixerChannel()));
  auto b = Counted(kLong, second);
  auto* db = dynamic_cast<DesktopChannel*>(b.get());
  ASSERT_TRUE(db);
  ASSERT_EQ(da->MixerChannel(), db->MixerChannel());
  EXPECT_EQ(first, 0);  // not inside Play either
  Loop(2s, [&] { return first > 0; });
  EXPECT_EQ(first, 1);
  // The stale report must not end b: while the mixer still plays b, b has not
  // been reported.
  if (Mix_Playing(db->MixerChannel())) {
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(b->Playing());
  }
  Loop(5s, [&] { return second > 0; });
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
}

TEST_F(DesktopSoundTest, UnreadableFilePlaysNothingAndNeverReports) {
  for (std::string path : {kData + "/missing.mp3", kData})  // a missing file, a folder
  {
    SCOPED_TRACE(path);
    int done = 0;
    auto c = Counted(path, done);
    EXPECT_FALSE(c->Playing());
    c->Stop();
    Loop(300ms);
    EXPECT_EQ(done, 0);
  }
  EXPECT_FALSE(Log::Lines().empty());
}

TEST_F(DesktopSoundTest, AnUnreadableFileIsLoggedOnce) {
  const std::string missing = kData + "/missing.mp3";
  for (int i = 0; i < 3; ++i) sound->Play(missing);
  int lines = 0;
  for (const std::string& l : Log::Lines()) lines += l.find(missing) != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(DesktopSoundTest, DecodedSoundsStayWithinTheCacheAndOneThatPlaysIsKept) {
  // Sixty different files of a second each: about 10 MiB decoded.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velunto-sound-cache";
  std::filesystem::create_directories(dir);
  std::vector<std::string> files;
  for (int i = 0; i < 60; ++i) {
    files.push_back((dir / ("s" + std::to_string(i) + ".mp3")).string());
    std::filesystem::copy_file(kLong, files.back(), std::filesystem::copy_options::overwrite_existing);
  }
  int done = 0;
  auto first = Counted(files[0], done);
  size_t most = 0;
  for (size_t i = 1; i < files.size(); ++i) {
    sound->Play(files[i])->Stop();
    most = std::max(most, sound->CachedBytes());
  }
  const size_t oneSound = sound->CachedBytes() / sound->CachedSounds();
  EXPECT_LE(most, DesktopSound::kCacheBytes + oneSound);
  EXPECT_LT(sound->CachedSounds(), files.size());
  EXPECT_TRUE(first->Playing()) << "the first sound, the oldest, still plays";
  Loop(3s, [&] { return done > 0; });
  EXPECT_EQ(done, 1) << "and ends as it would have";
  std::filesystem::remove_all(dir);
}

// A recording replaced under the same name while the program runs (a
// teacher's new voice file) is heard the next time it plays, not the samples
// decoded from the old file.
TEST_F(DesktopSoundTest, AFileReplacedUnderItsNameIsDecodedAgain) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velunto-sound-replaced";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "Game1_Intro.mp3").string();
  std::filesystem::copy_file(kLong, file, std::filesystem::copy_options::overwrite_existing);
  sound->Play(file)->Stop();
  const size_t longBytes = sound->CachedBytes();
  std::filesystem::copy_file(kShort, file, std::filesystem::copy_options::overwrite_existing);
  // The copy may land within the file system's time resolution: the size
  // differs anyway, which the stamp holds too.
  sound->Play(file)->Stop();
  EXPECT_EQ(sound->CachedSounds(), 1u);
  EXPECT_LT(sound->CachedBytes(), longBytes / 2) << "the short recording's samples replace the long one's";
  std::filesystem::remove_all(dir);
}

TEST_F(DesktopSoundTest, ChannelOutlivingTheSystemCanStillBeStopped) {
  int done = 0;
  auto c = Counted(kLong, done);
  sound.reset();
  EXPECT_FALSE(c->Playing());
  c->Stop();
  EXPECT_EQ(done, 0);
}

TEST(DesktopSoundFallback, UnknownAudioDriverFallsBackToTheDummyDriverWithOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  Log::Clear();
  {
    DesktopSound sound;
    EXPECT_TRUE(sound.Open());
    EXPECT_EQ(sound.Driver(), "dummy");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("dummy"), std::string::npos) << Log::Lines()[0];
  }
  SDL_Quit();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
