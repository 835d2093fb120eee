// The cheer/fail feedback shown over a screen.
#include <gtest/gtest.h>

#include <set>

#include "FakeSound.h"
#include "MovieFixture.h"
#include "Velunto/Common.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

using Velunto::Common;

namespace {

// Runs ShowCheer on small movies written to disk by the movie fixture, with the stage ticked by
// hand. Each test can therefore say on which frame the feedback arrives and goes.
struct FeedbackTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  velunto_test::FakeSound sound;
  velunto_test::MovieFixture files;
  Common& common = Common::getInstance();
  std::shared_ptr<rt::Clip> screen = rt::Make<rt::Clip>();
  rt::Clip* check = nullptr;

  void SetUp() override {
    stage.SetSound(&sound);
    common.Reset();
    // Both folders are set after Reset, and contentDir comes first because mainDir is built from
    // it.
    common.contentDir = files.Dir() + "Volume7/";
    common.mainDir = common.contentDir + "lession1/";
    stage.Root().AddChild(screen);
    auto btn = rt::Make<rt::Clip>();
    btn->SetName("btnCheck");
    check = static_cast<rt::Clip*>(screen->AddChild(btn));
    // Cheers of 3 frames, fails of 5.
    for (int i = 1; i <= 4; ++i)
      files.Save(velunto_test::MovieFixture::Simple(3), "Volume7/Shared/Movies/dui" + std::to_string(i) + ".vmv");
    for (int i = 1; i <= 2; ++i)
      files.Save(velunto_test::MovieFixture::Simple(5), "Volume7/Shared/Movies/cuo" + std::to_string(i) + ".vmv");
    rt::Log::Clear();
  }
  void Frames(int n) {
    // The stage runs at 24 frames a second, so a tick of 1000 / 24 ms, about 41.7 ms, moves it on
    // by one frame.
    for (int i = 0; i < n; ++i) stage.Tick(1000.0 / 24);
  }
  static bool Logged(const std::string& line) {
    for (auto& l : rt::Log::Lines())
      if (l == line) return true;
    return false;
  }
  // Looks through the screen's direct children only; null means that no feedback is up.
  rt::Holder* Feedback() const {
    for (auto& c : screen->Children())
      if (auto* h = dynamic_cast<rt::Holder*>(c.get())) return h;
    return nullptr;
  }
};

TEST_F(FeedbackTest, CheckIsDisabledWhileTheFeedbackPlaysAndTheHolderGoesAfterItsLastFrame) {
  common.ShowCheer(true, screen.get(), check);
  EXPECT_FALSE(check->MouseEnabled());
  EXPECT_FALSE(check->MouseChildren());
  rt::Holder* h = Feedback();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(screen->ChildIndex(h), screen->NumChildren() - 1) << "drawn over the screen at once";
  // A weak pointer, so the test does not itself keep the holder alive and can see who still does.
  std::weak_ptr<rt::Holder> weak = std::static_pointer_cast<rt::Holder>(h->Self());
  ASSERT_NE(rt::Log::Lines().back().find("/Volume7/Shared/Movies/dui"), std::string::npos) << rt::Log::Lines().back();
  Frames(1);  // arrives
  EXPECT_FALSE(check->MouseEnabled());
  // For a cheer of three frames, the first tick shows frame 1 and these two bring frames 2 and 3.
  // On frame 3 the holder leaves the screen and Check is enabled again.
  Frames(2);  // frames 2 and 3: removed on reaching the last one
  EXPECT_EQ(Feedback(), nullptr);
  EXPECT_TRUE(check->MouseEnabled());
  EXPECT_TRUE(check->MouseChildren());
  ASSERT_FALSE(weak.expired()) << "tmpLoader still refers to it";
  EXPECT_EQ(common.tmpLoader.get(), weak.lock().get());
  EXPECT_EQ(weak.lock()->GetState(), rt::Holder::State::Unloaded);
  // Unloading it again (Return after a feedback) does nothing but silence.
  common.PlayDJ();
  common.UnloadMovie();
  EXPECT_TRUE(sound.Playing().empty());
}

TEST_F(FeedbackTest, AllCheersAndBothFailsAppearOverManyChecks) {
  std::set<std::string> seen;
  // Even rounds cheer and odd ones fail, thirty of each, which gives the random choice ample
  // chance to pick each of the six movies.
  for (int i = 0; i < 60; ++i) {
    common.ShowCheer(i % 2 == 0, screen.get(), check);
    // ShowCheer logs the path last, and cutting after the last slash leaves the file name.
    seen.insert(rt::Log::Lines().back().substr(rt::Log::Lines().back().rfind('/') + 1));
    // The longest movie has five frames, so six ticks see each feedback out before the next one
    // starts.
    Frames(6);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"dui1.vmv", "dui2.vmv", "dui3.vmv", "dui4.vmv", "cuo1.vmv", "cuo2.vmv"}));
  EXPECT_EQ(Feedback(), nullptr);
}

TEST_F(FeedbackTest, PathsWithAndWithoutContentFolder) {
  // A fixed random value makes the choice certain: of the two fails, 0.0 picks cuo1 and 0.99 picks
  // cuo2.
  common.random = [] { return 0.0; };
  common.contentDir = "Volume7/";
  common.ShowCheer(false, screen.get(), check);
  EXPECT_TRUE(Logged("Volume7/Shared/Movies/cuo1.vmv"));
  common.contentDir = "";
  common.random = [] { return 0.99; };
  common.ShowCheer(false, screen.get(), check);
  // With an empty content folder the path starts at "../Shared" instead.
  EXPECT_TRUE(Logged("../Shared/Movies/cuo2.vmv"));
}

TEST_F(FeedbackTest, OneFrameMovieGoesOnTheFirstFrameAndNoCheckButtonIsLogged) {
  // Replaces the three-frame dui1 from SetUp; the random value 0.0 then makes sure that this movie
  // is picked.
  files.Save(velunto_test::MovieFixture::Simple(1), "Volume7/Shared/Movies/dui1.vmv");
  common.random = [] { return 0.0; };
  common.ShowCheer(true, screen.get(), nullptr);
  EXPECT_EQ(rt::Log::Lines().front(), "mc in setmcenable is null");
  Frames(1);
  EXPECT_EQ(Feedback(), nullptr);
  int nulls = 0;
  for (auto& l : rt::Log::Lines()) nulls += l == "mc in setmcenable is null";
  // One line comes from disabling the button at the start, the other from enabling it when the
  // movie has gone.
  EXPECT_EQ(nulls, 2);
}

TEST_F(FeedbackTest, MissingMovieLeavesCheckDisabled) {
  common.contentDir = files.Dir() + "Nowhere/";
  common.ShowCheer(true, screen.get(), check);
  Frames(5);
  // It is the movie's last frame that enables the button again. With nothing loaded that frame
  // does not come, and the empty holder stays on the screen.
  EXPECT_FALSE(check->MouseEnabled());
  ASSERT_NE(Feedback(), nullptr);
  EXPECT_EQ(Feedback()->NumChildren(), 0);
}

}  // namespace
