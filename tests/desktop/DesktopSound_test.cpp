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

  void SetUp() override { Start(DesktopSound::kQuietSpellMs); }
  void Start(uint64_t quietSpellMs) {
    sound.reset();
    Log::Clear();
    sound = std::make_unique<DesktopSound>(quietSpellMs);
    ASSERT_TRUE(sound->Open());
    ASSERT_TRUE(sound->DeviceOpen());
    ASSERT_TRUE(sound->CanPlayMp3());
  }
  // Runs the loop until the quiet spell has closed the device.
  void LoopUntilClosed() {
    Loop(3s, [&] { return !sound->DeviceOpen() && !sound->Closing(); });
    ASSERT_FALSE(sound->DeviceOpen());
    ASSERT_FALSE(sound->Closing());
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
  // Files of a second each, decoded in the device's format (22050 Hz mono,
  // 16 bits): enough of them to go well over the bound.
  const size_t second = DesktopSound::kFrequency * 2;
  const size_t count = DesktopSound::kCacheBytes / second + 20;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velunto-sound-cache";
  std::filesystem::create_directories(dir);
  std::vector<std::string> files;
  for (size_t i = 0; i < count; ++i) {
    files.push_back((dir / ("s" + std::to_string(i) + ".mp3")).string());
    std::filesystem::copy_file(kLong, files.back(), std::filesystem::copy_options::overwrite_existing);
  }
  int done = 0;
  auto first = Counted(files[0], done);
  const size_t oneSound = sound->CachedBytes();
  EXPECT_NEAR(static_cast<double>(oneSound), static_cast<double>(second), second * 0.1) << "a second of mono 22050 Hz";
  size_t most = 0;
  for (size_t i = 1; i < files.size(); ++i) {
    sound->Play(files[i])->Stop();
    most = std::max(most, sound->CachedBytes());
  }
  EXPECT_LE(most, DesktopSound::kCacheBytes + oneSound);
  EXPECT_GT(most, DesktopSound::kCacheBytes - oneSound) << "the bound is used, not emptied";
  EXPECT_LT(sound->CachedSounds(), files.size());
  EXPECT_TRUE(first->Playing()) << "the first sound, the oldest, still plays";
  Loop(3s, [&] { return done > 0; });
  EXPECT_EQ(done, 1) << "and ends as it would have";
  std::filesystem::remove_all(dir);
}

// A recording replaced under the same name while the program runs (a
// teacher's new voice file) is heard the next time it plays, not the samples
// decoded from the old file; also when the device was closed in between.
TEST_F(DesktopSoundTest, AFileReplacedUnderItsNameIsDecodedAgain) {
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "the device closed in between" : "the device open");
    Start(closed ? 100 : DesktopSound::kQuietSpellMs);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velunto-sound-replaced";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "Game1_Intro.mp3").string();
    std::filesystem::copy_file(kLong, file, std::filesystem::copy_options::overwrite_existing);
    sound->Play(file)->Stop();
    const size_t longBytes = sound->CachedBytes();
    if (closed) LoopUntilClosed();
    std::filesystem::copy_file(kShort, file, std::filesystem::copy_options::overwrite_existing);
    // The copy may land within the file system's time resolution: the size
    // differs anyway, which the stamp holds too.
    int done = 0;
    auto c = Counted(file, done);
    EXPECT_TRUE(c->Playing());
    EXPECT_EQ(sound->CachedSounds(), 1u);
    EXPECT_LT(sound->CachedBytes(), longBytes / 2) << "the short recording's samples replace the long one's";
    Loop(2s, [&] { return done > 0; });
    EXPECT_EQ(done, 1);
    std::filesystem::remove_all(dir);
  }
}

// After a quiet spell the device is closed; the next sound opens it again,
// plays from the decoded samples kept, and ends on time. A sound longer than
// the spell keeps the device open while it plays.
TEST_F(DesktopSoundTest, TheDeviceClosesAfterAQuietSpellAndOpensForTheNextSound) {
  Start(150);
  const std::string missing = kData + "/missing.mp3";
  sound->Play(missing);
  int done = 0;
  auto a = Counted(kLong, done);
  Loop(600ms);
  EXPECT_TRUE(sound->DeviceOpen()) << "playing for longer than the spell";
  EXPECT_EQ(done, 0);
  Loop(3s, [&] { return done > 0; });
  ASSERT_EQ(done, 1);
  LoopUntilClosed();

  // While closed: stopping everything, stopping an ended sound, a file known
  // to be unreadable neither open the device nor fail.
  sound->StopAll();
  a->Stop();
  EXPECT_FALSE(sound->Play(missing)->Playing());
  EXPECT_FALSE(sound->DeviceOpen());

  EXPECT_EQ(sound->CachedSounds(), 1u) << "the decoded samples stay";
  int again = 0;
  auto start = std::chrono::steady_clock::now();
  auto b = Counted(kShort, again);
  EXPECT_TRUE(sound->DeviceOpen());
  EXPECT_TRUE(b->Playing());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << "the first sound after a quiet spell starts promptly";
  Loop(3s, [&] { return again > 0; });
  EXPECT_EQ(again, 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms) << "played in real time";
  EXPECT_EQ(sound->CachedSounds(), 2u);
  LoopUntilClosed();
  sound.reset();  // while the device is still closing
  EXPECT_EQ(done, 1);
  EXPECT_EQ(again, 1);
}

// A sound that ended by itself just before the device closed, its end report
// still queued: the report reaches that sound once, whichever comes first,
// the report or a new sound on its mixer channel after the reopening; a stop
// in between still silences it.
TEST_F(DesktopSoundTest, AnEndQueuedAcrossTheCloseReachesItsOwnChannelOnce) {
  enum class Then { HandleReport, PlayFirst, StopFirst };
  for (Then then : {Then::HandleReport, Then::PlayFirst, Then::StopFirst}) {
    SCOPED_TRACE(static_cast<int>(then));
    Start(150);
    int first = 0, second = 0;
    auto a = Counted(kShort, first);
    auto* da = dynamic_cast<DesktopChannel*>(a.get());
    ASSERT_TRUE(da);
    const int mixer = da->MixerChannel();
    // Without handling events: the mixer plays a to its end, its report
    // waits in the queue, and Pump closes the device after the spell.
    for (int i = 0; i < 500 && Mix_Playing(mixer); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(Mix_Playing(mixer));
    for (int i = 0; i < 300 && sound->DeviceOpen(); ++i) {
      std::this_thread::sleep_for(10ms);
      sound->Pump();
    }
    ASSERT_FALSE(sound->DeviceOpen());
    std::this_thread::sleep_for(200ms);  // closed through, off the loop's thread
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(a->Playing());
    if (then == Then::HandleReport) {
      Loop(300ms, [&] { return first > 0; });
      EXPECT_EQ(first, 1);
    }
    if (then == Then::StopFirst) a->Stop();
    auto b = Counted(kLong, second);
    auto* db = dynamic_cast<DesktopChannel*>(b.get());
    ASSERT_TRUE(db);
    EXPECT_EQ(db->MixerChannel(), mixer);
    Loop(3s, [&] { return second > 0; });
    EXPECT_EQ(first, then == Then::StopFirst ? 0 : 1);
    EXPECT_EQ(second, 1) << "b ends by itself, after its second";
    Loop(200ms);
    EXPECT_EQ(first, then == Then::StopFirst ? 0 : 1);
    EXPECT_EQ(second, 1);
  }
}

// A sound asked for while the device is still closing (the child taps just
// as the quiet spell ends) does not hold up the loop for the closing: its
// channel plays at once and its sound starts when the device is closed and
// open again, in the order asked, ending once. One stopped meanwhile, or
// still waiting when everything stops or the system goes, never starts and
// never reports.
TEST_F(DesktopSoundTest, ASoundAskedForWhileTheDeviceClosesPlaysOnceItHasClosed) {
  enum class Then { Plays, StoppedMeanwhile, StopAll, SystemGoes };
  for (Then then : {Then::Plays, Then::StoppedMeanwhile, Then::StopAll, Then::SystemGoes}) {
    SCOPED_TRACE(static_cast<int>(then));
    Start(100);
    // Caught while the closing thread runs (50 ms or more); a loaded machine
    // may let it finish before the check, so a few tries.
    bool closing = false;
    for (int attempt = 0; attempt < 5 && !closing; ++attempt) {
      int warm = 0;
      auto w = Counted(kShort, warm);
      Loop(3s, [&] { return warm > 0 && !sound->DeviceOpen(); });
      closing = sound->Closing();
    }
    ASSERT_TRUE(closing) << "checked just after the loop began closing";
    int first = 0, second = 0;
    const auto asked = std::chrono::steady_clock::now();
    auto a = Counted(kShort, first);
    auto b = Counted(kLong, second);
    // Not waited for: the device opens again only once the closing is done.
    EXPECT_FALSE(sound->DeviceOpen()) << "the loop is not held for the closing";
    EXPECT_TRUE(a->Playing());
    EXPECT_TRUE(b->Playing());
    if (then == Then::StoppedMeanwhile) a->Stop();
    if (then == Then::StopAll) sound->StopAll();
    if (then == Then::SystemGoes) {
      sound.reset();
      EXPECT_FALSE(a->Playing());
      EXPECT_FALSE(b->Playing());
      continue;
    }
    Loop(3s, [&] { return second > 0 || (then == Then::StopAll && !sound->Closing()); });
    Loop(300ms);
    EXPECT_EQ(first, then == Then::Plays ? 1 : 0);
    EXPECT_EQ(second, then == Then::StopAll ? 0 : 1);
    EXPECT_FALSE(a->Playing());
    EXPECT_FALSE(b->Playing());
    if (then != Then::StopAll) {
      EXPECT_GE(std::chrono::steady_clock::now() - asked, 1s) << "b played its second in real time";
    }
  }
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
