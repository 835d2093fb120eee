// The scene, exploration and building screens of every lesson on their
// generated movies, driven through the stage with real pointer presses: the
// screen's class, its table of clicks and effects and the movie's items,
// frames, labels and stops have to fit together.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Forms.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "FakeSound.h"
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieData.h"
#include "runtime/MovieJson.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

namespace fs = std::filesystem;
using Op = catalogue::OwnEffect::Op;

// The application folder that the build wrote the volume into: the folder
// of the test executables.
fs::path AppDir() {
  // /proc/self/exe is the Linux link to the running program. The overload with an error code does
  // not throw, so a missing link, like a missing Volume7 folder beside the program, leads to the
  // working directory.
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (!ec && fs::exists(exe.parent_path() / "Volume7")) return exe.parent_path();
  return fs::current_path();
}

// One screen of a lesson, loaded from its generated movie as the lesson menu
// would load it.
struct ScreenRun {
  rt::Stage stage{1280, 720, 24};
  velunto_test::FakeSound sound;
  rt::ClassRegistry registry;
  std::shared_ptr<rt::Holder> holder = rt::Holder::Create();
  Codes::LessonScreen* screen = nullptr;
  std::string dir;

  // Classes, folders and sound are in place before the movie loads, because the screen may use
  // them as soon as it starts. The content folder stays relative although the file is opened by
  // its full path, so expected sound paths do not depend on where the build lies.
  ScreenRun(int lesson, const std::string& movie) {
    stage.SetSound(&sound);
    Velunto::Common::getInstance().Reset();
    Codes::RegisterClasses(registry);
    dir = "Volume7/" + catalogue::LessonFolder(lesson) + "/";
    Velunto::Common::getInstance().contentDir = "Volume7/";
    Velunto::Common::getInstance().mainDir = dir;
    rt::Log::Clear();
    stage.Root().AddChild(holder);
    holder->Load((AppDir() / dir / (movie + rt::kMovieExt)).string());
    // The movie arrives with a tick, so the content is read only after this one.
    Frames(1);
    // Null if the movie did not load or its class is not a LessonScreen; tests over many lessons
    // assert this before going on.
    screen = dynamic_cast<Codes::LessonScreen*>(holder->Content().get());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) stage.Tick(1000.0 / 24);
  }
  rt::Clip* C(const std::string& name) const { return screen ? screen->ChildAs<rt::Clip>(name) : nullptr; }
  // A press and release with the pointer in the middle of the item, as a
  // child would touch it: whatever lies on top of it gets the touch.
  void Press(const std::string& name) {
    // Lookup also takes a path through a child, such as "panelHost/btn0". A failed ASSERT here
    // leaves only Press, and the calling test runs on.
    rt::Item* item = screen ? screen->Lookup(name) : nullptr;
    ASSERT_NE(item, nullptr) << name;
    rt::Rect r = item->GetBounds();
    stage.PointerDown(r.x + r.w / 2, r.y + r.h / 2);
    stage.PointerUp(r.x + r.w / 2, r.y + r.h / 2);
  }
  // For sound 1 on the Qingjing screen of a lesson this gives its folder plus
  // "Sounds/Qingjing_Sd1.mp3". It needs a loaded screen, since the label comes from there.
  std::string Sd(int n) const { return dir + "Sounds/" + screen->crtLes + "_Sd" + std::to_string(n) + ".mp3"; }
  bool Silent() const { return sound.Playing().empty(); }
  // Until the clip stops, at most `limit` frames; the frames it went through.
  std::vector<int> RunUntilStopped(rt::Clip* c, int limit = 400) {
    // The first entry is the frame before any tick, so a clip that already stands still gives a
    // list of one. Reaching the limit is not reported: a caller that cares has to check IsPlaying.
    std::vector<int> seen{c->CurrentFrame()};
    for (int i = 0; i < limit && c->IsPlaying(); ++i) {
      Frames(1);
      seen.push_back(c->CurrentFrame());
    }
    return seen;
  }
};

// What a clip shows on its current frame, by content rather than by the
// names of its parts: each child's place, size and fading, and what it is (a
// drawing by its strokes and fills, a text by its words, a clip by what it
// shows in turn). Two frames that draw the same things in the same places
// give the same picture, whatever their kinds are called.
std::string Picture(const rt::Item& item) {
  std::string out;
  // Rounding to whole numbers hides differences too small to see, such as 10.2 against 10.4, which
  // both give 10.
  auto n = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
  if (const auto* c = dynamic_cast<const rt::Clip*>(&item)) {
    out += "[";
    for (const auto& child : c->Children()) {
      // Scale is taken in hundredths and alpha in tenths, so that rounding keeps them apart: an
      // alpha of 0.5 becomes 5. A minus sign marks a hidden child. Places are written for the
      // children only, so where the outer clip itself stands does not matter.
      out += n(child->X()) + "," + n(child->Y()) + "x" + n(child->ScaleX() * 100) + "r" + n(child->Rotation()) + "a" +
             n(child->Alpha() * 10) + (child->Visible() ? "" : "-") + ":" + Picture(*child) + ";";
    }
    return out + "]";
  }
  if (const auto* t = dynamic_cast<const rt::TextField*>(&item)) return "'" + t->Text() + "'";
  if (const auto* s = dynamic_cast<const rt::Shape*>(&item)) {
    // Every stroke and fill, to the pixel and colour.
    std::string d = "shape{";
    for (const rt::Graphics::Command& c : s->Gfx().Commands()) {
      d += std::to_string(c.op) + ":" + std::to_string(c.color);
      for (double v : c.v) d += "," + n(v);
      d += ";";
    }
    return d + "}";
  }
  // Other items have no content that is read here, so the name of their kind stands for them.
  return item.KindName();
}

// The spec is borrowed from the catalogue by address, not copied.
struct Where {
  int lesson;
  const catalogue::ScreenSpec* screen;
};

// Results follow the order of the catalogue, lesson by lesson, whatever the order of the names
// asked for.
std::vector<Where> ScreensOf(std::initializer_list<const char*> movies) {
  std::vector<Where> out;
  for (const catalogue::LessonSpec& l : catalogue::Lessons())
    for (const catalogue::ScreenSpec& s : l.screens)
      for (const char* m : movies)
        if (s.movie == m) out.push_back({l.lesson, &s});
  return out;
}

// Checks that the effects of a click (or of the start or Restart) hold on the
// screen. `before` is each clip's frame before the click.
void ExpectApplied(ScreenRun& run, const std::vector<catalogue::OwnEffect>& effects,
                   const std::map<std::string, int>& before, const std::string& where) {
  for (const catalogue::OwnEffect& e : effects) {
    SCOPED_TRACE(where + " effect on " + e.item);
    // For a sound, the frame field holds the sound's number. Only the newest channel is compared,
    // so the sound has to be the last one that the effects started.
    if (e.op == Op::Sound) {
      ASSERT_FALSE(run.sound.channels.empty());
      EXPECT_EQ(run.sound.Last().path, run.Sd(e.frame));
      EXPECT_TRUE(run.sound.Last().playing);
      continue;
    }
    // Settled before the clip lookup below, as silence concerns the sound alone.
    if (e.op == Op::Silence) {
      EXPECT_TRUE(run.Silent());
      continue;
    }
    rt::Clip* c = run.C(e.item);
    ASSERT_NE(c, nullptr);
    switch (e.op) {
      case Op::Play:
        // No tick has passed since the click, so a clip that was just started still stands on its
        // first frame while already playing.
        EXPECT_EQ(c->CurrentFrame(), e.frame);
        EXPECT_TRUE(c->IsPlaying());
        break;
      case Op::PlayLabel:
        EXPECT_GT(c->FrameOfLabel(e.label), 0) << e.label;
        EXPECT_EQ(c->CurrentFrame(), c->FrameOfLabel(e.label));
        EXPECT_TRUE(c->IsPlaying());
        break;
      case Op::ToFrame:
        EXPECT_EQ(c->CurrentFrame(), e.frame);
        EXPECT_FALSE(c->IsPlaying());
        break;
      case Op::Toggle:
        // From frame 1 a toggle goes to 2, from any other frame to 1. The lookup with at() throws
        // if the frame before is unknown; the start passes an empty map, so its effects cannot
        // include Toggle or NextFrame.
        EXPECT_EQ(c->CurrentFrame(), before.at(e.item) == 1 ? 2 : 1);
        EXPECT_FALSE(c->IsPlaying());
        break;
      case Op::NextFrame:
        // Wraps at the end: on a clip of four frames, 3 goes to 4 and 4 goes to 1.
        EXPECT_EQ(c->CurrentFrame(), before.at(e.item) == c->TotalFrames() ? 1 : before.at(e.item) + 1);
        break;
      case Op::Show: EXPECT_TRUE(c->Visible()); break;
      case Op::Hide: EXPECT_FALSE(c->Visible()); break;
      case Op::SwitchVisible: break;  // checked by the caller, which knows the visibility before
      // Here the label names the other clip whose visibility this one has to match.
      case Op::SameVisibility: EXPECT_EQ(c->Visible(), run.C(e.label)->Visible()); break;
      case Op::Sound:
      case Op::Silence: break;
    }
  }
}

// Collects the frame of each clip that the start, Restart or any click acts on. Items that are not
// clips are left out, so asking the map for them with at() throws.
std::map<std::string, int> FramesNow(ScreenRun& run, const catalogue::OwnTable& t) {
  std::map<std::string, int> out;
  for (const auto& list : {t.start, t.restart})
    for (const auto& e : list)
      if (rt::Clip* c = run.C(e.item)) out[e.item] = c->CurrentFrame();
  for (const catalogue::OwnTrigger& c : t.clicks)
    for (const auto& e : c.effects)
      if (rt::Clip* clip = run.C(e.item)) out[e.item] = clip->CurrentFrame();
  return out;
}

TEST(FormsScreens, EveryOwnItemsScreenFollowsItsTableOnItsGeneratedMovie) {
  std::set<std::string> forms;
  for (const Where& w : ScreensOf({"qingjing", "tanmi1"})) {
    const catalogue::OwnTable* table = catalogue::OwnTableOf(w.screen->form);
    // Forms without a table of their own go to the next test instead.
    if (!table) continue;
    forms.insert(w.screen->form);
    SCOPED_TRACE("lesson " + std::to_string(w.lesson) + " " + w.screen->movie + " (" + w.screen->form + ")");
    ScreenRun run(w.lesson, w.screen->movie);
    ASSERT_NE(run.screen, nullptr);
    ExpectApplied(run, table->start, {}, "start");
    // The clicks run in table order on one screen without a reset between them, so a later click
    // finds the frames that earlier ones left.
    for (const catalogue::OwnTrigger& t : table->clicks) {
      // Targets of at least 100 stage pixels each way.
      rt::Rect r = run.screen->Lookup(t.item)->GetBounds();
      EXPECT_GE(std::min(r.w, r.h), 100) << t.item;
      std::map<std::string, int> before = FramesNow(run, *table);
      std::map<std::string, bool> shown;
      // Visibility is noted before the press because ExpectApplied gets only the frames and cannot
      // tell whether SwitchVisible really switched.
      for (const auto& e : t.effects)
        if (rt::Clip* c = run.C(e.item)) shown[e.item] = c->Visible();
      const size_t sounds = run.sound.channels.size();
      run.Press(t.item);
      // A click with a condition acts only once the named clip has reached whenFrom: with whenFrom
      // 3, a clip on frame 2 is too early. That clip must also be the target of some effect, or
      // the map has no entry for it.
      bool met = t.whenItem.empty() || before.at(t.whenItem) >= t.whenFrom;
      if (!met) {
        // A click that comes too early must leave all frames alone and start no sound, not even a
        // click sound.
        EXPECT_EQ(FramesNow(run, *table), before) << t.item << " acts before its step";
        EXPECT_EQ(run.sound.channels.size(), sounds);
        continue;
      }
      ExpectApplied(run, t.effects, before, "click on " + t.item);
      for (const auto& e : t.effects)
        if (e.op == Op::SwitchVisible) {
          EXPECT_NE(run.C(e.item)->Visible(), shown[e.item]) << e.item;
        }
      // What a click plays runs on and stops on a later frame of its own.
      std::map<rt::Clip*, int> played;
      // The starting frame is read from the clip right after the press, which serves Play and
      // PlayLabel alike.
      for (const auto& e : t.effects)
        if (e.op == Op::Play || e.op == Op::PlayLabel) played[run.C(e.item)] = run.C(e.item)->CurrentFrame();
      // Ticks until the last of the started clips stands still. After 400 frames it gives up, and
      // the check below names the clip that is still running.
      for (int i = 0; i < 400 && std::any_of(played.begin(), played.end(), [](auto& p) { return p.first->IsPlaying(); });
           ++i)
        run.Frames(1);
      for (const auto& [c, from] : played) {
        EXPECT_FALSE(c->IsPlaying()) << c->Name() << " never stops";
        EXPECT_GT(c->CurrentFrame(), from + 10) << c->Name() << " barely moves";
        // Later labels mark where other segments begin. If a clip started on frame 10 and has
        // labels on 1, 10 and 30, only 30 is compared, and the clip must stop on 29 or before.
        for (const auto& [label, frame] : c->Kind()->labels)
          if (frame > from) {
            EXPECT_LT(c->CurrentFrame(), frame) << c->Name() << " runs into " << label;
          }
      }
    }
    // Each frame that a click selects or toggles shows its own picture.
    std::set<std::string> looked;
    for (const catalogue::OwnTrigger& t : table->clicks)
      for (const auto& e : t.effects) {
        if (e.op != Op::ToFrame && e.op != Op::Toggle && e.op != Op::NextFrame) continue;
        // Each clip is examined once. The first such effect on it decides whether frames 1 and 2
        // or all its frames go in; frames chosen by ToFrame in any click are then added.
        if (!looked.insert(e.item).second) continue;
        rt::Clip* c = run.C(e.item);
        std::set<std::string> pictures;
        int frames = e.op == Op::NextFrame ? c->TotalFrames() : 0;
        std::set<int> used;
        if (e.op == Op::Toggle) used = {1, 2};
        if (e.op == Op::NextFrame)
          for (int f = 1; f <= frames; ++f) used.insert(f);
        for (const auto& t2 : table->clicks)
          for (const auto& e2 : t2.effects)
            if (e2.op == Op::ToFrame && e2.item == e.item) used.insert(e2.frame);
        // This moves the clips by hand, so it has to come after the click checks. The Restart
        // check below takes its frames anew.
        for (int f : used) {
          c->GotoAndStop(f);
          pictures.insert(Picture(*c));
        }
        // Equal pictures fall together in the set, so it ends up smaller than the list of frames
        // if two of them look alike.
        EXPECT_EQ(pictures.size(), used.size()) << e.item << " shows the same picture on two frames";
      }
    if (std::find(w.screen->buttons.begin(), w.screen->buttons.end(), "btnRestart") != w.screen->buttons.end()) {
      std::map<std::string, int> before = FramesNow(run, *table);
      run.Press("btnRestart");
      ExpectApplied(run, table->restart, before, "restart");
    }
    // Searching backwards from position 0 can match only at the start, so this rejects lines that
    // begin with "no " and accepts the words further in.
    for (const std::string& line : rt::Log::Lines()) EXPECT_EQ(line.rfind("no ", 0), std::string::npos) << line;
  }
  std::set<std::string> expected(catalogue::build::ExploreForms().begin(), catalogue::build::ExploreForms().end());
  expected.insert({"two toggles", "picture pager", "four labelled animations"});
  // Guards the loop itself: a form that no lesson uses would otherwise go untested without notice.
  EXPECT_EQ(forms, expected) << "every form runs on some lesson";
}

TEST(FormsScreens, EveryOtherSceneAndExplorationStartsWithoutMissingItems) {
  for (const Where& w : ScreensOf({"qingjing", "tanmi1"})) {
    if (catalogue::OwnTableOf(w.screen->form)) continue;
    SCOPED_TRACE("lesson " + std::to_string(w.lesson) + " " + w.screen->movie + " (" + w.screen->form + ")");
    ScreenRun run(w.lesson, w.screen->movie);
    ASSERT_NE(run.screen, nullptr);
    EXPECT_TRUE(run.screen->Started());
    // Each mechanic in the screen's spec must have been set up, no more and no fewer.
    EXPECT_EQ(run.screen->Mechanics().size(), w.screen->mechanics.size());
    if (std::find(w.screen->buttons.begin(), w.screen->buttons.end(), "btnRestart") != w.screen->buttons.end())
      run.Press("btnRestart");
    // Stricter than a check of the first word: "null" anywhere in a line fails, as in "mc in
    // setmcenable is null".
    for (const std::string& line : rt::Log::Lines()) EXPECT_EQ(line.find("null"), std::string::npos) << line;
  }
}

TEST(FormsScreens, EveryBuildingScreenOpensClosedAndItsMenuOpensAndClosesTheTray) {
  for (const Where& w : ScreensOf({"tanmi2"})) {
    SCOPED_TRACE("lesson " + std::to_string(w.lesson));
    ScreenRun run(w.lesson, "tanmi2");
    ASSERT_NE(run.screen, nullptr);
    EXPECT_FALSE(run.C("panelHost")->Visible());
    EXPECT_FALSE(run.C("menu")->Visible());
    run.Press("btnMenu");
    EXPECT_TRUE(run.C("panelHost")->Visible());
    EXPECT_TRUE(run.C("menu")->Visible());
    run.Press("btnMenu");
    EXPECT_FALSE(run.C("panelHost")->Visible());
    // Opened once more so that Restart has a tray to close.
    run.Press("btnMenu");
    run.Press("btnRestart");
    EXPECT_FALSE(run.C("panelHost")->Visible());
    EXPECT_FALSE(run.C("menu")->Visible());
  }
}

// ---- the edge cases of single forms, on the lessons that use them

TEST(FormsScreens, TwoTogglesSwitchInTheirOrderAndRestartHidesBoth) {
  ScreenRun run(5, "qingjing");
  // Tests of single forms name a lesson by number; this check fails plainly if the catalogue gives
  // that lesson another form.
  ASSERT_EQ(run.screen->Spec().form, "two toggles");
  auto shown = [&] { return std::make_pair(run.C("btn0")->Visible(), run.C("btn1")->Visible()); };
  EXPECT_EQ(shown(), std::make_pair(false, false));
  run.Press("btnT0");
  EXPECT_EQ(shown(), std::make_pair(true, true));
  run.Press("btnT1");
  EXPECT_EQ(shown(), std::make_pair(false, true));
  // The order of the effects shows here. btnT0 flips btn1 and then gives btn0 the same visibility,
  // so (false, true) becomes (false, false); flipping btn0 first and copying that would give
  // (true, true).
  run.Press("btnT0");
  EXPECT_EQ(shown(), std::make_pair(false, false));
  // btnT1 flips btn0 alone, which leaves one item shown for Restart to hide.
  run.Press("btnT1");
  run.Press("btnRestart");
  EXPECT_EQ(shown(), std::make_pair(false, false));
  run.Press("btnT0");
  EXPECT_EQ(shown(), std::make_pair(true, true));
}

TEST(FormsScreens, PagerGoesRoundItsPages) {
  ScreenRun run(25, "qingjing");
  rt::Clip* mc = run.C("mc");
  ASSERT_EQ(mc->TotalFrames(), 4);
  run.Frames(5);
  EXPECT_EQ(mc->CurrentFrame(), 1) << "the pager waits on its first page";
  std::vector<int> pages;
  for (int i = 0; i < 5; ++i) {
    run.Press("mc");
    // The ticks after each click show that the page stays put and does not run on to the next.
    run.Frames(3);
    pages.push_back(mc->CurrentFrame());
  }
  EXPECT_EQ(pages, (std::vector<int>{2, 3, 4, 1, 2}));
}

TEST(FormsScreens, FourAnimationsRestartTheirSoundAndSilenceIt) {
  ScreenRun run(17, "qingjing");
  rt::Clip* mc = run.C("mc");
  run.Press("btnT3");
  ASSERT_FALSE(run.sound.channels.empty());
  // Keeps the first channel at hand, since Last() will mean the second one after the next press.
  auto first = run.sound.channels.back();
  EXPECT_EQ(first->path, run.dir + "Sounds/Qingjing_Sd1.mp3");
  EXPECT_EQ(mc->CurrentFrame(), mc->FrameOfLabel("lb_3"));
  // Moves the clip off its label, so that the second press has to bring it back.
  run.Frames(4);
  run.Press("btnT3");
  EXPECT_FALSE(first->playing) << "cut off";
  EXPECT_EQ(run.sound.Last().path, first->path);
  EXPECT_TRUE(run.sound.Last().playing) << "started again from the beginning";
  EXPECT_EQ(mc->CurrentFrame(), mc->FrameOfLabel("lb_3"));
  run.Press("btnT1");
  EXPECT_TRUE(run.Silent());
  EXPECT_EQ(mc->CurrentFrame(), mc->FrameOfLabel("lb_1"));
  run.RunUntilStopped(mc);
  EXPECT_LT(mc->CurrentFrame(), mc->FrameOfLabel("lb_2")) << "the segment stops before the next one";
}

TEST(FormsScreens, StepsInOrderActOnlyAfterTheStepBefore) {
  ScreenRun run(11, "tanmi1");
  rt::Clip* mc = run.C("mc");
  // Both later steps are tried first, while the clip is still on frame 1, and neither may move it.
  run.Press("btnT2");
  run.Press("btnT1");
  EXPECT_EQ(mc->CurrentFrame(), 1);
  // No _Sd1 sound may have been started by the two early clicks.
  EXPECT_TRUE(run.sound.channels.empty() || !run.sound.Last().path.ends_with("_Sd1.mp3"));
  run.Press("btnT0");
  EXPECT_EQ(mc->CurrentFrame(), 2);
  EXPECT_EQ(run.sound.Last().path, run.Sd(1));
  run.Press("btnT2");
  EXPECT_EQ(mc->CurrentFrame(), 2) << "the third step needs the second";
  run.Press("btnT1");
  EXPECT_EQ(mc->CurrentFrame(), 3);
  EXPECT_EQ(run.sound.Last().path, run.Sd(2));
  run.Press("btnT2");
  EXPECT_EQ(mc->CurrentFrame(), 4);
  EXPECT_TRUE(mc->IsPlaying());
  EXPECT_EQ(run.sound.Last().path, run.Sd(3));
  run.RunUntilStopped(mc);
  EXPECT_EQ(mc->CurrentFrame(), mc->TotalFrames());
  // The condition is a lowest frame and not an exact one, so the second step works again from the
  // last frame and takes the clip back to 3.
  run.Press("btnT1");
  EXPECT_EQ(mc->CurrentFrame(), 3);
  run.Press("btnRestart");
  EXPECT_EQ(mc->CurrentFrame(), 1);
}

TEST(FormsScreens, ProgressiveRevealShowsUpToTheButtonAndHidesTheRest) {
  ScreenRun run(13, "tanmi1");
  auto shown = [&] {
    std::vector<bool> v;
    for (int i = 0; i < 5; ++i) v.push_back(run.C("mc" + std::to_string(i))->Visible());
    return v;
  };
  EXPECT_EQ(shown(), std::vector<bool>(5, false));
  // Button n shows mc0 up to mcn: btn2 shows three clips, and btn0 afterwards hides mc1 and mc2
  // again.
  run.Press("btn2");
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
  run.Press("btn0");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(run.sound.Last().path, run.Sd(1));
  run.Press("btnRestart");
  EXPECT_EQ(shown(), std::vector<bool>(5, false));
  EXPECT_TRUE(run.Silent()) << "Restart silences the click sound too";
}

TEST(FormsScreens, PlayButtonsWithSoundKeepTheirFramesAfterRestart) {
  ScreenRun run(1, "tanmi1");
  rt::Clip* mc0 = run.C("mc0");
  run.Press("btn0");
  run.RunUntilStopped(mc0);
  int end = mc0->CurrentFrame();
  // Makes sure that the clip has really moved; otherwise the comparison after Restart would prove
  // little.
  ASSERT_GT(end, 2);
  run.Press("btn1");
  run.Frames(3);
  int mid = run.C("mc1")->CurrentFrame();
  // The frames are compared without a tick in between, so they show what Restart itself does: it
  // silences but moves neither clip.
  run.Press("btnRestart");
  EXPECT_EQ(mc0->CurrentFrame(), end);
  EXPECT_EQ(run.C("mc1")->CurrentFrame(), mid);
  EXPECT_TRUE(run.Silent());
}

TEST(FormsScreens, EquationSwitchRestartPutsTheSecondAnimationOnItsFrameTwo) {
  ScreenRun run(24, "tanmi1");
  run.Press("btnT0");
  // Lets the first animation leave frame 1, so that its return there is the work of Restart.
  run.Frames(30);
  run.Press("btnT1");
  EXPECT_TRUE(run.C("equation")->Visible());
  run.Press("btnT1");
  EXPECT_FALSE(run.C("equation")->Visible());
  // The third press shows the equation again, giving Restart something to hide.
  run.Press("btnT1");
  run.Press("btnRestart");
  EXPECT_FALSE(run.C("equation")->Visible());
  EXPECT_EQ(run.C("mc0")->CurrentFrame(), 1);
  // Unlike mc0, the second animation goes to frame 2 and stands still there.
  EXPECT_EQ(run.C("mc1")->CurrentFrame(), 2);
  EXPECT_FALSE(run.C("mc1")->IsPlaying());
}

TEST(FormsScreens, ShowAndPlayPlaysWhileStillHidden) {
  ScreenRun run(15, "tanmi1");
  rt::Clip* mc = run.C("mc");
  // btn1 only plays and btn0 only shows and rewinds. Pressed in this order, the clip runs unseen
  // for a while and then appears on frame 1.
  run.Press("btn1");
  EXPECT_FALSE(mc->Visible());
  EXPECT_TRUE(mc->IsPlaying());
  run.Frames(3);
  EXPECT_GT(mc->CurrentFrame(), 2);
  run.Press("btn0");
  EXPECT_TRUE(mc->Visible());
  EXPECT_EQ(mc->CurrentFrame(), 1);
}

TEST(FormsScreens, BuildingLeavesCopiesWhenTheTrayClosesAndRestartRemovesThem) {
  ScreenRun run(1, "tanmi2");
  auto* tanmi3 = run.screen->Mechanics().at(0)->As<Velunto::Games::Drag_Free_Copy_Tanmi3>();
  ASSERT_NE(tanmi3, nullptr);
  // Counted through the game's own list; the children of "host" are checked beside it, so that
  // list and display must agree.
  auto copies = [&] { return tanmi3->Game()->AddedBtns()->size(); };
  run.Press("btnMenu");
  // Two copies out of the tray, each put down in the middle of the stage.
  for (const char* piece : {"panelHost/btn0", "panelHost/btn1"}) {
    rt::Rect r = run.screen->Lookup(piece)->GetBounds();
    // The piece is picked up in the middle of its bounds in the tray and let go at 640, 360, the
    // centre of the 1280 by 720 stage.
    run.stage.PointerDown(r.x + r.w / 2, r.y + r.h / 2);
    run.stage.PointerMove(640, 360);
    run.stage.PointerUp(640, 360);
    run.Frames(1);
  }
  ASSERT_EQ(copies(), 2u);
  run.Press("btnMenu");
  EXPECT_FALSE(run.C("panelHost")->Visible());
  EXPECT_EQ(copies(), 2u);
  EXPECT_EQ(run.C("host")->NumChildren(), 2);
  // No rotation step: one degree anticlockwise, without a step of its own.
  rt::Item* last = tanmi3->Game()->CrtBtn();
  ASSERT_NE(last, nullptr);
  double turn = last->Rotation();
  run.Press("btnRotate");
  EXPECT_DOUBLE_EQ(last->Rotation(), turn - 1);
  run.Press("btnRestart");
  EXPECT_EQ(copies(), 0u);
  EXPECT_EQ(run.C("host")->NumChildren(), 0);
  EXPECT_FALSE(run.C("panelHost")->Visible());
}

// ---- what the pictures show

// The vocabulary things `thing` on a clip's current frame, as seen: drawn at
// least half opaque.
std::vector<rt::Item*> Things(const rt::Clip& c, const std::string& thing, double alpha = 0.5) {
  std::vector<rt::Item*> out;
  for (const auto& child : c.Children())
    if (child->KindName() == "Own_vocab_thing_" + thing && child->Visible() && child->Alpha() >= alpha)
      out.push_back(child.get());
  return out;
}

TEST(FormsScreens, TakingAwayShowsWhatIsLeft) {
  ScreenRun run(11, "tanmi1");
  rt::Clip* mc = run.C("mc");
  run.Press("btnT0");
  EXPECT_EQ(Things(*mc, "cake").size(), 7u) << "seven cakes";
  run.Press("btnT1");
  EXPECT_EQ(Things(*mc, "cake").size(), 5u) << "two eaten: five are left";
  // The two eaten cakes lie between the limits: too faint for 0.5 but above 0.01, so the counts
  // are 5 and 7.
  EXPECT_EQ(Things(*mc, "cake", 0.01).size(), 7u) << "the eaten ones still faintly where they were";
  run.Press("btnT2");
  run.RunUntilStopped(mc);
  // After the last step even the low limit finds five, so the two are gone or as good as
  // invisible.
  EXPECT_EQ(Things(*mc, "cake", 0.01).size(), 5u) << "the two have gone";
}

TEST(FormsScreens, LinedUpPencilsMeetAtOneEndAndDiffer) {
  ScreenRun run(26, "tanmi1");
  rt::Clip* mc0 = run.C("mc0");
  std::vector<rt::Item*> pencils = Things(*mc0, "pencil");
  ASSERT_EQ(pencils.size(), 2u);
  EXPECT_GT(std::abs(pencils[0]->GetBounds().x - pencils[1]->GetBounds().x), 40) << "apart before the click";
  run.Press("btnT0");
  run.RunUntilStopped(mc0);
  // Fetched again because the last frame may hold other items than the first one did.
  pencils = Things(*mc0, "pencil");
  ASSERT_EQ(pencils.size(), 2u);
  rt::Rect a = pencils[0]->GetBounds(), b = pencils[1]->GetBounds();
  // The left edges may differ by at most 4 pixels, where they were more than 40 apart before the
  // click.
  EXPECT_NEAR(a.x, b.x, 4) << "lined up at the start";
  EXPECT_GT(std::max(a.w, b.w), std::min(a.w, b.w) * 1.3) << "one is clearly longer";
  rt::Clip* flower = run.C("mc");
  ASSERT_EQ(Things(*flower, "flower").size(), 1u);
  // The height is saved as a number before the press, as the item itself may change while the clip
  // plays.
  double small = Things(*flower, "flower")[0]->GetBounds().h;
  run.Press("btnT1");
  run.RunUntilStopped(flower);
  EXPECT_GT(Things(*flower, "flower")[0]->GetBounds().h, small * 2) << "the flower grows";
}

TEST(FormsScreens, TheOddSockIsMarked) {
  ScreenRun run(27, "tanmi1");
  run.Press("btn2");
  rt::Clip* mc2 = run.C("mc2");
  run.RunUntilStopped(mc2);
  std::vector<rt::Item*> socks = Things(*mc2, "sock");
  ASSERT_EQ(socks.size(), 7u);
  std::vector<rt::Rect> rings;
  for (const auto& child : mc2->Children())
    if (child->KindName() == "Own_mark_ring") rings.push_back(child->GetBounds());
  ASSERT_EQ(rings.size(), 1u) << "one sock has no partner";
  // The ring is round the sock that stands alone: no other sock in its column.
  rt::Rect odd{};
  // Starts with zero width, so the check after the loop can tell whether any sock was found inside
  // the ring.
  for (rt::Item* s : socks) {
    rt::Rect r = s->GetBounds();
    // A sock counts as ringed if its centre lies within the ring's bounds.
    if (r.x + r.w / 2 > rings[0].x && r.x + r.w / 2 < rings[0].x + rings[0].w && r.y + r.h / 2 > rings[0].y &&
        r.y + r.h / 2 < rings[0].y + rings[0].h)
      odd = r;
  }
  ASSERT_GT(odd.w, 0) << "the ring is round a sock";
  for (rt::Item* s : socks) {
    rt::Rect r = s->GetBounds();
    // Socks in the same row as the odd one are passed over. One in another row would be its
    // partner if their centres were within half a sock's width of each other sideways.
    if (r.y != odd.y) {
      EXPECT_GT(std::abs((r.x + r.w / 2) - (odd.x + odd.w / 2)), odd.w / 2) << "a partner below it";
    }
  }
}

}  // namespace
