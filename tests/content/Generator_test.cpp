#include "content/Generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Catalogue.h"
#include "content/SoundList.h"
#include "content/SoundMaker.h"
#include "runtime/MovieJson.h"
#include "runtime/Mp3Info.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, fs::file_time_type> Times(const fs::path& root) {
  std::map<std::string, fs::file_time_type> t;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) t[e.path().string()] = e.last_write_time();
  return t;
}

// Every sound of the volume is a playable MP3 that carries the stamp of the
// text and voice it was made from.
TEST(Generator, EverySoundIsAStampedMp3) {
  auto sounds = content::SoundList::For(catalogue::Lessons());
  EXPECT_GT(sounds.size(), 300u);
  for (const content::SoundRecipe& s : sounds) {
    std::string path = std::string(VELUNTO_APP_DIR) + "/" + s.path;
    auto mp3 = rt::Mp3Info::Read(path);
    ASSERT_TRUE(mp3) << s.path;
    EXPECT_GT(mp3->DurationMs(), 50) << s.path;
    EXPECT_EQ(content::SoundMaker::ReadStamp(path), s.Stamp()) << s.path;
  }
}

// Every screen's introduction and numbered sounds of the catalogue are in
// its lesson's Sounds folder, as do the menu's introduction and objectives.
TEST(Generator, EveryNarrationOfTheCatalogueIsSpoken) {
  namespace fs = std::filesystem;
  for (const auto& l : catalogue::Lessons()) {
    std::string dir = std::string(VELUNTO_APP_DIR) + "/Volume7/lession" + std::to_string(l.lesson) + "/Sounds/";
    std::vector<std::string> files = {"Caidan_Intro.mp3", "Caidan_Mubiao.mp3"};
    for (const auto& s : l.screens) {
      if (!s.narration.intro.empty()) files.push_back(s.label + "_Intro.mp3");
      for (const auto& n : s.narration.sounds)
        files.push_back(s.label + "_Sd" + std::to_string(n.number) + ".mp3");
    }
    for (const std::string& f : files) EXPECT_TRUE(fs::exists(dir + f)) << dir + f;
  }
  for (const char* f : {"Sd_DJ.mp3", "Sd_Mubiao.mp3", "Baobao_Title.mp3", "Game_Title.mp3", "Qingjing_Title.mp3",
                        "TanMi_Title.mp3"})
    EXPECT_TRUE(fs::exists(std::string(VELUNTO_APP_DIR) + "/Volume7/Shared/Sounds/" + f)) << f;
}

// The build has run the generator; running it again finds nothing to do and
// touches no file.
TEST(Generator, SecondRunRewritesNothing) {
  fs::path app(VELUNTO_APP_DIR), index = app / (std::string("Index") + rt::kMovieExt);
  auto before = Times(app / "Volume7");
  before[index.string()] = fs::last_write_time(index);
  std::string cmd = std::string("'") + VELUNTO_CONTENT_TOOL + "' --jobs 2 --out '" + VELUNTO_APP_DIR + "' --work '" +
                    VELUNTO_CONTENT_WORK + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  ASSERT_TRUE(p);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p.get())) out += buf;
  EXPECT_EQ(pclose(p.release()), 0) << out;
  EXPECT_NE(out.find("movies 0 written"), std::string::npos) << out;
  EXPECT_NE(out.find("sounds 0 made"), std::string::npos) << out;
  EXPECT_NE(out.find(" 0 stale removed"), std::string::npos) << out;
  auto after = Times(app / "Volume7");
  after[index.string()] = fs::last_write_time(index);
  EXPECT_EQ(before, after);
}

}  // namespace
