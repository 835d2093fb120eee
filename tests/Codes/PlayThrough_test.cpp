// Every game and baobao screen of the volume played through by pointer events
// alone, from the catalogue's data: the right answer cheers, the same answer
// with a step left out fails, alternatives and other right answers of the own
// rules cheer, a mixture of alternatives fails, and a Restart leads back to a
// screen that a right answer cheers again. Screens without a verdict stay
// silent. Each screen runs on a small stand-in movie that holds the items its
// data names, each in a cell of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/Forms/GamePicturesAndSounds.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "Codes/ScreenForms.h"
#include "PlayThrough.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieData.h"
#include "runtime/Stage.h"

namespace {

using catalogue::ScreenSpec;
using Kind = catalogue::CheckRule::Kind;

// One kind for every item: a 60 x 60 square centred on its registration
// point, a text field "txt" and six stopped frames.
std::shared_ptr<rt::MovieData> Library() {
  auto m = std::make_shared<rt::MovieData>();
  rt::KindData face;
  face.name = "face";
  face.type = rt::Item::Type::Shape;
  face.graphics.BeginFill(0x3366CC);
  face.graphics.DrawRect(-30, -30, 60, 60);
  face.graphics.EndFill();
  m->kinds["face"] = face;
  rt::KindData txt;
  txt.name = "txtf";
  txt.type = rt::Item::Type::Text;
  txt.width = 60;
  txt.height = 30;
  m->kinds["txtf"] = txt;
  rt::KindData item;
  item.name = "item";
  item.frames = 6;
  rt::FrameAction stop;
  stop.op = rt::FrameAction::Op::Stop;
  item.actions[1] = {stop};
  auto place = [](int id, const std::string& kind, const std::string& name, double x, double y) {
    rt::Placement p;
    p.id = id;
    p.kind = kind;
    p.name = name;
    p.to = 6;
    rt::KeyState k;
    k.matrix.tx = x;
    k.matrix.ty = y;
    p.keys = {k};
    return p;
  };
  item.placements = {place(1, "face", "", 0, 0), place(2, "txtf", "txt", -30, -15)};
  m->kinds["item"] = item;
  return m;
}

// The items a screen's data names: its buttons, its pictures and what its
// mechanics look up.
std::vector<std::string> ItemNames(const ScreenSpec& s) {
  std::vector<std::string> names;
  auto add = [&](const std::string& n) {
    if (n.find('/') == std::string::npos && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  };
  // Places first, so that what is dropped on them lies above them.
  for (const auto& m : s.mechanics)
    for (const auto& n : catalogue::AdapterOf(m).LookedUp(m))
      if (n.rfind("area", 0) == 0 || n.rfind("Area", 0) == 0) add(n);
  for (const auto& n : s.buttons) add(n);
  for (const auto& n : s.inert) add(n);
  for (const auto& m : s.mechanics)
    for (const auto& n : catalogue::AdapterOf(m).LookedUp(m)) add(n);
  for (const auto& i : s.items) add(i.name);
  return names;
}

// A screen of the catalogue on a stand-in movie, on its own stage, with the
// shared services pointed at the volume's folders in the build.
struct StandIn {
  rt::Stage stage{1280, 720, 24};
  rt::ClassRegistry registry;
  std::shared_ptr<rt::MovieContext> movie = std::make_shared<rt::MovieContext>(Library(), "");
  std::shared_ptr<Codes::LessonScreen> screen;
  play::Session session{stage, [this] { return screen.get(); }};

  StandIn(int lesson, const ScreenSpec& s) {
    Codes::RegisterClasses(registry);
    Velunto::Common& common = Velunto::Common::getInstance();
    common.Reset();
    common.contentDir = "Volume7/";
    common.mainDir = "Volume7/" + catalogue::LessonFolder(lesson) + "/";
    screen = Codes::MakeScreen(s);
    const std::vector<std::string> names = ItemNames(s);
    for (size_t k = 0; k < names.size(); ++k) {
      if (names[k] == "host") {
        auto host = std::make_shared<rt::Clip>();
        host->SetName("host");
        screen->AddChild(host);
        continue;
      }
      auto c = std::static_pointer_cast<rt::Clip>(movie->Instantiate("item"));
      c->GotoAndStop(1);
      c->SetName(names[k]);
      c->SetXY(40.0 + 80.0 * static_cast<double>(k % 16), 40.0 + 80.0 * static_cast<double>(k / 16));
      screen->AddChild(c);
    }
    stage.Root().AddChild(screen);
    session.Frames(1);
  }
};

using play::Entry;
using play::GamesAndBaobao;

bool Judged(const ScreenSpec& s) { return s.check.kind != Kind::Unwired && s.check.kind != Kind::Nothing; }

// Plays every attempt of a screen in one visit, with a Restart between two;
// "" when every Check gave the feedback it should.
std::string PlayAll(play::Session& session, const std::vector<play::Attempt>& attempts) {
  std::string out;
  for (size_t i = 0; i < attempts.size(); ++i) {
    std::string why;
    if (i > 0 && !session.Click("btnRestart", why)) return why;
    if (!session.Do(attempts[i].plan, why)) return attempts[i].what + ": " + why;
    const play::Feedback f = session.Check(why);
    if (!why.empty()) return attempts[i].what + ": " + why;
    const play::Feedback want = attempts[i].cheer ? play::Feedback::Cheer : play::Feedback::Fail;
    if (f != want)
      out += (out.empty() ? "" : "; ") + attempts[i].what + " gave " + play::FeedbackName(f) + ", not " +
             play::FeedbackName(want);
  }
  return out;
}

TEST(PlayThrough, EveryJudgedScreenCheersOnlyForARightAnswer) {
  int played = 0;
  for (const Entry& e : GamesAndBaobao()) {
    if (!Judged(*e.screen)) continue;
    std::string why;
    std::vector<play::Attempt> attempts;
    try {
      attempts = play::Attempts(*e.screen, why);
    } catch (const std::exception& x) {
      why = x.what();
    }
    if (attempts.empty()) {
      ADD_FAILURE() << e.Where() << ": " << why;
      continue;
    }
    StandIn s(e.lesson, *e.screen);
    const std::string result = PlayAll(s.session, attempts);
    EXPECT_EQ(result, "") << e.Where() << " (" << e.screen->form << ")";
    if (result.empty()) ++played;
  }
  std::cout << "played through " << played << " judged game and baobao screens\n";
}

TEST(PlayThrough, LeavingAScreenTakesItsCopiesLinesAndHandlersWithIt) {
  // One screen of each kind of mechanic that makes things on the screen.
  std::set<std::string> seen;
  for (const Entry& e : GamesAndBaobao()) {
    if (!Judged(*e.screen) || e.screen->mechanics.empty() || !seen.insert(e.screen->mechanics[0].cls).second) continue;
    std::string why;
    const std::vector<play::Attempt> attempts = play::Attempts(*e.screen, why);
    if (attempts.empty()) continue;
    StandIn s(e.lesson, *e.screen);
    ASSERT_TRUE(s.session.Do(attempts.front().plan, why)) << e.Where() << ": " << why;
    std::vector<std::weak_ptr<rt::Item>> made;
    std::function<void(rt::Clip&)> collect = [&](rt::Clip& c) {
      for (auto& child : c.Children()) {
        made.push_back(child);
        if (auto* cc = dynamic_cast<rt::Clip*>(child.get())) collect(*cc);
      }
    };
    collect(*s.screen);
    std::weak_ptr<rt::Item> screen = s.screen;
    s.screen->RemoveFromParent();
    s.screen.reset();
    s.session.Frames(2);
    EXPECT_TRUE(screen.expired()) << e.Where();
    size_t left = 0;
    for (auto& w : made) left += w.expired() ? 0 : 1;
    EXPECT_EQ(left, 0u) << e.Where() << ": items that outlive their screen";
    // The pointer on the empty stage reaches nothing of the screen.
    s.stage.PointerMove(300, 300);
    s.stage.PointerDown(300, 300);
    s.stage.PointerUp(300, 300);
    s.session.Frames(1);
  }
  EXPECT_GE(seen.size(), 10u);
}

TEST(PlayThrough, ScreensWithoutAVerdictGiveNoFeedbackAndNoSound) {
  int silent = 0;
  for (const Entry& e : GamesAndBaobao()) {
    const auto& in = e.screen->inert;
    if (Judged(*e.screen) || (std::find(e.screen->buttons.begin(), e.screen->buttons.end(), "btnCheck") ==
                                  e.screen->buttons.end() &&
                              std::find(in.begin(), in.end(), "btnCheck") == in.end()))
      continue;
    StandIn s(e.lesson, *e.screen);
    s.session.Frames(2);
    std::string why;
    s.session.Mark();
    ASSERT_TRUE(s.session.Click("btnCheck", why)) << e.Where() << ": " << why;
    s.session.Frames(24);
    std::vector<std::string> heard;
    for (const std::string& l : s.session.LinesSinceMark())
      if (l.find(".mp3") != std::string::npos || l.find(".vmv") != std::string::npos) heard.push_back(l);
    EXPECT_TRUE(heard.empty()) << e.Where() << ": " << heard.front();
    ++silent;
  }
  EXPECT_GT(silent, 0);
  std::cout << silent << " screens without a verdict stay silent\n";
}

TEST(PlayThrough, PicturesAndSoundsShowAndSpeakUntilRestart) {
  for (const Entry& e : GamesAndBaobao()) {
    if (e.screen->form != "pictures and sounds") continue;
    StandIn s(e.lesson, *e.screen);
    auto* form = dynamic_cast<Codes::GamePicturesAndSounds*>(s.screen.get());
    ASSERT_NE(form, nullptr);
    const size_t n = e.screen->narration.sounds.size();
    ASSERT_EQ(form->Pictures().size(), n);
    for (rt::Item* p : form->Pictures()) EXPECT_FALSE(p->Visible());
    std::string why;
    const std::string sound =
        "Volume7/" + catalogue::LessonFolder(e.lesson) + "/Sounds/" + e.screen->label + "_Sd3.mp3";
    for (int press = 0; press < 2; ++press) {
      s.session.Mark();
      ASSERT_TRUE(s.session.Click("btn3", why)) << why;
      const auto lines = s.session.LinesSinceMark();
      EXPECT_NE(std::find(lines.begin(), lines.end(), sound), lines.end()) << "press " << press;
    }
    EXPECT_TRUE(form->Pictures()[3]->Visible());
    ASSERT_TRUE(s.session.Click("btn1", why)) << why;
    EXPECT_TRUE(form->Pictures()[3]->Visible()) << "pictures shown stay shown";
    EXPECT_TRUE(form->Pictures()[1]->Visible());
    ASSERT_TRUE(s.session.Click("btnRestart", why)) << why;
    for (rt::Item* p : form->Pictures()) EXPECT_FALSE(p->Visible());
    EXPECT_FALSE(Velunto::Common::getInstance().channel) << "Restart silences the shared channel";
    return;
  }
  FAIL() << "no pictures-and-sounds screen";
}

// Restart brings the mechanics back in the order the screens need: copies
// and numbers before what is dropped beside them, free pieces last.
TEST(PlayThrough, MechanicsRestartCopiesAndNumbersFirstAndFreePiecesLast) {
  for (const Entry& e : GamesAndBaobao()) {
    const auto& ms = e.screen->mechanics;
    for (size_t i = 1; i < ms.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (ms[i].cls == "Drag_FillNumCopy" || ms[i].cls == "Drag_FillNum") {
          EXPECT_NE(ms[j].cls.rfind("Drag_", 0), 0u) << e.Where() << ": " << ms[j].cls << " before " << ms[i].cls;
        }
        if (ms.size() > 1) {
          EXPECT_NE(ms[j].cls, "Drag_Free_NoCopy") << e.Where() << ": free pieces before " << ms[i].cls;
        }
      }
    }
  }
}

}  // namespace
