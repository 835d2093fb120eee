// The intro-on-entry setting: a lesson screen's introduction follows its title
// on entry, only when the setting is on and only while the screen is shown.
#include <gtest/gtest.h>

#include "Codes/LessonScreen.h"
#include "FakeSound.h"
#include "runtime/MovieData.h"
#include "runtime/Stage.h"

using velunto_test::FakeSound;

namespace {

// Puts a hand-built lesson screen on a stage with a fake sound and checks which sounds start, and
// in what order. Enter fills in Common and the spec, builds the screen and adds it to the stage,
// which starts it. The introduction waits for the title to end, so the tests end sounds by hand
// with Finish. Each case clears the channels first and has taken its screen off the stage by its
// end.
const std::string kTitle = "Volume7/lession3/../Shared/Sounds/Game_Title.mp3";

struct IntroOnEntryTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  FakeSound sound;
  catalogue::ScreenSpec spec;
  // btnIntro is given a pointer to this timeline, so it has to outlive the screen. Members are
  // destroyed in reverse order, so it must stay declared before screen.
  rt::KindData twoFrames;
  std::shared_ptr<Codes::LessonScreen> screen;

  void SetUp() override {
    stage.SetSound(&sound);
    Velunto::Common::getInstance().Reset();
    twoFrames.frames = 2;
  }
  void TearDown() override { Velunto::Common::getInstance().Reset(); }

  // Builds the screen with its standard buttons and puts it on the stage.
  void Enter(const std::string& label, bool title, bool introOnEntry) {
    Velunto::Common& common = Velunto::Common::getInstance();
    common.mainDir = "Volume7/lession3/";
    common.settings.introOnEntry = introOnEntry;
    spec.label = label;
    spec.title = title;
    spec.buttons = {"btnIntro", "btnReturn", "btnRestart"};
    screen = std::make_shared<Codes::LessonScreen>(spec);
    for (const std::string& name : spec.buttons) {
      auto b = rt::Make<rt::Clip>();
      b->SetName(name);
      if (name == "btnIntro") {
        b->SetTimeline(&twoFrames);
        // Stopped on frame 1, so that reaching frame 2 is the work of the screen and not of the
        // clip playing on.
        b->Stop();
      }
      screen->AddChild(b);
    }
    // Added to the stage last, because that starts the screen and its buttons and settings have to
    // be in place by then.
    stage.Root().AddChild(screen);
    ASSERT_TRUE(screen->Started());
  }
  int IntroFrame() { return screen->ChildAs<rt::Clip>("btnIntro")->CurrentFrame(); }
  void Click(const std::string& name) {
    rt::PointerEvent e(rt::ev::Click, 0, 0);
    screen->Child(name)->Dispatch(e);
  }
};

TEST_F(IntroOnEntryTest, IntroductionFollowsTheTitleOnlyWhenOn) {
  struct Case {
    std::string label;
    bool title;
    bool on;
    std::vector<std::string> atEntry;
    std::vector<std::string> afterFirst;  // once the first sound has played to its end
    int introFrame;
  } cases[] = {
      {"Game1", true, true, {kTitle}, {kTitle, "Volume7/lession3/Sounds/Game1_Intro.mp3"}, 2},
      {"Game1", true, false, {kTitle}, {kTitle}, 1},
      {"Game2", false, true, {"Volume7/lession3/Sounds/Game2_Intro.mp3"}, {"Volume7/lession3/Sounds/Game2_Intro.mp3"}, 2},
      {"Game2", false, false, {}, {}, 1},
  };
  for (const Case& c : cases) {
    sound.channels.clear();
    Enter(c.label, c.title, c.on);
    EXPECT_EQ(sound.Paths(), c.atEntry) << c.label << " " << c.on;
    // Ending the title may start the introduction. For Game2 the first sound is the introduction
    // itself, and ending it must start nothing more.
    if (!sound.channels.empty()) sound.channels.front()->Finish();
    EXPECT_EQ(sound.Paths(), c.afterFirst) << c.label << " " << c.on;
    EXPECT_EQ(IntroFrame(), c.introFrame) << c.label << " " << c.on;
    stage.Root().RemoveChild(screen.get());
  }
}

TEST_F(IntroOnEntryTest, WhatCutsTheTitleOffCancelsTheIntroduction) {
  const std::string intro = "Volume7/lession3/Sounds/Game1_Intro.mp3";
  struct Case {
    std::string what;
    // For btnIntro the introduction is in the list once: the click starts it, and the title that
    // was cut off must not start it a second time.
    std::vector<std::string> heard;  // every sound started, once all have played to their end
  } cases[] = {
      {"leave", {kTitle}},
      {"btnRestart", {kTitle, "Volume7/lession3/../Shared/Sounds/Sd_DJ.mp3"}},
      {"btnIntro", {kTitle, intro}},
  };
  for (const Case& c : cases) {
    sound.channels.clear();
    Enter("Game1", true, true);
    if (c.what == "leave") stage.Root().RemoveChild(screen.get());
    else Click(c.what);
    // Goes by index and reads the size again on each round, because Finish can add a channel while
    // the loop runs, which could invalidate an iterator.
    for (size_t i = 0; i < sound.channels.size(); ++i) sound.channels[i]->Finish();
    EXPECT_EQ(sound.Paths(), c.heard) << c.what;
    if (c.what != "leave") stage.Root().RemoveChild(screen.get());
  }
}

}  // namespace
