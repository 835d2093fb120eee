// The home screen, the lesson menu and the screen frame working together on
// small movies: navigation, logo, sounds and the order of paths.
#include <gtest/gtest.h>

#include <filesystem>

#include "Codes/Index.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "FakeSound.h"
#include "MovieFixture.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

using velunto_test::MovieFixture;

namespace {

// A clip kind with named child clips, each its own kind.
rt::MovieData WithChildren(const std::string& cls, const std::vector<std::string>& names, int frames = 1) {
  rt::MovieData m = MovieFixture::Simple(frames, cls);
  int id = 1;
  for (const std::string& n : names) {
    std::string kind = "k_" + n;
    // A slash in a child's name becomes an underscore in the kind's name, so a/b gives k_a_b,
    // while the placement below keeps the name as it was given.
    std::replace(kind.begin(), kind.end(), '/', '_');
    rt::KindData k;
    k.name = kind;
    m.kinds[kind] = k;
    rt::Placement p;
    p.id = id++;
    p.kind = kind;
    p.name = n;
    p.to = frames;
    p.keys = {rt::KeyState{}};
    m.kinds["top"].placements.push_back(p);
  }
  return m;
}

// Every test begins on a loaded home screen with an empty lesson container. Complete movies exist
// for lessons 1, 2, 15 and 28, which are the ones LessonNumbersFollowThePage opens; a test that
// opens another lesson has to add its number to the list in SetUp.
struct ShellTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  velunto_test::FakeSound sound;
  rt::ClassRegistry registry;
  MovieFixture files;
  std::filesystem::path oldDir = std::filesystem::current_path();
  std::shared_ptr<Codes::Index> home;

  void SetUp() override {
    stage.SetSound(&sound);
    Velunto::Common::getInstance().Reset();
    Codes::RegisterClasses(registry);
    std::filesystem::current_path(files.Dir());
    for (int n : {1, 2, 15, 28}) {
      std::string dir = "Volume7/lession" + std::to_string(n) + "/";
      rt::MovieData menu = WithChildren("", {"a1", "a2", "a3", "a4", "btnBack", "mubiao", "container"});
      // container holds host
      rt::KindData host;
      host.name = "k_host";
      menu.kinds["k_host"] = host;
      rt::Placement hp;
      hp.id = 1;
      hp.kind = "k_host";
      hp.name = "host";
      hp.keys = {rt::KeyState{}};
      // The screen host has to sit inside container, because Screen() looks for container/host and
      // the tests read the visibility of container to tell whether a screen is open.
      menu.kinds["k_container"].placements.push_back(hp);
      files.Save(menu, dir + "caidan.vmv");
      // The class of each screen is its lesson folder and movie name, for example lession15/game1.
      // It has to be one that RegisterClasses adds, since a movie with an unregistered class is
      // refused.
      for (const char* movie : {"qingjing", "tanmi1", "tanmi2", "game1", "game2", "baobao"})
        files.Save(WithChildren("lession" + std::to_string(n) + "/" + movie,
                                {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext", "btnPrev"}),
                   dir + movie + ".vmv");
    }
    // btnCheck loads a feedback movie from this folder. All the dui and cuo movies are saved, so
    // the test does not depend on which one is asked for.
    for (int i = 1; i <= 4; ++i) files.Save(MovieFixture::Simple(3), "Volume7/Shared/Movies/dui" + std::to_string(i) + ".vmv");
    for (int i = 1; i <= 2; ++i) files.Save(MovieFixture::Simple(3), "Volume7/Shared/Movies/cuo" + std::to_string(i) + ".vmv");
    std::vector<std::string> items{"btnExit", "lesContainer", "mcLogo", "mcMenu", "mcIntro", "btnPage0", "btnPage1"};
    for (int i = 0; i < 14; ++i) {
      items.push_back("btn" + std::to_string(i));
      items.push_back("mc" + std::to_string(i));
    }
    rt::MovieData index = WithChildren("Index", items);
    // Page one stands on frame 77 of mcMenu and page zero on frame 7, so the clip needs at least
    // 77 frames for the page test.
    index.kinds["k_mcMenu"].frames = 77;
    files.Save(index, "Index.vmv");
    rt::Log::Clear();
    // This local pointer ends with SetUp. The stage's root keeps the holder alive afterwards, and
    // home keeps a share in its content.
    auto holder = rt::Holder::Create();
    stage.Root().AddChild(holder);
    holder->Load("Index.vmv");
    Frames(1);
    home = std::dynamic_pointer_cast<Codes::Index>(holder->Content());
    ASSERT_TRUE(home);
  }
  void TearDown() override { std::filesystem::current_path(oldDir); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) stage.Tick(1000.0 / 24);
  }
  void Click(rt::Item* item) {
    ASSERT_NE(item, nullptr);
    rt::PointerEvent e(rt::ev::Click, 0, 0);
    item->Dispatch(e);
  }
  // The last holder is the newest menu. Two quick clicks on lesson buttons leave two holders in
  // the container, so taking the first child could give the wrong menu.
  rt::Clip* Menu() {
    auto* c = home->ChildAs<rt::Clip>("lesContainer");
    if (!c || c->NumChildren() == 0) return nullptr;
    auto* h = dynamic_cast<rt::Holder*>(c->ChildAt(c->NumChildren() - 1));
    return h ? h->Content().get() : nullptr;
  }
  // Null until the load has arrived, and null again when the host is empty or holds more than one
  // child, so tests run a frame before they use it.
  Codes::LessonScreen* Screen() {
    rt::Clip* m = Menu();
    auto* host = m ? dynamic_cast<rt::Clip*>(m->Lookup("container/host")) : nullptr;
    return host && host->NumChildren() == 1 ? dynamic_cast<Codes::LessonScreen*>(host->ChildAt(0)) : nullptr;
  }
  bool LogoShown() { return home->Child("mcLogo")->Visible(); }
  // Picks the log lines that end in .vmv, which are those written for a load. A refusal goes on
  // after the file name and is left out. The size is tested first because l.size() - 4 would wrap
  // round for a shorter line.
  std::vector<std::string> MoviePaths() {
    std::vector<std::string> out;
    for (auto& l : rt::Log::Lines())
      if (l.size() > 4 && l.compare(l.size() - 4, 4, ".vmv") == 0) out.push_back(l);
    return out;
  }
};

TEST_F(ShellTest, HomeStartsWithIntroOverlayHiddenLogoAndPageZero) {
  EXPECT_TRUE(stage.FullScreen());
  EXPECT_EQ(Velunto::Common::getInstance().contentDir, "Volume7/");
  EXPECT_TRUE(home->Child("mcIntro")->Visible());
  EXPECT_FALSE(LogoShown());
  EXPECT_EQ(home->ChildAs<rt::Clip>("mcMenu")->CurrentFrame(), 7);
  Click(home->Lookup("btnPage1"));
  EXPECT_EQ(home->ChildAs<rt::Clip>("mcMenu")->CurrentFrame(), 77);
  // Sound paths are compared as text. They are joined from the lesson folder and ../Shared and are
  // not shortened, so the expected path keeps its two dots.
  EXPECT_EQ(sound.Last().path, "Volume7/lession1/../Shared/Sounds/Sd_DJ.mp3");
  Click(home->Lookup("btnPage0"));
  EXPECT_EQ(home->ChildAs<rt::Clip>("mcMenu")->CurrentFrame(), 7);
}

// With 14 buttons to a page the lesson is page * 14 + button + 1: page 1 and button 13 give 14 +
// 13 + 1 = 28, page 1 and button 0 give 15. The last case goes back to page 0, so turning back is
// covered too.
TEST_F(ShellTest, LessonNumbersFollowThePage) {
  struct Case { int page; int button; int lesson; } cases[] = {{0, 0, 1}, {1, 13, 28}, {1, 0, 15}, {0, 1, 2}};
  for (const Case& c : cases) {
    Click(home->Child("btnPage" + std::to_string(c.page)));
    // Cleared after the page button and before the lesson button, so the list holds the one menu
    // this case asks for.
    rt::Log::Clear();
    Click(home->Child("btn" + std::to_string(c.button)));
    EXPECT_EQ(MoviePaths(), (std::vector<std::string>{"Volume7/lession" + std::to_string(c.lesson) + "/caidan.vmv"}));
    EXPECT_EQ(Velunto::Common::getInstance().mainDir, "Volume7/lession" + std::to_string(c.lesson) + "/");
    Frames(1);
    // Takes the menu away again, so the next case starts from the home screen.
    home->Dispatch("ReturnToHome", true);
  }
}

// One long visit, in which each step needs the state the step before left behind. The list at its
// end fixes the order of loads; tanmi1 is in it twice because btnPrev loads the screen anew
// instead of bringing back the old one.
TEST_F(ShellTest, MenuEntriesChainAndReturnWithLogoAndSounds) {
  Click(home->Child("btn0"));
  // Checked before a frame has run: the logo waits for the menu to arrive, not for the click.
  EXPECT_FALSE(LogoShown());
  Frames(1);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_TRUE(LogoShown());
  EXPECT_EQ(sound.Last().path, "Volume7/lession1/Sounds/Caidan_Intro.mp3");
  EXPECT_FALSE(Menu()->Child("container")->Visible());

  Click(Menu()->Child("a2"));
  Frames(1);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->crtLes, "TanMi1");
  EXPECT_TRUE(LogoShown());
  EXPECT_EQ(sound.Last().path, "Volume7/lession1/../Shared/Sounds/TanMi_Title.mp3");
  // The title was started last, so the channel before it is the menu's introduction, which has to
  // stop when a screen opens.
  EXPECT_FALSE(sound.channels[sound.channels.size() - 2]->playing) << "the menu intro was cut off";

  Click(Screen()->Child("btnNext"));
  // btnNext hides the logo at once, while TanMi2 is still on its way. It comes back below with
  // TanMi1, so its state goes with the screen being opened.
  EXPECT_FALSE(LogoShown());
  Frames(1);
  EXPECT_EQ(Screen()->crtLes, "TanMi2");
  Click(Screen()->Child("btnPrev"));
  Frames(1);
  EXPECT_EQ(Screen()->crtLes, "TanMi1");
  EXPECT_TRUE(LogoShown());

  Click(Screen()->Child("btnReturn"));
  EXPECT_FALSE(Menu()->Child("container")->Visible());
  EXPECT_TRUE(LogoShown());
  EXPECT_EQ(sound.Last().path, "Volume7/lession1/../Shared/Sounds/Sd_DJ.mp3");

  Click(Menu()->Child("a3"));
  Frames(1);
  EXPECT_EQ(Screen()->crtLes, "Game1");
  EXPECT_FALSE(LogoShown());
  // Game1 is still open here, so this also covers leaving the menu without closing the screen
  // first.
  Click(Menu()->Child("btnBack"));
  EXPECT_EQ(home->ChildAs<rt::Clip>("lesContainer")->NumChildren(), 0);
  EXPECT_FALSE(LogoShown());

  EXPECT_EQ(MoviePaths(), (std::vector<std::string>{
                              "Volume7/lession1/caidan.vmv", "Volume7/lession1/tanmi1.vmv", "Volume7/lession1/tanmi2.vmv",
                              "Volume7/lession1/tanmi1.vmv", "Volume7/lession1/game1.vmv"}));
}

// No frame runs between the two clicks, so both menus are pending together. The later one has to
// become ldMenu, and going home has to clear away both holders, not just the one ldMenu knows.
TEST_F(ShellTest, SecondLessonClickBeforeTheFirstMenuArrives) {
  Click(home->Child("btn0"));
  auto first = Velunto::Common::getInstance().tmpLoader;
  Click(home->Child("btn1"));
  Frames(1);
  auto* container = home->ChildAs<rt::Clip>("lesContainer");
  ASSERT_EQ(container->NumChildren(), 2);
  auto* second = dynamic_cast<rt::Holder*>(container->ChildAt(1));
  EXPECT_EQ(home->ldMenu.get(), second);
  auto* firstHolder = dynamic_cast<rt::Holder*>(container->ChildAt(0));
  std::weak_ptr<rt::Item> keepFirst = firstHolder->Self();
  home->Dispatch("ReturnToHome", true);
  EXPECT_EQ(container->NumChildren(), 0) << "both holders removed";
  EXPECT_EQ(second->GetState(), rt::Holder::State::Unloaded);
}

// Return has to close the screen even though the feedback, not the screen, was the last thing
// loaded.
TEST_F(ShellTest, ReturnWhileAFeedbackPlaysThenAFreshScreen) {
  Click(home->Child("btn0"));
  Frames(1);
  Click(Menu()->Child("a3"));
  Frames(1);
  Codes::LessonScreen* screen = Screen();
  Click(screen->Child("btnCheck"));
  // The button is off as soon as it is clicked, before the feedback arrives. The screen opened at
  // the end must not inherit that.
  EXPECT_FALSE(screen->Child("btnCheck")->MouseEnabled());
  Frames(1);  // the feedback arrives: it is now the last completed load
  Click(screen->Child("btnReturn"));
  // A lower bound, because the exact number of stops does not matter here.
  EXPECT_GE(sound.stopAlls, 1);
  EXPECT_EQ(sound.Last().path, "Volume7/lession1/../Shared/Sounds/Sd_DJ.mp3");
  Click(Menu()->Child("a3"));
  Frames(1);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_NE(Screen(), screen);
  EXPECT_TRUE(Screen()->Child("btnCheck")->MouseEnabled()) << "a fresh screen";
}

}  // namespace
