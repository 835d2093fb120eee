// Voice folders over the volume the build generated, played through the
// shell's own sound calls and the headless sound system, as the program runs
// them (the tests run in the application folder).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Languages/Languages.h"
#include "Velunto/Common.h"
#include "content/SoundList.h"
#include "runtime/HeadlessSound.h"
#include "runtime/Log.h"
#include "runtime/Mp3Info.h"
#include "runtime/SoundOverlay.h"
#include "runtime/Stage.h"

namespace {

namespace fs = std::filesystem;

bool Logged(uint64_t since, const std::string& line) {
  for (const std::string& l : rt::Log::Since(since))
    if (l == line) return true;
  return false;
}

TEST(VoiceFolders, ARecordedSoundAndTheSecondLanguageReplaceTheGeneratedOnes) {
  const fs::path voices = fs::temp_directory_path() / ("velunto_voices_test_" + std::to_string(getpid()));
  fs::remove_all(voices);
  // A teacher's recording of lesson 5's first game introduction: here a copy
  // of another sound, so that its length tells which file was played.
  const fs::path recorded = voices / "lession5/Sounds/Game1_Intro.mp3";
  fs::create_directories(recorded.parent_path());
  fs::copy_file("Volume7/lession5/Sounds/Game3_Intro.mp3", recorded);
  auto own = rt::Mp3Info::Read(recorded.string()),
       generated = rt::Mp3Info::Read("Volume7/lession5/Sounds/Game1_Intro.mp3");
  ASSERT_TRUE(own && generated);
  ASSERT_GT(std::abs(own->DurationMs() - generated->DurationMs()), 200) << "the two sounds must differ in length";

  rt::Stage stage(1280, 720, 24);
  rt::HeadlessSound sound(stage);
  stage.SetSound(&sound);
  const bool mandarin = fs::is_directory("Languages/cmn");
  rt::OverlaySounds(stage, "Volume7", {voices.string(), "Languages/cmn"});

  Velunto::Common& common = Velunto::Common::getInstance();
  common.Reset();
  common.mainDir = "Volume7/lession5/";
  uint64_t mark = rt::Log::Written();
  common.PlayIntro(true, "Game1");
  ASSERT_FALSE(sound.Played().empty());
  EXPECT_EQ(sound.Played().back(), recorded.string());
  EXPECT_TRUE(Logged(mark, "Volume7/lession5/Sounds/Game1_Intro.mp3"));
  EXPECT_TRUE(Logged(mark, "sound: Volume7/lession5/Sounds/Game1_Intro.mp3 from " + recorded.string()));
  // It plays for the recording's length, not the generated sound's.
  double start = stage.Now();
  while (sound.Playing() > 0 && stage.Now() - start < 60000) stage.Tick(stage.FrameMs());
  EXPECT_NEAR(stage.Now() - start, own->DurationMs(), 2 * stage.FrameMs());

  if (mandarin) {
    // The shared title through the lesson folder's "../", from the language.
    common.PlayTitle(true, "Game");
    EXPECT_EQ(sound.Played().back(), "Languages/cmn/Shared/Sounds/Game_Title.mp3");
    // A sound the language has no text for stays English.
    auto cmn = content::SoundList::For(catalogue::Lessons(), *catalogue::FindNarrationLanguage("cmn"));
    if (!cmn.untranslated.empty()) {
      stage.Sound()->Play(cmn.untranslated.front());
      EXPECT_EQ(sound.Played().back(), cmn.untranslated.front());
    }
  }

  // Taken away while the program runs: the next play is the generated one.
  fs::remove(recorded);
  common.PlayIntro(true, "Game1");
  EXPECT_EQ(sound.Played().back(), mandarin && fs::exists("Languages/cmn/lession5/Sounds/Game1_Intro.mp3")
                                       ? "Languages/cmn/lession5/Sounds/Game1_Intro.mp3"
                                       : "Volume7/lession5/Sounds/Game1_Intro.mp3");
  common.PlayIntro(false, "Game1");         // stops the channel
  rt::OverlaySounds(stage, "Volume7", {});  // the sound system goes before the stage
  stage.SetSound(nullptr);
  fs::remove_all(voices);
}

}  // namespace
