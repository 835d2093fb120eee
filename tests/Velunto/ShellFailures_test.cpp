// What the home screen and the lesson menu do with movies they cannot show:
// the child stays where they were and gets the gentle try-again movie, and
// the debug log says which file and why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Codes/Index.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "FakeSound.h"
#include "MovieFixture.h"
#include "Velunto/CustomEvent.h"
#include "Velunto/MsgEvent.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

using velunto_test::MovieFixture;

namespace {

// Clicks through a home screen, a lesson menu and a lesson screen built from tiny movies, and
// checks that a movie which cannot be loaded or is refused leaves the child's place unchanged
// under a short try-again movie. WithChildren makes a movie whose top clip holds one clip per
// name, and Menu adds the host clip that lesson screens are placed in. The fixture saves the
// movies and moves into their folder, because they are loaded by relative paths. SetUp adds an
// empty holder, so a test must call StartHome before it uses home. Loads arrive on a later frame,
// hence the Frames calls after clicks.
rt::MovieData WithChildren(const std::string& cls, const std::vector<std::string>& names, int frames = 1) {
  rt::MovieData m = MovieFixture::Simple(frames, cls);
  int id = 1;
  for (const std::string& n : names) {
    rt::KindData k;
    // A kind per child lets one child be changed without touching the others; Menu relies on this
    // when it adds to k_container.
    k.name = "k_" + n;
    m.kinds[k.name] = k;
    rt::Placement p;
    p.id = id++;
    p.kind = k.name;
    p.name = n;
    p.to = frames;
    p.keys = {rt::KeyState{}};
    m.kinds["top"].placements.push_back(p);
  }
  return m;
}

// The items must include container: host is placed inside it, which gives the path container/host
// that Host() looks up. Without container the movie still defines k_host, but places it nowhere.
rt::MovieData Menu(std::vector<std::string> items) {
  rt::MovieData menu = WithChildren("", items);
  rt::KindData host;
  host.name = "k_host";
  menu.kinds["k_host"] = host;
  rt::Placement hp;
  // This is the first placement inside k_container, so numbering starts again at 1 whatever ids
  // the top clip uses.
  hp.id = 1;
  hp.kind = "k_host";
  hp.name = "host";
  hp.keys = {rt::KeyState{}};
  if (menu.kinds.count("k_container")) menu.kinds["k_container"].placements.push_back(hp);
  return menu;
}

// The good screen gets all of these, and so does game1, which leaves its class as the one thing
// wrong with it.
const std::vector<std::string> kControls{"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext", "btnPrev"};

// One holder serves a whole test. The loops over cases unload it and call StartHome again, so a
// new home screen replaces the one before on the same stage.
struct ShellFailures : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  velunto_test::FakeSound sound;
  rt::ClassRegistry registry;
  MovieFixture files;
  // Read while the fixture is being built, before SetUp changes the current folder, so that
  // TearDown can put the process back where it was.
  std::filesystem::path oldDir = std::filesystem::current_path();
  std::shared_ptr<rt::Holder> holder = rt::Holder::Create();
  std::shared_ptr<Codes::Index> home;

  void SetUp() override {
    stage.SetSound(&sound);
    // Common is a single instance for the whole process, so values set by an earlier test would
    // still be in it.
    Velunto::Common::getInstance().Reset();
    Codes::RegisterClasses(registry);
    std::filesystem::current_path(files.Dir());
    // Lesson 1: a menu whose entries lead to one good screen (qingjing), a
    // missing file (tanmi1), a screen of an unknown class (game1) and one
    // without Return (baobao); tanmi2 is not a movie at all.
    files.Save(Menu({"a1", "a2", "a3", "a4", "btnBack", "mubiao", "container"}), "Volume7/lession1/caidan.vmv");
    files.Save(WithChildren("lession1/qingjing", kControls), "Volume7/lession1/qingjing.vmv");
    files.Save(WithChildren("lession1/nosuch", kControls), "Volume7/lession1/game1.vmv");
    files.Save(WithChildren("lession1/baobao", {"btnIntro", "btnCheck"}), "Volume7/lession1/baobao.vmv");
    // This relative path works because the current folder has been changed above. std::ofstream
    // creates no folders, so it has to come after the saves into Volume7/lession1.
    std::ofstream("Volume7/lession1/tanmi2.vmv") << "{ not a movie";
    // Lesson 2 has no menu file; lesson 3's menu has no way home.
    files.Save(Menu({"a1", "a2", "a3", "a4", "mubiao", "container"}), "Volume7/lession3/caidan.vmv");
    // Three frames are short enough for the Frames(6) in ExpectTryAgainOver to run past the end.
    // The checks look for the prefix cuo, so either movie will do.
    for (int i = 1; i <= 2; ++i) files.Save(MovieFixture::Simple(3), "Volume7/Shared/Movies/cuo" + std::to_string(i) + ".vmv");
    rt::Log::Clear();
    stage.Root().AddChild(holder);
  }
  void TearDown() override { std::filesystem::current_path(oldDir); }

  // Writes Index.vmv anew on each call, so withContainer takes effect even when a home screen was
  // loaded before. The content can be cast to Codes::Index only after the frame in which the load
  // arrives.
  void StartHome(bool withContainer = true) {
    std::vector<std::string> items{"btnExit", "mcLogo", "mcMenu", "mcIntro", "btnPage0", "btnPage1"};
    if (withContainer) items.push_back("lesContainer");
    for (int i = 0; i < 14; ++i) items.push_back("btn" + std::to_string(i));
    files.Save(WithChildren("Index", items), "Index.vmv");
    holder->Load("Index.vmv");
    Frames(1);
    home = std::dynamic_pointer_cast<Codes::Index>(holder->Content());
    ASSERT_TRUE(home);
  }
  void Frames(int n) {
    // At the stage's 24 frames a second one tick lasts 1000 / 24, about 41.7 ms, so n ticks move
    // the movies on by n frames.
    for (int i = 0; i < n; ++i) stage.Tick(1000.0 / 24);
  }
  // The event goes straight to the item, so the position 0, 0 has no part in finding the target. A
  // null item fails the test and returns before it is used.
  void Click(rt::Item* item) {
    ASSERT_NE(item, nullptr);
    rt::PointerEvent e(rt::ev::Click, 0, 0);
    item->Dispatch(e);
  }
  rt::Clip* Container() { return home->ChildAs<rt::Clip>("lesContainer"); }
  // Takes the content of the last child of lesContainer. The result is null if the container is
  // missing or empty, or if its last child is not a holder with content, so it also answers
  // whether a menu is there.
  rt::Clip* MenuTop() {
    rt::Clip* c = Container();
    auto* h = c && c->NumChildren() ? dynamic_cast<rt::Holder*>(c->ChildAt(c->NumChildren() - 1)) : nullptr;
    return h ? h->Content().get() : nullptr;
  }
  rt::Clip* Host() { return MenuTop() ? dynamic_cast<rt::Clip*>(MenuTop()->Lookup("container/host")) : nullptr; }
  // Asks for exactly one child in the host, so something left beside the good screen gives null as
  // well.
  Codes::LessonScreen* Screen() {
    rt::Clip* host = Host();
    return host && host->NumChildren() == 1 ? dynamic_cast<Codes::LessonScreen*>(host->ChildAt(0)) : nullptr;
  }
  bool Logged(const std::string& part) {
    for (const std::string& l : rt::Log::Lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // The try-again movie over `over`: loaded, shown on top, and gone after its frames.
  void ExpectTryAgainOver(rt::Clip* over) {
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(Logged("Volume7/Shared/Movies/cuo")) << "the try-again movie is loaded";
    // Later children are drawn over earlier ones, which makes the last child the one on top.
    auto* top = dynamic_cast<rt::Holder*>(over->ChildAt(over->NumChildren() - 1));
    ASSERT_NE(top, nullptr) << "the try-again movie is drawn over everything";
    EXPECT_NE(top->Path().find("Shared/Movies/cuo"), std::string::npos) << top->Path();
    Frames(6);
    for (int i = 0; i < over->NumChildren(); ++i) {
      auto* h = dynamic_cast<rt::Holder*>(over->ChildAt(i));
      if (!h) continue;
      EXPECT_EQ(h->Path().find("Shared/Movies/cuo"), std::string::npos) << "the try-again movie goes after its last frame";
    }
  }
};

TEST_F(ShellFailures, AScreenThatCannotBeShownLeavesTheChildOnTheScreenBefore) {
  struct Case {
    const char* what;
    std::function<void(ShellFailures&)> act;
    const char* logged;
  } cases[] = {
      {"a missing file", [](ShellFailures& t) { t.Click(t.MenuTop()->Child("a2")); }, "tanmi1.vmv cannot be shown"},
      {"a class that is not registered", [](ShellFailures& t) { t.Click(t.MenuTop()->Child("a3")); },
       "game1.vmv refused: its class lession1/nosuch is not registered"},
      {"no Return button", [](ShellFailures& t) { t.Click(t.MenuTop()->Child("a4")); },
       "baobao.vmv refused: it has no btnReturn"},
      {"a malformed file by Next",
       [](ShellFailures& t) {
         // Sent from the screen itself with the movie named in the event, so the case does not
         // depend on where this screen's own btnNext leads.
         Velunto::MsgEvent e(Velunto::CustomEvent::LoadMovie, Velunto::MsgEvent::Param{"tanmi2"}, true);
         t.Screen()->Dispatch(e);
       },
       "tanmi2.vmv cannot be shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The holder is emptied and Common reset before the new home screen is loaded, so no case sees
    // the menu or screen of the one before.
    holder->Unload();
    Velunto::Common::getInstance().Reset();
    StartHome();
    home->LoadMenu(1);
    Frames(1);
    ASSERT_NE(MenuTop(), nullptr);
    Click(MenuTop()->Child("a1"));
    Frames(2);
    Codes::LessonScreen* before = Screen();
    ASSERT_NE(before, nullptr);
    // Recorded here rather than assumed, because the failed load has to leave the logo as it was,
    // shown or hidden.
    const bool logo = home->Child("mcLogo")->Visible();
    auto playing = sound.Play("Volume7/lession1/Sounds/Qingjing_Sd1.mp3");  // a sound of the screen shown
    // Cleared once the good screen is up, so the lines checked below come from the failing step.
    rt::Log::Clear();

    c.act(*this);
    Frames(2);
    EXPECT_TRUE(Logged(c.logged)) << "log: " << ::testing::PrintToString(rt::Log::Lines());
    // Comparing pointers shows that it is the same screen object, not a second copy loaded in its
    // place.
    EXPECT_EQ(Screen(), before) << "the screen before stays shown";
    EXPECT_EQ(Host()->NumChildren(), 1) << "nothing of the failed screen is left in the host";
    EXPECT_TRUE(MenuTop()->Child("container")->Visible());
    EXPECT_EQ(home->Child("mcLogo")->Visible(), logo);
    EXPECT_TRUE(playing->Playing()) << "the screen's sound goes on";
    ExpectTryAgainOver(MenuTop());
    // Return still closes the screen shown: it is the one unloaded.
    Click(before->Child("btnReturn"));
    Frames(1);
    EXPECT_FALSE(MenuTop()->Child("container")->Visible());
    ASSERT_NE(Velunto::Common::getInstance().tmpLoader, nullptr);
    EXPECT_EQ(Velunto::Common::getInstance().tmpLoader->Content(), nullptr) << "the screen shown was unloaded";
  }
}

TEST_F(ShellFailures, AMenuThatCannotBeShownLeavesTheChildAtHome) {
  for (int lesson : {2, 3}) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    holder->Unload();
    Velunto::Common::getInstance().Reset();
    StartHome();
    rt::Log::Clear();
    // Buttons count from zero: lesson 2 is btn1 and lesson 3 is btn2.
    Click(home->Child("btn" + std::to_string(lesson - 1)));
    Frames(2);
    const std::string file = "Volume7/lession" + std::to_string(lesson) + "/caidan.vmv";
    EXPECT_TRUE(Logged(lesson == 2 ? file + " cannot be shown" : file + " refused: it has no btnBack"))
        << ::testing::PrintToString(rt::Log::Lines());
    EXPECT_EQ(Container()->NumChildren(), 0) << "no menu is left in the lesson container";
    EXPECT_FALSE(home->Child("mcLogo")->Visible());
    ExpectTryAgainOver(home.get());
    // The home screen still opens a good lesson.
    Click(home->Child("btn0"));
    Frames(1);
    EXPECT_NE(MenuTop(), nullptr);
    EXPECT_TRUE(home->Child("mcLogo")->Visible());
  }
}

TEST_F(ShellFailures, AHomeMovieWithoutLessonContainerLoadsNoMenu) {
  StartHome(false);
  EXPECT_TRUE(Logged("the home movie has no lesContainer"));
  rt::Log::Clear();
  Click(home->Child("btn0"));
  Frames(2);
  EXPECT_TRUE(Logged("the home movie has no lesContainer; Volume7/lession1/caidan.vmv is not loaded"));
  int mentions = 0;
  // Adds one for each line that names the menu. The single mention allowed is the message checked
  // above; a line for the load itself would make it two.
  for (const std::string& l : rt::Log::Lines()) mentions += l.find("caidan.vmv") != std::string::npos;
  EXPECT_EQ(mentions, 1) << "the menu is not even loaded";
  EXPECT_FALSE(home->Child("mcLogo")->Visible()) << "no menu arrived";
  ExpectTryAgainOver(home.get());
}

}  // namespace
