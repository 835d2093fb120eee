/*
 * Tests the Common singleton: how it names sound files, how its requests share one channel, and
 * its helpers for copying, tinting, enabling and navigation. There is one instance for the whole
 * process, so the fixture resets it before each test and then sets the lesson folder again. Sounds
 * go to the recorder given to the stage, whose channel list keeps stopped sounds as well as
 * playing ones. The log is cleared last in SetUp, which lets tests compare it as a whole.
 */
#include "Velunto/Common.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

#include "FakeSound.h"
#include "Velunto/CustomEvent.h"
#include "Velunto/MsgEvent.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

using Velunto::Common;
using velunto_test::FakeSound;

namespace {

struct CommonTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  FakeSound sound;
  Common& common = Common::getInstance();
  void SetUp() override {
    stage.SetSound(&sound);
    common.Reset();
    common.mainDir = "Volume7/lession12/";
    rt::Log::Clear();
  }
};

TEST_F(CommonTest, OneInstanceOnly) {
  EXPECT_EQ(&Common::getInstance(), &common);
  // The fixture already holds the instance, so this construction must throw; FAIL is reached only
  // if it does not.
  try {
    Common second;
    FAIL() << "a second instance was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "can only be instantiated once");
  }
}

TEST_F(CommonTest, SoundPathsByNamingConvention) {
  common.PlayTitle(true, "Game");
  common.PlayIntro(true, "Game3");
  common.PlayGameSd(true, "TanMi1", 2);
  common.PlayDJ();
  // Titles and the click sound come from the Shared folder next to the lesson, introductions and
  // numbered sounds from the lesson's own folder. The number joins the label: "TanMi1" with 2
  // gives TanMi1_Sd2.mp3.
  EXPECT_EQ(sound.Paths(), (std::vector<std::string>{
                               "Volume7/lession12/../Shared/Sounds/Game_Title.mp3",
                               "Volume7/lession12/Sounds/Game3_Intro.mp3",
                               "Volume7/lession12/Sounds/TanMi1_Sd2.mp3",
                               "Volume7/lession12/../Shared/Sounds/Sd_DJ.mp3",
                           }));
  EXPECT_EQ(rt::Log::Lines(), sound.Paths()) << "every sound path is logged before use";
}

TEST_F(CommonTest, EachRequestCutsTheSharedChannelOff) {
  common.PlayIntro(true, "Game1");
  common.PlayTitle(true, "Game");
  EXPECT_EQ(sound.Playing(), (std::vector<std::string>{"Volume7/lession12/../Shared/Sounds/Game_Title.mp3"}));
  // A false flag or an empty name only silences.
  common.PlayIntro(true, "");
  EXPECT_TRUE(sound.Playing().empty());
  common.PlayTitle(true, "Game");
  common.PlayGameSd(false, "Game1", 1);
  EXPECT_TRUE(sound.Playing().empty());
  // The three channels are the Game1 introduction and the two titles; the empty name and the false
  // flag added none.
  EXPECT_EQ(sound.channels.size(), 3u) << "the silencing requests started nothing";
}

TEST_F(CommonTest, ObjectivesPlayInTwoStagesUnlessCutOff) {
  common.PlayMuBiao(true);
  ASSERT_EQ(sound.Playing(), (std::vector<std::string>{"Volume7/lession12/../Shared/Sounds/Sd_Mubiao.mp3"}));
  // Finish runs the completion callback at once, so the second stage is playing on the next line
  // without a stage tick.
  sound.Last().Finish();
  EXPECT_EQ(sound.Playing(), (std::vector<std::string>{"Volume7/lession12/Sounds/Caidan_Mubiao.mp3"}));

  // The click sound during the first stage cancels the second.
  common.PlayMuBiao(true);
  common.PlayDJ();
  // The click sound is the newest channel, so size - 2 is the first stage that it cut off.
  sound.channels[sound.channels.size() - 2]->Finish();  // a stopped channel cannot finish
  EXPECT_EQ(sound.Playing(), (std::vector<std::string>{"Volume7/lession12/../Shared/Sounds/Sd_DJ.mp3"}));

  // Twice in a row: only one second stage follows.
  common.PlayMuBiao(true);
  common.PlayMuBiao(true);
  // The loop runs over a copy because Finish may start a follower, and that push_back into the
  // recorder's list would invalidate the iterators of a loop over the list itself.
  for (auto& c : std::vector(sound.channels)) c->Finish();
  int followers = 0;
  // Paths covers the whole test, so the follower of the first round is counted again here: 1 from
  // then plus 1 from now gives 2.
  for (auto& p : sound.Paths()) followers += p.find("Caidan_Mubiao") != std::string::npos;
  EXPECT_EQ(followers, 2) << "one from the first round, one from the last request";
}

TEST_F(CommonTest, CopyItemPlacesTheCopySecondFromTop) {
  auto parent = rt::Make<rt::Clip>();
  auto source = rt::Make<rt::Clip>();
  source->SetXY(12, 34);
  // With no other child there is no top item to stay under, so the copy lands at index 0.
  rt::Item* only = common.CopyItem(source.get(), "c0", parent.get());
  EXPECT_EQ(parent->ChildIndex(only), 0);
  EXPECT_EQ(only->X(), 12);
  EXPECT_EQ(only->Y(), 34);
  EXPECT_EQ(only->Name(), "c0");
  parent->AddChild(rt::Make<rt::Clip>());
  parent->AddChild(rt::Make<rt::Clip>());
  rt::Item* wasTop = parent->ChildAt(2);
  // Before the call the children have the indexes 0 to 2. The copy takes index 2 and pushes the
  // old top item to 3.
  rt::Item* copy = common.CopyItem(source.get(), "c1", parent.get());
  EXPECT_EQ(parent->ChildIndex(copy), 2);
  EXPECT_EQ(parent->ChildIndex(wasTop), 3);
  // CopyItemOri puts its copy on top instead: index 4 of now five children.
  rt::Item* ori = common.CopyItemOri(source.get(), "c2", parent.get());
  EXPECT_EQ(parent->ChildIndex(ori), 4);
}

TEST_F(CommonTest, FilterArrayKeepsFirstOccurrencesByStrictIdentity) {
  EXPECT_EQ(Common::filterArray(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
  using V = std::variant<int, std::string>;
  // The number 1 and the string "1" are different alternatives of the variant, so they compare
  // unequal and both stay; only the second number 1 goes.
  std::vector<V> mixed{V{1}, V{std::string("1")}, V{1}};
  EXPECT_EQ(Common::filterArray(mixed), (std::vector<V>{V{1}, V{std::string("1")}}));
}

TEST_F(CommonTest, SetColorTintsSolidAndKeepsAlpha) {
  auto clip = rt::Make<rt::Clip>();
  clip->SetAlpha(0.5);
  // The low 24 bits are FF0000, which gives offsets of 255, 0 and 0. With the multipliers at 0 the
  // clip's own colours drop out and the offsets alone make the tint.
  common.SetColor(clip.get(), 0x12FF0000);  // bits above 24 are ignored
  const rt::ColorTransform& ct = clip->GetColorTransform();
  EXPECT_EQ(ct.redMultiplier, 0);
  EXPECT_EQ(ct.greenMultiplier, 0);
  EXPECT_EQ(ct.redOffset, 255);
  EXPECT_EQ(ct.greenOffset, 0);
  EXPECT_EQ(ct.blueOffset, 0);
  EXPECT_EQ(clip->Alpha(), 0.5);
  common.creatFilter(clip.get());
  ASSERT_EQ(clip->Filters().size(), 1u);
  EXPECT_EQ(clip->Filters()[0].blurX, 20);
  common.removFilter(clip.get());
  EXPECT_TRUE(clip->Filters().empty());
}

TEST_F(CommonTest, EnableSwitchAndNullClip) {
  auto clip = rt::Make<rt::Clip>();
  common.SetMcEnable(clip.get(), false);
  EXPECT_FALSE(clip->MouseEnabled());
  EXPECT_FALSE(clip->MouseChildren());
  common.SetMcEnable(nullptr, true);
  // The whole log is compared, so the call with a real clip must have logged nothing.
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"mc in setmcenable is null"}));
}

TEST_F(CommonTest, NavigationRequestsBubble) {
  auto top = rt::Make<rt::Clip>();
  auto screen = rt::Make<rt::Clip>();
  top->AddChild(screen);
  std::vector<std::string> got;
  // The listeners are on the parent while the requests start at the child, so the test passes only
  // if both events bubble.
  top->On(Velunto::CustomEvent::ReturnToIndexEvent, [&](rt::Event& e) { got.push_back(e.Type()); });
  top->On(Velunto::CustomEvent::LoadMovie, [&](rt::Event& e) {
    got.push_back(e.Type() + " " + dynamic_cast<Velunto::MsgEvent&>(e).param().url);
  });
  common.Back(screen.get());
  common.LoadGameOrTanmi("game3", screen.get());
  EXPECT_EQ(got, (std::vector<std::string>{"ReturnToIndexEvent", "LoadMovie game3"}));
}

}  // namespace
