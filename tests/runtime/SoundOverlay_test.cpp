/*
 * Checks a layer over a stage's sound system that swaps the file behind a sound path for one found
 * in replacement folders. Each fixture test lays out folders with real MP3 copies, calls
 * OverlaySounds with a content root and the folders to search, and plays paths through the stage.
 * A fake sound system underneath records the path that finally arrives, so a redirected sound
 * shows the replacement file and an untouched one the path as given. Log lines are read from a
 * mark taken beforehand, which leaves out what earlier steps wrote.
 */
#include "runtime/SoundOverlay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "FakeSound.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

// Replacement files are checked by their content, so the tests need a real MP3 to copy; a text
// file with the right name would be passed over.
const fs::path kTone = fs::path(VELUNTO_TEST_DATA) / "sound" / "tone8k_id3v1.mp3";

struct SoundOverlayTest : ::testing::Test {
  Stage stage{100, 100, 25};
  rt::testing::FakeSound sound;
  std::vector<std::shared_ptr<Channel>> held;  // the fake keeps no channel alive
  // The process id keeps test processes that run at the same time out of each other's folders. The
  // two paths below are built from this one, so it must stay declared before them.
  fs::path dir = fs::temp_directory_path() / ("velunto-overlay-" + std::to_string(::getpid()));
  fs::path voices = dir / "voices", language = dir / "Languages" / "cmn";

  void SetUp() override {
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(dir);
    fs::create_directories(voices);
    fs::create_directories(language);
    stage.SetSound(&sound);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A copy of a real MP3 at `rel` below `folder`.
  static std::string Mp3(const fs::path& folder, const std::string& rel) {
    fs::path to = folder / rel;
    fs::create_directories(to.parent_path());
    // Overwriting is needed where a test puts a good recording back over a file it had spoiled;
    // without it the copy would fail because the target exists.
    fs::copy_file(kTone, to, fs::copy_options::overwrite_existing);
    return to.string();
  }
  static void Text(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  // What the sound system was asked to play for `path`.
  std::string Played(const std::string& path) {
    // Goes through whatever the stage uses at that moment, overlay or not. The fake holds its
    // channels weakly, so the returned one is stored in `held` before the newest entry is locked.
    // The path read from that entry is the one that came out below the overlay.
    auto ch = stage.Sound()->Play(path);
    EXPECT_NE(ch, nullptr);
    held.push_back(ch);
    auto last = sound.played.back().lock();
    EXPECT_EQ(last, ch) << "the overlay hands back the channel of the sound system below";
    return last ? last->path : "";
  }
};

TEST_F(SoundOverlayTest, RedirectsOnlyPathsThatStayUnderTheContentRoot) {
  std::string intro = Mp3(voices, "lession5/Sounds/Game1_Intro.mp3");
  std::string click = Mp3(voices, "Shared/Sounds/Sd_DJ.mp3");
  // Where a path that climbs out of the root would land if it were joined
  // to the folder as it is.
  Mp3(dir, "elsewhere/Sd.mp3");
  // A decoy: it would be found if the content root were left on the path when it is joined to the
  // folder, and the first row would then not get `intro`.
  Mp3(voices, "Volume7/lession5/Sounds/Game1_Intro.mp3");
  OverlaySounds(stage, "Volume7", {voices.string()});

  struct Case {
    std::string path, expected;
  };
  // Paths are tidied before the root is compared and taken off.
  // "Volume7/lession5/../Shared/Sounds/Sd_DJ.mp3" becomes "Volume7/Shared/Sounds/Sd_DJ.mp3" and is
  // found in the folder as "Shared/Sounds/Sd_DJ.mp3". With two steps up it becomes
  // "elsewhere/Sd.mp3", which is outside the root. The root must match as a whole first folder
  // name, so "Volume7x" and "Other/Volume7" do not count. A path that is not redirected goes on in
  // its original spelling.
  for (const Case& c : {
           Case{"Volume7/lession5/Sounds/Game1_Intro.mp3", intro},
           Case{"Volume7/lession5/../Shared/Sounds/Sd_DJ.mp3", click},
           Case{"./Volume7//lession5/./Sounds/Game1_Intro.mp3", intro},
           Case{"Volume7/lession5/Sounds/Game2_Intro.mp3", "Volume7/lession5/Sounds/Game2_Intro.mp3"},
           Case{"Volume7/lession5/../../elsewhere/Sd.mp3", "Volume7/lession5/../../elsewhere/Sd.mp3"},
           Case{"Volume7/../Volume7/lession5/Sounds/Game1_Intro.mp3", intro},
           Case{"Volume7x/lession5/Sounds/Game1_Intro.mp3", "Volume7x/lession5/Sounds/Game1_Intro.mp3"},
           Case{"Other/Volume7/lession5/Sounds/Game1_Intro.mp3", "Other/Volume7/lession5/Sounds/Game1_Intro.mp3"},
           Case{"/Volume7/lession5/Sounds/Game1_Intro.mp3", "/Volume7/lession5/Sounds/Game1_Intro.mp3"},
           Case{"Volume7", "Volume7"},
           Case{"", ""},
       }) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Played(c.path), c.expected);
  }
}

TEST_F(SoundOverlayTest, FoldersAreLookedInInOrderAndTheGeneratedFileIsTheLast) {
  std::string own = Mp3(voices, "lession5/Sounds/Game1_Intro.mp3");
  Mp3(language, "lession5/Sounds/Game1_Intro.mp3");
  std::string spoken = Mp3(language, "lession5/Sounds/Game1_Sd1.mp3");
  // The root is given with a slash at its end here and without one in other tests; both must work.
  // The intro exists in both folders and the first one wins, Game1_Sd1 is in the second alone, and
  // Game1_Sd2 is in neither and keeps its path.
  OverlaySounds(stage, "Volume7/", {voices.string(), language.string()});
  EXPECT_EQ(Played("Volume7/lession5/Sounds/Game1_Intro.mp3"), own);
  EXPECT_EQ(Played("Volume7/lession5/Sounds/Game1_Sd1.mp3"), spoken);
  EXPECT_EQ(Played("Volume7/lession5/Sounds/Game1_Sd2.mp3"), "Volume7/lession5/Sounds/Game1_Sd2.mp3");

  uint64_t mark = Log::Written();
  Played("Volume7/lession5/Sounds/Game1_Intro.mp3");
  EXPECT_EQ(Log::Since(mark), std::vector<std::string>{"sound: Volume7/lession5/Sounds/Game1_Intro.mp3 from " + own});
}

// Each unusable thing is placed in the first folder under the wanted name, with a good MP3 in the
// second. Playing must move on to the second folder rather than fail or fall back to the original
// path.
TEST_F(SoundOverlayTest, OnlyNonEmptyMp3FilesAreTaken) {
  const std::string rel = "lession5/Sounds/Game1_Intro.mp3", path = "Volume7/" + rel;
  std::string fallback = Mp3(language, rel);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool logged;  // a file that is there but not an MP3 says so
  };
  for (const Case& c : {
           Case{"a folder of that name", [](const fs::path& f) { fs::create_directories(f); }, false},
           Case{"an empty file", [](const fs::path& f) { Text(f, ""); }, false},
           Case{"a text file", [](const fs::path& f) { Text(f, "not a sound, only words\n"); }, true},
           Case{"a link to a folder",
                [this](const fs::path& f) {
                  fs::create_directories(f.parent_path());
                  fs::create_directory_symlink(dir, f);
                },
                false},
           Case{"a dangling link",
                [this](const fs::path& f) {
                  fs::create_directories(f.parent_path());
                  fs::create_symlink(dir / "nothing.mp3", f);
                },
                false},
       }) {
    SCOPED_TRACE(c.what);
    // Clears what the row before put there, be it a folder, a file or a link. For a link,
    // remove_all deletes the link and not its target, which matters because one row links to the
    // test's whole folder.
    fs::remove_all(voices / rel);
    c.make(voices / rel);
    OverlaySounds(stage, "Volume7", {voices.string(), language.string()});
    uint64_t mark = Log::Written();
    EXPECT_EQ(Played(path), fallback);
    // Played a second time on purpose: the file is looked at again, yet the message about it may
    // appear just once in the lines counted below.
    EXPECT_EQ(Played(path), fallback);
    int notMp3 = 0;
    for (const std::string& line : Log::Since(mark))
      notMp3 += line.find("is not a readable MP3 file") != std::string::npos;
    EXPECT_EQ(notMp3, c.logged ? 1 : 0) << "said once for the same file";
  }
}

// One overlay serves all five plays while the file below it appears, is spoiled, is repaired and
// is removed. A result remembered from an earlier play would make one of the later checks fail.
TEST_F(SoundOverlayTest, FilesAreLookedAtEachTimeASoundStarts) {
  const std::string rel = "lession5/Sounds/TanMi1_Intro.mp3", path = "Volume7/" + rel;
  OverlaySounds(stage, "Volume7", {voices.string()});
  EXPECT_EQ(Played(path), path);
  std::string dropped = Mp3(voices, rel);
  EXPECT_EQ(Played(path), dropped) << "dropped while running";
  Text(dropped, "a recording that went wrong");
  EXPECT_EQ(Played(path), path) << "replaced by something that is not an MP3";
  Mp3(voices, rel);
  EXPECT_EQ(Played(path), dropped) << "good again";
  fs::remove(dropped);
  EXPECT_EQ(Played(path), path) << "taken away";
}

TEST_F(SoundOverlayTest, MissingFoldersAreSaidOnceAndLeftOut) {
  const fs::path missing = dir / "no-such-folder";
  Text(dir / "a-file", "x");
  uint64_t mark = Log::Written();
  // Neither entry is a usable folder: the first does not exist and the second is a plain file.
  // Each gets one log line, in the order given.
  OverlaySounds(stage, "Volume7", {missing.string(), (dir / "a-file").string()});
  auto lines = Log::Since(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(missing.string()), std::string::npos);
  EXPECT_NE(lines[0].find("does not exist"), std::string::npos);
  EXPECT_EQ(stage.Sound(), &sound) << "nothing to look in: the sound system stays as it was";

  // Made after the start: still not looked in, and nothing more is said.
  Mp3(missing, "lession5/Sounds/Game1_Intro.mp3");
  mark = Log::Written();
  EXPECT_EQ(Played("Volume7/lession5/Sounds/Game1_Intro.mp3"), "Volume7/lession5/Sounds/Game1_Intro.mp3");
  EXPECT_TRUE(Log::Since(mark).empty());
}

TEST_F(SoundOverlayTest, ASecondCallReplacesTheFoldersAndStopAllReachesTheDevice) {
  std::string own = Mp3(voices, "lession5/Sounds/Game1_Intro.mp3");
  std::string spoken = Mp3(language, "lession5/Sounds/Game1_Sd1.mp3");
  OverlaySounds(stage, "Volume7", {voices.string()});
  // Names the second folder alone. If the new overlay were laid on top of the first, the intro
  // would still be redirected to `voices`; that it keeps its own path shows the first one is gone.
  OverlaySounds(stage, "Volume7", {language.string()});
  EXPECT_EQ(Played("Volume7/lession5/Sounds/Game1_Intro.mp3"), "Volume7/lession5/Sounds/Game1_Intro.mp3");
  EXPECT_EQ(Played("Volume7/lession5/Sounds/Game1_Sd1.mp3"), spoken);

  // Ends the test unless both plays left a channel, since front() and back() must not be called on
  // an empty list.
  ASSERT_EQ(held.size(), 2u);
  auto a = held.front(), b = held.back();
  stage.StopAllSounds();
  EXPECT_FALSE(a->Playing());
  EXPECT_FALSE(b->Playing());

  // An empty folder list takes the overlay off again and gives the stage back its own sound
  // system.
  OverlaySounds(stage, "Volume7", {});
  EXPECT_EQ(stage.Sound(), &sound);
}

// Uses plain TEST with a suite name of its own, because GoogleTest does not let TEST and TEST_F
// share one. The folder "." exists, so the single log line is not about a missing folder, and the
// stage must still have no sound system afterwards.
TEST(SoundOverlay, WithoutASoundSystemOnlyLogs) {
  Stage stage{100, 100, 25};
  uint64_t mark = Log::Written();
  OverlaySounds(stage, "Volume7", {"."});
  EXPECT_EQ(stage.Sound(), nullptr);
  EXPECT_EQ(Log::Since(mark).size(), 1u);
}

}  // namespace
