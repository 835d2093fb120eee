// Making items from a movie's library: every kind of entry, kinds bound to
// registered classes, timelines built from a movie file, and the movie's
// sounds.
#include "runtime/MovieContext.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "FakeSound.h"
#include "runtime/Bitmap.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Log.h"
#include "runtime/MovieJson.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

using namespace rt;

namespace {

// The trailing slash matters, since file names and the movie's own relative paths are appended to
// this string as they stand.
const std::string kDir = VELUNTO_TEST_DATA "/movies/";

// The folder goes to the context along with the movie because paths in a movie file are relative:
// "Sounds/hello.mp3" is played as kDir + "Sounds/hello.mp3".
std::shared_ptr<MovieContext> Open(const std::string& file) {
  auto r = MovieJson::Read(kDir + file);
  EXPECT_TRUE(r) << r.error;
  return std::make_shared<MovieContext>(r.movie, kDir);
}

struct Game1 : Clip {
  // Shared by the whole test process, so a test that counts instances must set it back to 0 first.
  static inline int made = 0;
  Game1() { ++made; }
};
// Adds nothing to Clip; it exists only so that its type can be told apart from a plain Clip and
// from Game1.
struct Wrong : Clip {};

struct MovieContextTest : ::testing::Test {
  void SetUp() override {
    // Tests count log lines exactly, so lines left by an earlier test would break them.
    Log::Clear();
    // No test hands the stage or the sound to a movie. A movie still finds this sound system, as
    // the unload test shows with a clip that was never put on the stage.
    stage.SetSound(&sound);
  }
  Stage stage{400, 300, 10};
  rt::testing::FakeSound sound;
};

TEST_F(MovieContextTest, MakesEveryKindOfEntry) {
  auto movie = Open("scene.vmv");

  auto box = std::dynamic_pointer_cast<Shape>(movie->Instantiate("box"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->KindName(), "box");
  EXPECT_EQ(box->Movie(), movie);
  EXPECT_EQ(box->Gfx().Commands().size(), 3u);
  EXPECT_EQ(box->LocalBounds(), (Rect{0, 0, 40, 30}));

  auto label = std::dynamic_pointer_cast<TextField>(movie->Instantiate("label"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Text(), "7");
  EXPECT_EQ(label->Style().size, 20);
  EXPECT_EQ(label->Style().color, 0xCC0000u);
  EXPECT_EQ(label->Style().align, TextStyle::Align::Center);
  EXPECT_EQ(label->BoxWidth(), 60);
  EXPECT_EQ(label->BoxHeight(), 24);

  auto pic = std::dynamic_pointer_cast<Bitmap>(movie->Instantiate("pic"));
  ASSERT_TRUE(pic);
  ASSERT_TRUE(pic->GetImage());
  EXPECT_EQ(pic->GetImage()->width, 4);
  EXPECT_EQ(pic->GetImage()->height, 3);
  // Columns and rows count from 0, so (3, 2) is the last pixel of the 4 by 3 image.
  EXPECT_EQ(pic->GetImage()->At(3, 2), 0xFFFF0000u);
  auto pic2 = std::dynamic_pointer_cast<Bitmap>(movie->Instantiate("pic"));
  EXPECT_EQ(pic2->GetImage(), pic->GetImage()) << "one image shared by all instances";

  auto main = std::dynamic_pointer_cast<Clip>(movie->Instantiate("main"));
  ASSERT_TRUE(main);
  EXPECT_EQ(main->TotalFrames(), 10);
  EXPECT_EQ(main->CurrentFrame(), 1);
  EXPECT_TRUE(main->IsPlaying());
  EXPECT_TRUE(main->HasChild("btn0"));
  EXPECT_TRUE(main->HasChild("spinner"));
  EXPECT_TRUE(main->HasChild("txt"));
  EXPECT_FALSE(main->HasChild("btn1")) << "placed from frame 4";
  EXPECT_EQ(main->Child("txt")->Y(), 260);

  // An unknown kind name gives null, and the check of the log below shows that it does so without
  // a log line.
  EXPECT_EQ(movie->Instantiate("ghost"), nullptr);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(MovieContextTest, UnreadableImageGivesAnEmptyBitmapAndOneLogLine) {
  // Built in code instead of read from a file, so the image can name a file that is not in the
  // folder.
  auto data = std::make_shared<MovieData>();
  KindData pic;
  pic.name = "pic";
  pic.type = Item::Type::Bitmap;
  pic.image = "nothing.png";
  data->kinds["pic"] = pic;
  auto movie = std::make_shared<MovieContext>(data, kDir);
  // Two instances are needed to tell a report per image from a report per instance. Both must
  // still be made, only without an image.
  auto a = std::dynamic_pointer_cast<Bitmap>(movie->Instantiate("pic"));
  auto b = std::dynamic_pointer_cast<Bitmap>(movie->Instantiate("pic"));
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->GetImage());
  EXPECT_TRUE(a->LocalBounds().Empty());
  ASSERT_EQ(Log::Lines().size(), 1u) << "reported once, not per instance";
  EXPECT_NE(Log::Lines()[0].find(kDir + "nothing.png"), std::string::npos) << Log::Lines()[0];
}

TEST_F(MovieContextTest, BoundKindsAreMadeAsTheirClass) {
  // The movie is never given the registry. Constructing one makes it the current one, so it has to
  // exist before Instantiate runs.
  ClassRegistry classes;
  classes.Register<Game1>("test/game1");
  classes.Register<Wrong>("Wrong");
  Game1::made = 0;
  auto movie = Open("bound.vmv");
  auto top = movie->Instantiate("game");
  auto* game = dynamic_cast<Game1*>(top.get());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Game1::made, 1);
  EXPECT_EQ(game->TotalFrames(), 2) << "its timeline comes from the kind";
  EXPECT_NE(game->ChildAs<Wrong>("wrong"), nullptr);
  ASSERT_NE(game->Child("other"), nullptr);
  // typeid asks for the exact type. A cast to Clip would also succeed for a Wrong or a Game1 and
  // prove nothing.
  EXPECT_EQ(typeid(*game->Child("other")), typeid(Clip));
  // A bound child keeps the timeline of its own kind, just as the top clip does: the class adds
  // behaviour, the kind supplies the frames.
  EXPECT_EQ(game->ChildAs<Clip>("wrong")->TotalFrames(), 3);

  auto copy = game->NewInstance();
  EXPECT_NE(dynamic_cast<Game1*>(copy.get()), nullptr) << "a new instance of the kind is of the class too";
  EXPECT_EQ(Game1::made, 2);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(MovieContextTest, UnregisteredClassGivesAPlainClipAndALogLine) {
  ClassRegistry classes;
  // Wrong is left out on purpose, while the top clip's class is known, so exactly one kind in the
  // file lacks its class.
  classes.Register<Game1>("test/game1");
  auto movie = Open("bound.vmv");
  auto top = std::static_pointer_cast<Clip>(movie->Instantiate("game"));
  ASSERT_NE(top->Child("wrong"), nullptr);
  EXPECT_EQ(typeid(*top->Child("wrong")), typeid(Clip));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("class Wrong of kind wrong is not registered"), std::string::npos) << Log::Lines()[0];
}

TEST_F(MovieContextTest, TimelineFromAFileKeepsContinuedInstancesAndMakesNewOnes) {
  auto movie = Open("scene.vmv");
  auto main = std::static_pointer_cast<Clip>(movie->Instantiate("main"));
  stage.Root().AddChild(main);
  Item* first = main->Child("btn0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->X(), 100);
  // A weak reference can tell later whether the item was destroyed without keeping it alive
  // itself.
  std::weak_ptr<Item> firstRef = first->Self();

  struct Step {
    int frame;
    bool sameAsFirst;
    double x;
  };
  // The tween runs from x 100 at frame 1 to x 140 at frame 5, so frame 3 is halfway: 100 + 40 * (3
  // - 1) / (5 - 1) = 120.
  const Step steps[] = {
      {3, true, 120},  // inside the tween from frame 1 to frame 5
      {5, true, 140},  // at the next keyframe
      {6, true, 140},  // held to the end of the span
  };
  for (const Step& s : steps) {
    main->GotoAndStop(s.frame);
    Item* now = main->Child("btn0");
    ASSERT_NE(now, nullptr) << s.frame;
    EXPECT_EQ(now == first, s.sameAsFirst) << s.frame;
    EXPECT_DOUBLE_EQ(now->X(), s.x) << s.frame;
  }
  Item* turned = main->Child("btn1");
  ASSERT_NE(turned, nullptr);
  // A quarter turn: cos 90 = 0 and sin 90 = 1 give 0, 1, -1, 0, followed by the position 200, 0.
  // The loop left the clip at frame 6, where btn1 is placed.
  EXPECT_EQ(turned->GetMatrix(), (Matrix{0, 1, -1, 0, 200, 0}));

  main->GotoAndStop(7);
  EXPECT_EQ(main->Child("btn0"), nullptr) << "its span ended at frame 6";
  // Nothing else owns the item once its span is over, so the pointer in first dangles from here on
  // and must not be used again.
  EXPECT_TRUE(firstRef.expired());
  main->GotoAndStop(8);
  Item* second = main->Child("btn0");
  ASSERT_NE(second, nullptr) << "a new placement of the same name";
  EXPECT_EQ(second->X(), 10);
  Item* spinner = main->Child("spinner");
  main->GotoAndStop(10);
  EXPECT_EQ(main->Child("btn0"), second);
  EXPECT_EQ(main->Child("spinner"), spinner) << "spans the whole timeline";
}

TEST_F(MovieContextTest, UnloadStopsTheMovieSounds) {
  auto movie = Open("scene.vmv");
  auto main = movie->Instantiate("main");  // frame 1 starts a sound
  ASSERT_EQ(sound.played.size(), 1u);
  // The fake hands out weak references, so lock succeeds only while the movie owns the channel.
  // The strong reference taken here keeps the channel readable after Unload.
  auto ch = sound.played[0].lock();
  ASSERT_TRUE(ch) << "the movie keeps its playing channels";
  EXPECT_EQ(ch->path, kDir + "Sounds/hello.mp3");
  movie->PlaySound("b.mp3");
  auto other = sound.played[1].lock();
  ASSERT_TRUE(other);

  movie->Unload();
  EXPECT_TRUE(movie->Unloaded());
  EXPECT_EQ(ch->stops, 1);
  EXPECT_EQ(other->stops, 1);
  movie->PlaySound("c.mp3");
  EXPECT_EQ(sound.played.size(), 2u) << "an unloaded movie plays nothing";
  movie->Unload();
  // The count stays at 1 because a second Unload must not stop the same channel again.
  EXPECT_EQ(ch->stops, 1);
}

TEST_F(MovieContextTest, NoSoundSystemMeansSilence) {
  // Undoes what SetUp attached. The clip's first frame still asks for a sound, so both that path
  // and PlaySound run without a sound system.
  stage.SetSound(nullptr);
  auto movie = Open("scene.vmv");
  EXPECT_TRUE(movie->Instantiate("main"));
  movie->PlaySound("b.mp3");
  movie->Unload();
  EXPECT_TRUE(sound.played.empty());
}

TEST(ClassRegistryTest, SecondRegistrationIsRefusedAndLogged) {
  // This test does not use the fixture, so it has to empty the log itself before counting lines.
  Log::Clear();
  ClassRegistry classes;
  EXPECT_EQ(ClassRegistry::Current(), &classes);
  EXPECT_TRUE(classes.Register<Game1>("test/game1"));
  EXPECT_FALSE(classes.Register<Wrong>("test/game1"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("test/game1 is registered twice"), std::string::npos) << Log::Lines()[0];
  EXPECT_NE(dynamic_cast<Game1*>(classes.Create("test/game1").get()), nullptr) << "the first one stays";
  EXPECT_EQ(classes.Create("nothing"), nullptr);
  {
    // A nested registry becomes current and hides the outer one completely: names registered
    // outside are not found through it. Its destruction makes the outer one current again, so
    // registries must end in reverse order of creation.
    ClassRegistry inner;
    EXPECT_EQ(ClassRegistry::Current(), &inner);
    EXPECT_FALSE(inner.Has("test/game1"));
  }
  EXPECT_EQ(ClassRegistry::Current(), &classes);
}

}  // namespace
