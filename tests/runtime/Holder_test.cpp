// The movie holder: loading that completes on a later turn of the loop,
// unloading that silences and stops the movie once, and files that cannot be
// shown.
#include "runtime/Holder.h"

#include <gtest/gtest.h>

#include "FakeSound.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/Stage.h"

using namespace rt;

namespace {

// The macro has to be a string literal, since it is joined with the next one at compile time.
const std::string kDir = VELUNTO_TEST_DATA "/movies/";

struct HolderTest : ::testing::Test {
  void SetUp() override {
    Log::Clear();
    stage.SetSound(&sound);
    stage.Root().AddChild(holder);
  }
  // At 10 frames a second 100 ms is one frame, so n ticks advance a playing movie by n frames.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) stage.Tick(100);
  }
  // Loads the scene movie and lets it arrive.
  Clip& Arrived() {
    // The callback runs during the Tick below, so it stores the clip in a member. The pointer does
    // not own the clip and is good only while something holds the movie.
    holder->Load(kDir + "scene.vmv", [this](Clip& top) { arrived = &top; });
    Tick();
    EXPECT_NE(arrived, nullptr);
    return *arrived;
  }

  Stage stage{400, 300, 10};
  rt::testing::FakeSound sound;
  std::shared_ptr<Holder> holder = Holder::Create();
  Clip* arrived = nullptr;
};

TEST_F(HolderTest, CompletionArrivesOnALaterTurnWithThePlayingTopClip) {
  int calls = 0;
  Clip* top = nullptr;
  holder->Load(kDir + "scene.vmv", [&](Clip& t) {
    ++calls;
    top = &t;
    EXPECT_EQ(t.Parent(), holder.get()) << "the top clip is in the holder when completion runs";
  });
  EXPECT_EQ(calls, 0) << "never inside Load";
  EXPECT_EQ(holder->NumChildren(), 0);
  EXPECT_EQ(holder->GetState(), Holder::State::Loading);
  EXPECT_TRUE(sound.played.empty()) << "nothing of the movie runs before it arrives";

  Tick();
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(holder->GetState(), Holder::State::Loaded);
  EXPECT_EQ(holder->Content().get(), top);
  EXPECT_EQ(holder->ChildAt(0), top);
  EXPECT_EQ(top->KindName(), "main");
  EXPECT_TRUE(top->IsPlaying());
  EXPECT_EQ(sound.played.size(), 1u) << "frame 1 started its sound";
  // Read after the arrival tick, so the two ticks that follow must move the movie on by exactly
  // two frames.
  int frame = top->CurrentFrame();
  Tick(2);
  EXPECT_EQ(top->CurrentFrame(), frame + 2) << "it plays";
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(HolderTest, UnloadStopsSoundsAndRemovesTheContentOnce) {
  Clip& top = Arrived();
  // A weak reference lets the test see the movie being freed without keeping it alive itself.
  std::weak_ptr<Item> topRef = top.Self();
  auto ch = sound.played.at(0).lock();
  // FakeSound keeps weak references only. Holding the channel here lets its count be read after
  // the movie has let go of it.
  ASSERT_TRUE(ch);

  holder->Unload();
  // FakeChannel counts a stop only if it was still playing, so 1 means that the unload silenced
  // it.
  EXPECT_EQ(ch->stops, 1);
  EXPECT_EQ(holder->NumChildren(), 0);
  EXPECT_EQ(holder->Content(), nullptr);
  EXPECT_EQ(holder->GetState(), Holder::State::Unloaded);
  EXPECT_EQ(holder->Parent(), &stage.Root()) << "the holder itself stays where it is";
  EXPECT_TRUE(topRef.expired()) << "nothing else held the movie";

  holder->Unload();
  EXPECT_EQ(ch->stops, 1);
  EXPECT_EQ(holder->GetState(), Holder::State::Unloaded);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(HolderTest, UnloadStopsAMovedTopClipWhereItIs) {
  Clip& top = Arrived();
  // Held strongly, so that its frame can still be read after the unload.
  auto spinner = std::static_pointer_cast<Clip>(top.Child("spinner")->Self());
  // Like a menu that shows a screen's top clip in its own container.
  auto host = Make<Clip>();
  stage.Root().AddChild(host);
  // Adding the clip to another parent takes it out of the holder's children, yet the holder must
  // still stop it on unload.
  host->AddChild(top.Self());
  Tick();
  // Both positions are noted just before the unload; three more ticks must not change them.
  int topFrame = top.CurrentFrame(), spinnerFrame = spinner->CurrentFrame();

  holder->Unload();
  Tick(3);
  EXPECT_EQ(top.Parent(), host.get()) << "not the holder's any more: left where it is";
  EXPECT_EQ(top.CurrentFrame(), topFrame);
  EXPECT_EQ(spinner->CurrentFrame(), spinnerFrame) << "nested clips of the movie stop too";
  // The copy is made after the unload. Being on the stage and ticked would normally advance it,
  // but it has to stay on frame 1.
  auto copy = std::static_pointer_cast<Clip>(spinner->NewInstance());
  host->AddChild(copy);
  Tick(2);
  EXPECT_EQ(copy->CurrentFrame(), 1) << "new instances of an unloaded movie do not animate";
}

TEST_F(HolderTest, CompletionNeverRunsForAHolderUnloadedOrReleasedBeforeIt) {
  int calls = 0;
  holder->Load(kDir + "scene.vmv", [&](Clip&) { ++calls; });
  // Unloading while the load is still pending cancels it: no callback, no content, and frame 1
  // never starts its sound.
  holder->Unload();
  Tick(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(holder->NumChildren(), 0);
  EXPECT_TRUE(sound.played.empty());

  auto dropped = Holder::Create();
  dropped->Load(kDir + "scene.vmv", [&](Clip&) { ++calls; });
  // This holder was not put on the stage, so the variable is its sole owner and reset destroys it.
  // The pending load must then neither call back nor keep it alive.
  dropped.reset();
  Tick(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(HolderTest, LoadingAgainReplacesTheMovie) {
  Clip& first = Arrived();
  std::weak_ptr<Item> firstRef = first.Self();
  auto ch = sound.played.at(0).lock();
  int calls = 0;
  holder->Load(kDir + "bound.vmv", [&](Clip& top) {
    ++calls;
    EXPECT_EQ(top.KindName(), "game");
  });
  // Checked before the next Tick: the old movie goes as soon as Load is called, not when the new
  // one arrives. The reference to the first clip is dead from here on.
  EXPECT_EQ(ch->stops, 1) << "the first movie was unloaded";
  EXPECT_TRUE(firstRef.expired());
  Tick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(holder->NumChildren(), 1);
}

TEST_F(HolderTest, UnreadableFilesLeaveAnEmptyHolderAndOneLogLine) {
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {"absent.vmv", "no such file"},
      {"malformed.vmv", "not valid JSON"},
      {"missing_kind.vmv", "kinds.main.children[0].kind: no kind \"ghost\""},
      {"", "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Log::Clear();
    // Every row gets a new holder, so the state of one failure cannot carry over into the next.
    auto h = Holder::Create();
    stage.Root().AddChild(h);
    std::string path = kDir + c.file;
    bool called = false;
    h->Load(path, [&](Clip&) { called = true; });
    Tick(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(h->NumChildren(), 0);
    EXPECT_EQ(h->Content(), nullptr);
    EXPECT_EQ(h->GetState(), Holder::State::Failed);
    // Fatal, because the next line reads the first entry and would run past an empty list.
    ASSERT_EQ(Log::Lines().size(), 1u);
    const std::string& line = Log::Lines()[0];
    EXPECT_NE(line.find(path), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    // Unloading after a failure, even twice, must not add a second line to the log.
    h->Unload();
    h->Unload();
    EXPECT_EQ(Log::Lines().size(), 1u);
  }
}

}  // namespace
