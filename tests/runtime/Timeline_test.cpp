// Timelines of clips made from a movie library: frames, labels, loops, frame
// actions and the identity of instances that continue across keyframes.
#include <gtest/gtest.h>

#include "runtime/Clip.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieData.h"
#include "runtime/Stage.h"

using namespace rt;

namespace {

KeyState Key(int frame, double x, bool tween = false) {
  KeyState k;
  k.frame = frame;
  k.matrix = Matrix::Translate(x, 0);
  k.tween = tween;
  return k;
}

// "anim": 10 frames, label "end" at 10 with a stop; child "ball" spans frames
// 1-6 with keyframes at 1 (tween) and 5; child "star" appears at frame 4.
std::shared_ptr<MovieData> Library() {
  auto m = std::make_shared<MovieData>();
  KindData dot;
  dot.name = "dot";
  dot.type = Item::Type::Clip;
  m->kinds["dot"] = dot;
  KindData anim;
  anim.name = "anim";
  anim.frames = 10;
  anim.labels = {{"middle", 5}, {"end", 10}};
  anim.actions[10] = {FrameAction{FrameAction::Op::Stop, "", 0}};
  Placement ball;
  ball.id = 1;
  ball.kind = "dot";
  ball.name = "ball";
  ball.from = 1;
  ball.to = 6;
  ball.keys = {Key(1, 0, true), Key(5, 40)};
  Placement star;
  star.id = 2;
  star.kind = "dot";
  star.name = "star";
  star.from = 4;
  star.to = 10;
  star.keys = {Key(4, 100)};
  anim.placements = {ball, star};
  m->kinds["anim"] = anim;
  m->top = "anim";
  return m;
}

struct TimelineTest : ::testing::Test {
  Stage stage{100, 100, 10};
  std::shared_ptr<MovieContext> movie = std::make_shared<MovieContext>(Library(), "");
  std::shared_ptr<Clip> anim = std::static_pointer_cast<Clip>(movie->Instantiate("anim"));
  void SetUp() override {
    stage.Root().AddChild(anim);
    stage.Tick(100);  // the first displayed frame shows frame 1
  }
};

TEST_F(TimelineTest, PlaysOneFramePerDisplayedFrameAndStopsAtStopAction) {
  EXPECT_EQ(anim->CurrentFrame(), 1);
  EXPECT_EQ(anim->TotalFrames(), 10);
  for (int f = 2; f <= 10; ++f) {
    stage.Tick(100);
    EXPECT_EQ(anim->CurrentFrame(), f);
  }
  stage.Tick(100);
  EXPECT_EQ(anim->CurrentFrame(), 10) << "the stop action on frame 10 holds it";
  EXPECT_FALSE(anim->IsPlaying());
  // Played on from the end, it loops to frame 1.
  anim->Play();
  stage.Tick(100);
  EXPECT_EQ(anim->CurrentFrame(), 1);
}

TEST_F(TimelineTest, LabelsAndGoto) {
  anim->GotoAndStop("middle");
  EXPECT_EQ(anim->CurrentFrame(), 5);
  EXPECT_EQ(anim->CurrentLabel(), "middle");
  stage.Tick(100);
  EXPECT_EQ(anim->CurrentFrame(), 5) << "stopped";
  anim->GotoAndPlay(2);
  stage.Tick(100);
  EXPECT_EQ(anim->CurrentFrame(), 3);
  anim->GotoAndStop("missing");
  EXPECT_EQ(anim->CurrentFrame(), 3);
  anim->GotoAndStop(99);
  EXPECT_EQ(anim->CurrentFrame(), 10) << "clamped to the last frame";
}

TEST_F(TimelineTest, ContinuedInstancesKeepTheirIdentity) {
  Item* ball = anim->Child("ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(anim->Child("star"), nullptr);
  anim->GotoAndStop(3);
  EXPECT_EQ(anim->Child("ball"), ball) << "same object across the tween";
  EXPECT_DOUBLE_EQ(ball->X(), 20) << "halfway between the keyframes at 1 and 5";
  anim->GotoAndStop(5);
  EXPECT_EQ(anim->Child("ball"), ball) << "same object at its next keyframe";
  EXPECT_EQ(ball->X(), 40);
  ASSERT_NE(anim->Child("star"), nullptr);
  EXPECT_EQ(anim->ChildIndex(anim->Child("star")), 1) << "placed above the ball";

  // Code changes survive frames where the timeline has nothing new to say.
  ball->SetX(77);
  anim->GotoAndStop(6);
  EXPECT_EQ(ball->X(), 77);

  // Leaving its span removes it; coming back makes a new instance.
  std::weak_ptr<Item> old = ball->Self();
  anim->GotoAndStop(8);
  EXPECT_EQ(anim->Child("ball"), nullptr);
  anim->GotoAndStop(1);
  EXPECT_NE(anim->Child("ball"), nullptr);
  EXPECT_TRUE(old.expired()) << "the old instance was released";
  EXPECT_EQ(anim->Child("ball")->X(), 0);
}

TEST_F(TimelineTest, ChildrenAddedByCodeStayAboveTheTimeline) {
  auto extra = Make<Clip>();
  extra->SetName("extra");
  anim->AddChild(extra);
  anim->GotoAndStop(4);  // star appears
  EXPECT_EQ(anim->ChildAt(anim->NumChildren() - 1)->Name(), "extra");
}

TEST_F(TimelineTest, UnloadedMovieStopsAnimating) {
  stage.Tick(100);
  EXPECT_EQ(anim->CurrentFrame(), 2);
  movie->Unload();
  stage.Tick(100);
  stage.Tick(100);
  EXPECT_EQ(anim->CurrentFrame(), 2);
}

TEST_F(TimelineTest, NewInstanceOfTheSameKind) {
  auto copy = anim->NewInstance();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->KindName(), "anim");
  EXPECT_NE(copy.get(), anim.get());
  EXPECT_EQ(static_cast<Clip*>(copy.get())->TotalFrames(), 10);
}

}  // namespace
