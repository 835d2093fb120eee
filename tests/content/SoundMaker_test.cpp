#include "content/SoundMaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/SoundRecipe.h"

namespace {

namespace fs = std::filesystem;
using content::SoundMaker;
using content::SoundRecipe;
using content::Voice;

SoundRecipe Sentence(std::string path, std::string text) {
  SoundRecipe r;
  r.path = std::move(path);
  r.text = std::move(text);
  return r;
}

std::string Output(const std::string& cmd) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p.get())) out += buf;
  return out;
}

// A figure of `sox <wav> -n <effects> stats`, e.g. "RMS lev dB".
double Stat(const std::string& wav, const std::string& effects, const std::string& name) {
  std::string out = Output("sox '" + wav + "' -n " + effects + " stats 2>&1");
  size_t at = out.find(name);
  if (at == std::string::npos) return NAN;
  return std::strtod(out.c_str() + at + name.size(), nullptr);
}

const char* kTrimmed = "silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse";

class SoundMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velunto_sound_test_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Out() const { return (root_ / "out").string(); }
  std::string Work() const { return (root_ / "work").string(); }
  std::string File(const SoundRecipe& r) const { return Out() + "/" + r.path; }
  // The MP3 decoded to a WAV file.
  std::string Decoded(const SoundRecipe& r) const {
    std::string wav = (root_ / (fs::path(r.path).stem().string() + ".wav")).string();
    EXPECT_EQ(std::system(("lame --quiet --decode '" + File(r) + "' '" + wav + "'").c_str()), 0) << r.path;
    return wav;
  }
  static bool HaveFestival() { return Voice::Find().engine == Voice::Engine::Festival; }

  fs::path root_;
};

// The stamp changes with everything that changes how a sound is heard, the
// voice above all, so that switching voice makes every sound again once.
TEST(SoundRecipe, StampFollowsVoiceTextAndSettings) {
  SoundRecipe base = Sentence("a.mp3", "Let's count the apples.");
  const Voice festival = Voice::Festival(), espeak = Voice::Espeak();
  EXPECT_EQ(base.Stamp(festival), Sentence("b.mp3", "Let's count the apples.").Stamp(festival));
  EXPECT_NE(base.Stamp(festival), base.Stamp(espeak));
  Voice other = festival;
  other.name = "cmu_us_awb_arctic_hts";
  EXPECT_NE(base.Stamp(festival), base.Stamp(other));

  SoundRecipe text = base, pace = base, pitch = base;
  text.text = "Let's count the pears.";
  pace.pace = 1.1;
  pitch.pitchCents = 200;
  for (const Voice& v : {festival, espeak})
    for (const SoundRecipe& changed : {text, pace, pitch}) EXPECT_NE(base.Stamp(v), changed.Stamp(v)) << v.Describe();

  // The click is a tone: no voice makes it.
  SoundRecipe click;
  click.source = SoundRecipe::Source::Click;
  click.path = "click.mp3";
  EXPECT_EQ(click.Stamp(festival), click.Stamp(espeak));

  // festival has no voice for other languages: espeak-ng speaks them.
  SoundRecipe french = base;
  french.language = "fr";
  EXPECT_EQ(french.SpokenBy(festival).engine, Voice::Engine::Espeak);
  EXPECT_EQ(french.SpokenBy(festival).name, "fr+f3");
  EXPECT_EQ(base.SpokenBy(festival).engine, Voice::Engine::Festival);
}

// A short and a long sentence come out equally loud, with the same silence
// at both ends, stamped with festival's voice; a second run makes nothing.
TEST_F(SoundMakerTest, FestivalSpeaksNormalisedPaddedSounds) {
  if (!HaveFestival()) GTEST_SKIP() << "festival or its voice is not installed";
  SoundRecipe shortOne = Sentence("s/short.mp3", "Hooray!");
  shortOne.pitchCents = 250;
  SoundRecipe longOne = Sentence("s/long.mp3", "Count the red apples on the tree, and put the same number of stones in the basket.");
  SoundMaker maker(Out(), Work(), 2, Voice::Festival());
  SoundMaker::Result r = maker.Make({shortOne, longOne});
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.made, 2);
  EXPECT_TRUE(r.notes.empty());

  double loudness[2];
  int i = 0;
  for (const SoundRecipe* s : {&shortOne, &longOne}) {
    EXPECT_EQ(SoundMaker::ReadStamp(File(*s)), s->Stamp(Voice::Festival()));
    std::string wav = Decoded(*s);
    loudness[i++] = Stat(wav, kTrimmed, "RMS lev dB");
    EXPECT_LT(Stat(wav, "trim 0 0.1", "Pk lev dB"), -60) << s->path << ": no silence before";
    EXPECT_LT(Stat(wav, "reverse trim 0 0.1", "Pk lev dB"), -60) << s->path << ": no silence after";
    EXPECT_LT(Stat(wav, "", "Pk lev dB"), -0.5) << s->path << ": clipped";
  }
  EXPECT_NEAR(loudness[0], loudness[1], 1.0);
  EXPECT_NEAR(loudness[0], SoundRecipe::kLoudnessDb, 1.5);

  SoundMaker::Result again = maker.Make({shortOne, longOne});
  EXPECT_EQ(again.made, 0);
  EXPECT_EQ(again.kept, 2);
}

// Without festival every sentence is spoken by espeak-ng and stamped as
// such; festival that cannot be run is reported once, not per sentence.
TEST_F(SoundMakerTest, MissingFestivalFallsBackToEspeak) {
  std::string why;
  EXPECT_EQ(Voice::Find("no-such-festival", &why).engine, Voice::Engine::Espeak);
  EXPECT_NE(why.find("no-such-festival"), std::string::npos) << why;

  std::vector<SoundRecipe> sounds = {Sentence("a.mp3", "One apple."), Sentence("b.mp3", "Two pears."),
                                     Sentence("c.mp3", "Three plums.")};
  SoundMaker maker(Out(), Work(), 2, Voice::Festival((root_ / "no-such-festival").string()));
  SoundMaker::Result r = maker.Make(sounds);
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.made, 3);
  EXPECT_EQ(r.notes.size(), 1u);
  for (const SoundRecipe& s : sounds) EXPECT_EQ(SoundMaker::ReadStamp(File(s)), s.Stamp(Voice::Espeak())) << s.path;

  // espeak-ng's sounds are brought to the same loudness as festival's.
  EXPECT_NEAR(Stat(Decoded(sounds[0]), kTrimmed, "RMS lev dB"), SoundRecipe::kLoudnessDb, 1.5);
}

// festival stopping on one sentence costs that sentence its voice, not the
// build: espeak-ng speaks it, one line says so, and festival starts again
// for the next sentence.
TEST_F(SoundMakerTest, FestivalStoppingOnOneSentenceFallsBackForThatSentence) {
  if (!HaveFestival()) GTEST_SKIP() << "festival or its voice is not installed";
  std::string fake = (root_ / "festival-stops").string();
  {
    // Passes festival its input, but stops at a sentence with "Crash" in it.
    std::ofstream f(fake);
    f << "#!/bin/sh\nwhile IFS= read -r line; do\n  case \"$line\" in *Crash*) exit 3;; esac\n"
         "  printf '%s\\n' \"$line\"\ndone | festival \"$@\"\n";
  }
  fs::permissions(fake, fs::perms::owner_all);
  std::vector<SoundRecipe> sounds = {Sentence("a.mp3", "Crash here."), Sentence("b.mp3", "All is well.")};
  SoundMaker maker(Out(), Work(), 1, Voice::Festival(fake));
  SoundMaker::Result r = maker.Make(sounds);
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.made, 2);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("a.mp3"), std::string::npos) << r.notes[0];
  EXPECT_NE(r.notes[0].find("espeak-ng"), std::string::npos) << r.notes[0];
  EXPECT_EQ(SoundMaker::ReadStamp(File(sounds[0])), sounds[0].Stamp(Voice::Espeak()));
  EXPECT_EQ(SoundMaker::ReadStamp(File(sounds[1])), sounds[1].Stamp(Voice::Festival(fake)));
}

// A program failing leaves the sound that was in place untouched and
// reports the sound and the program in one line.
TEST_F(SoundMakerTest, FailureLeavesTheOldFileInPlace) {
  fs::path bin = root_ / "bin";
  fs::create_directories(bin);
  {
    // A lame that writes half a file and fails.
    std::ofstream f(bin / "lame");
    f << "#!/bin/sh\nfor last; do :; done\nhead -c 1000 /dev/zero > \"$last\"\nexit 1\n";
  }
  fs::permissions(bin / "lame", fs::perms::owner_all);
  SoundRecipe s = Sentence("x/old.mp3", "One more time.");
  fs::create_directories(fs::path(File(s)).parent_path());
  std::ofstream(File(s)) << "the old sound";

  std::string path = std::getenv("PATH");
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  SoundMaker::Result r = SoundMaker(Out(), Work(), 1, Voice::Espeak()).Make({s});
  setenv("PATH", path.c_str(), 1);

  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("x/old.mp3: lame failed"), std::string::npos) << r.errors[0];
  EXPECT_EQ(r.errors[0].find('\n'), std::string::npos);
  std::ifstream in(File(s));
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the old sound");
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(File(s)).parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
