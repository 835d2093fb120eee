/*
 * Drives a Velunto::Base screen against a recording sound system and checks which sounds, events
 * and log lines its titles, introductions and standard buttons produce. SetUp gives the stage the
 * recorder, resets the state behind screen->common and then sets the lesson folder that the
 * expected paths begin with. A test puts named clips on the screen with Button, wires them with
 * AddBtnEvent, which goes by the name, and presses them with Click. Results are read back from the
 * recorder's channels, the button frames, listeners on the stage root and the log.
 */
#include "Velunto/Base.h"

#include <gtest/gtest.h>

#include "FakeSound.h"
#include "Velunto/CustomEvent.h"
#include "Velunto/MsgEvent.h"
#include "runtime/Log.h"
#include "runtime/MovieData.h"
#include "runtime/Stage.h"

using velunto_test::FakeSound;

namespace {

struct BaseTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  FakeSound sound;
  std::shared_ptr<Velunto::Base> screen = std::make_shared<Velunto::Base>();
  // Lent by address to each button made with frames. SetUp gives it two frames, the two states
  // between which an introduction button switches.
  rt::KindData twoFrames;

  void SetUp() override {
    stage.SetSound(&sound);
    screen->common.Reset();
    screen->common.mainDir = "Volume7/lession3/";
    stage.Root().AddChild(screen);
    rt::Log::Clear();
    twoFrames.frames = 2;
  }
  // The name has to be set before AddBtnEvent sees the button, since the wiring depends on it.
  // Stop() holds a two-frame button still, so a frame change in a test comes from a click and not
  // from the timeline.
  rt::Clip* Button(const std::string& name, bool frames = false) {
    auto b = rt::Make<rt::Clip>();
    b->SetName(name);
    if (frames) {
      b->SetTimeline(&twoFrames);
      b->Stop();
    }
    return static_cast<rt::Clip*>(screen->AddChild(b));
  }
  // Goes straight to the item without a pointer position on the stage, so buttons without any size
  // or drawing can be clicked.
  void Click(rt::Item* b) {
    rt::PointerEvent e(rt::ev::Click, 0, 0);
    b->Dispatch(e);
  }
};

TEST_F(BaseTest, TitlesFoldPerKindIntroductionsDoNot) {
  // Game folds for the numbers 1 to 10 only: Game10 becomes Game, while Game0 and Game11 stay
  // whole. The last label has more digits than a 32-bit int can hold and must come back unchanged.
  struct Case { const char* label; const char* title; } cases[] = {
      {"Game7", "Game"}, {"Game1", "Game"}, {"Game10", "Game"}, {"TanMi1", "TanMi"},
      {"TanMi2", "TanMi"}, {"Baobao", "Baobao"}, {"Qingjing", "Qingjing"}, {"Caidan", "Caidan"},
      {"Game0", "Game0"}, {"Game11", "Game11"}, {"Game", "Game"}, {"Game7b", "Game7b"},
      {"Game99999999999", "Game99999999999"},
  };
  for (const Case& c : cases) EXPECT_EQ(Velunto::Base::FoldTitle(c.label), c.title) << c.label;
  screen->crtLes = "Game7";
  screen->PlayTitle(true);
  screen->PlayIntro(true);
  EXPECT_EQ(sound.Paths(), (std::vector<std::string>{"Volume7/lession3/../Shared/Sounds/Game_Title.mp3",
                                                     "Volume7/lession3/Sounds/Game7_Intro.mp3"}));
}

TEST_F(BaseTest, IntroButtonTogglesBetweenPlayingAndSilence) {
  screen->crtLes = "Game2";
  rt::Clip* intro = Button("btnIntro", true);
  rt::Clip* restart = Button("btnRestart");
  screen->AddBtnEvent(intro);
  screen->AddBtnEvent(restart);
  Click(intro);
  EXPECT_EQ(intro->CurrentFrame(), 2);
  EXPECT_EQ(sound.Playing(), (std::vector<std::string>{"Volume7/lession3/Sounds/Game2_Intro.mp3"}));
  Click(intro);
  EXPECT_EQ(intro->CurrentFrame(), 1);
  EXPECT_TRUE(sound.Playing().empty());
  Click(intro);
  EXPECT_EQ(intro->CurrentFrame(), 2);
  EXPECT_EQ(sound.Playing().size(), 1u);
  // Stopped channels stay in the list, so two entries mean that Play was called a second time.
  EXPECT_EQ(sound.channels.size(), 2u) << "started again from its beginning";

  // Restart's click sound cuts the introduction off; the button still shows 2.
  Click(restart);
  EXPECT_EQ(sound.Playing(), (std::vector<std::string>{"Volume7/lession3/../Shared/Sounds/Sd_DJ.mp3"}));
  EXPECT_EQ(intro->CurrentFrame(), 2);
  // The button's frame decides what the click does, not whether the introduction is still heard:
  // from frame 2 it goes back to 1 and silences the click sound.
  Click(intro);
  EXPECT_EQ(intro->CurrentFrame(), 1);
  EXPECT_TRUE(sound.Playing().empty()) << "the next click only silences";
}

TEST_F(BaseTest, StandardButtonsByName) {
  std::vector<std::string> events;
  // Both listeners sit on the root, so the requests have to bubble up from the screen.
  stage.Root().On(Velunto::CustomEvent::LoadMovie, [&](rt::Event& e) {
    events.push_back("LoadMovie " + dynamic_cast<Velunto::MsgEvent&>(e).param().url);
  });
  stage.Root().On(Velunto::CustomEvent::ReturnToIndexEvent, [&](rt::Event& e) { events.push_back(e.Type()); });
  int restarts = 0, checks = 0;
  rt::Clip* prev = Button("btnPrev");
  rt::Clip* next = Button("btnNext");
  rt::Clip* ret = Button("btnReturn");
  rt::Clip* restart = Button("btnRestart");
  rt::Clip* check = Button("btnCheck");
  rt::Clip* bare = Button("btnCheck2");
  screen->AddBtnEvent(prev, {}, "TanMi1");
  screen->AddBtnEvent(next);
  screen->AddBtnEvent(ret);
  screen->AddBtnEvent(restart, [&] { ++restarts; });
  screen->AddBtnEvent(check, [&] { ++checks; });
  screen->AddBtnEvent(bare, [&] { ++checks; });
  Click(prev);
  Click(next);
  Click(ret);
  Click(restart);
  Click(check);
  Click(bare);
  // btnPrev was wired with "TanMi1" and its url arrives in lower case. btnNext has no label, so it
  // sends no event and logs a line instead.
  EXPECT_EQ(events, (std::vector<std::string>{"LoadMovie tanmi1", "ReturnToIndexEvent"}));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(checks, 1) << "a button with another name gets no handler";
  EXPECT_EQ(rt::Log::Lines().front(), "url is empty");

  // Restart and Check without actions.
  rt::Clip* r2 = Button("btnRestart");
  rt::Clip* c2 = Button("btnCheck");
  screen->AddBtnEvent(r2);
  screen->AddBtnEvent(c2);
  // Without an action Check starts no sound, while Restart still plays its click sound.
  size_t before = sound.channels.size();
  Click(c2);
  EXPECT_EQ(sound.channels.size(), before);
  Click(r2);
  EXPECT_EQ(sound.Last().path, "Volume7/lession3/../Shared/Sounds/Sd_DJ.mp3");
}

}  // namespace
