#include "content/SoundList.h"

#include <string>

#include "Codes/Catalogue/ScreenKinds.h"
#include "content/CheerMovie.h"
#include "content/TryAgainMovie.h"

namespace content {

namespace {

SoundRecipe Speech(std::string path, std::string text) {
  SoundRecipe s;
  s.path = std::move(path);
  s.text = std::move(text);
  return s;
}

}  // namespace

std::string SoundList::CheerFile(int k) { return "dui" + std::to_string(k) + ".mp3"; }
std::string SoundList::TryAgainFile() { return "cuo.mp3"; }

std::vector<SoundRecipe> SoundList::For(const std::vector<catalogue::LessonSpec>& lessons) {
  const std::string shared = "Volume7/Shared/Sounds/", movies = "Volume7/Shared/Movies/";
  std::vector<SoundRecipe> v;
  SoundRecipe click;
  click.source = SoundRecipe::Source::Click;
  click.path = shared + "Sd_DJ.mp3";
  v.push_back(click);
  v.push_back(Speech(shared + "Sd_Mubiao.mp3", "Here is what we will learn."));
  v.push_back(Speech(shared + "Baobao_Title.mp3", "Baobao time!"));
  v.push_back(Speech(shared + "Game_Title.mp3", "Let's play!"));
  v.push_back(Speech(shared + "Qingjing_Title.mp3", "Story time!"));
  v.push_back(Speech(shared + "TanMi_Title.mp3", "Let's explore!"));

  for (int k = 1; k <= CheerMovie::kCount; ++k) {
    SoundRecipe s = Speech(movies + CheerFile(k), CheerMovie::CheerText(k));
    s.pace = 1.12;  // a bright, happy voice: a little quicker and higher
    s.pitchCents = 250;
    v.push_back(s);
  }
  SoundRecipe again = Speech(movies + TryAgainFile(), TryAgainMovie::Text());
  again.pace = 0.88;  // soft and calm: slower and a little lower
  again.pitchCents = -120;
  v.push_back(again);

  for (const catalogue::LessonSpec& l : lessons) {
    std::string dir = "Volume7/" + catalogue::LessonFolder(l.lesson) + "/Sounds/";
    v.push_back(Speech(dir + "Caidan_Intro.mp3", l.MenuIntro()));
    v.push_back(Speech(dir + "Caidan_Mubiao.mp3", l.objectives));
    for (const catalogue::ScreenSpec& s : l.screens) {
      if (!s.narration.intro.empty()) v.push_back(Speech(dir + s.label + "_Intro.mp3", s.narration.intro));
      for (const catalogue::SoundSpec& n : s.narration.sounds)
        v.push_back(Speech(dir + s.label + "_Sd" + std::to_string(n.number) + ".mp3", n.text));
    }
  }
  return v;
}

}  // namespace content
