// The registry of mechanic adapters: every class of the catalogue has one,
// and a running mechanic made by its adapter answers as the class does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/Builders.h"
#include "Codes/Catalogue/Catalogue.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "tests/Codes/AdapterFixture.h"

namespace {

using namespace catalogue::build;
using catalogue::Value;

// A set drops repeated names, so the sizes agree only when no class is registered twice. The two
// lookups refuse an unknown name differently: FindAdapter answers null, while AdapterOf throws a
// logic_error, so a caller that may meet an unknown class has to use FindAdapter.
TEST(Registry, KnowsEachClassOnceAndRefusesOthers) {
  const std::vector<std::string> classes = catalogue::AdapterClasses();
  EXPECT_EQ(std::set<std::string>(classes.begin(), classes.end()).size(), classes.size());
  for (const std::string& c : classes) EXPECT_EQ(catalogue::FindAdapter(c)->Class(), c);
  EXPECT_EQ(catalogue::FindAdapter("Drag_Nothing"), nullptr);
  catalogue::MechanicSpec unknown;
  unknown.cls = "Drag_Nothing";
  EXPECT_THROW(catalogue::AdapterOf(unknown), std::logic_error);
}

// Both refusals come back as a plain false, the same value a wrong answer gives, so the log line
// is what tells a misuse from a mistake. Check2 belongs to Drag_Fill2 and not to Drag_Fill, and a
// string stands where the check takes a list of numbers.
TEST(Registry, AnOperationTheClassLacksOrAnAnswerOfTheWrongShapeFailsWithALogLine) {
  auto screen = std::make_shared<rt::Clip>();
  const catalogue::MechanicSpec fill = DragFill({._ans = {0, 1}});
  auto running = catalogue::AdapterOf(fill).Create(fill, screen.get());
  // Creation on an empty clip may write lines of its own. Clearing here makes the count of two
  // below belong to the two refused checks, one line each.
  rt::Log::Clear();
  EXPECT_FALSE(running->Check("Check2", nullptr));
  EXPECT_FALSE(running->Check("Check", "not a list"));
  EXPECT_EQ(rt::Log::Lines().size(), 2u);
  // As gives the mechanic only under its own class and null under another. Trial runs lean on this
  // to notice an adapter that made the wrong class.
  EXPECT_NE(running->As<Velunto::Games::Drag_Fill>(), nullptr);
  EXPECT_EQ(running->As<Velunto::Games::Drag_Fill2>(), nullptr);
}

// ---- each class made by its adapter against the class initialised by hand

namespace G = Velunto::Games;
using adapter_fixture::Screen;

// One check: its operation and answer as a check rule gives them (null: the
// stored answer), and the same check called on the class itself.
template <class M>
struct Call {
  // Must be an operation the adapter lists in CheckOps. The table has to use each of those at
  // least once, or the comparison of operation sets fails.
  std::string op;
  // Handed to Running::Check as it stands, and also written into the entry's label, so a failing
  // comparison shows which answer was given.
  Value answer;
  // Nothing ties this call to op and answer above. When one of the three changes the others must
  // follow, or the two sides are asked different questions and the comparison reports a difference
  // the adapter did not cause.
  std::function<bool(M&)> own;
};

// A class on a small screen: its spec, the same initialisation by hand, what
// it exposes, and two plays of the child (for a class with checks: the right
// work, then a mistake).
template <class M>
struct Case {
  // The cases below use designated initialisers, which must follow the order of declaration, so
  // moving a field in this struct breaks the table.
  catalogue::MechanicSpec spec;
  // Writes out in full what the spec may leave to the builder's defaults. Click_Switch, for
  // instance, passes a count of 3 here, while its spec gives only an answer of three entries.
  std::function<void(M&, rt::Clip*)> byHand;
  // The items it looked up when it started.
  std::function<std::vector<const rt::Item*>(const M&, const Screen&)> found;
  // Its other state, as text.
  std::function<std::string(const M&, const Screen&)> state = [](const M&, const Screen&) { return ""; };
  // Both plays run on the same screen, so the second starts from what the first left. In a case
  // with checks, the first play must make the first check pass and the second must make it fail.
  std::function<void(Screen&)> right = [](Screen&) {}, wrong = [](Screen&) {};
  // The order matters: the first call listed is the one whose verdict must turn from true to false
  // between the plays. The later calls need only agree between the two sides.
  std::vector<Call<M>> checks = {};
  // Items beyond those it looks up that the plays use (optional ones).
  std::vector<std::string> extra = {};
  // Items whose names start with this lie on top of the others (pieces
  // dropped onto areas take the release).
  std::string onTop = "";
  // Applied to the mechanic made by hand, while the adapter's side goes through Running::Restart.
  // The three Link classes override it because their own way back to the start is InitState.
  std::function<void(M&)> restart = [](M& m) { m.Restart(); };
};

// Flattens lists of different pointer types into one list of plain items, in argument order. Null
// entries are kept rather than skipped, so that a failed lookup still shows in the text of found
// items.
template <class... Lists>
std::vector<const rt::Item*> Items(const Lists&... lists) {
  std::vector<const rt::Item*> out;
  auto add = [&out](const auto& list) {
    for (const auto* item : list) out.push_back(item);
  };
  (add(lists), ...);
  return out;
}

// The separator goes in front of a line once the text is no longer empty. Leading empty lines
// therefore vanish: {"", "a"} gives "a", while {"a", "", "b"} keeps both separators.
std::string Join(const std::vector<std::string>& lines, const char* sep = "\n") {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : sep) + l;
  return out;
}

// Goes through Value so that numbers in the state text are written the same way as the answers in
// the check labels.
std::string Ints(const std::vector<int>& v) { return Value(v).dump(); }

// What one side went through, step by step.
struct Entry {
  // Sorts the entries for the tests: each of the three comparing tests looks at one kind, so a
  // fault in restarting does not also fail the test of the plays.
  enum Kind { State, Check, Restart } kind;
  // Built from the case alone and not from the run, so both sides carry equal labels. Hand
  // searches by the beginning of this text, so rewording a label means changing the tests that ask
  // for it.
  std::string label;
  std::string text;
  // Set by check entries and left false in the others. It repeats the "passes" or "fails" in the
  // text so that a test can assert on it directly.
  bool verdict = false;
};

// Hides the mechanic's class behind one interface, so that cases of unrelated classes fit in a
// single list of test parameters. The methods are const, and each run builds its own screen and
// mechanic, so one trial can serve several tests without carrying state between them.
class Trial {
 public:
  virtual ~Trial() = default;
  virtual std::string Class() const = 0;
  virtual const catalogue::MechanicSpec& Spec() const = 0;
  // The check operations the table calls.
  virtual std::set<std::string> Ops() const = 0;
  // Created by the adapter (or by hand), then played and checked.
  virtual std::vector<Entry> Run(bool byAdapter) const = 0;
  // What the adapter's mechanic found on a screen of exactly the items its
  // adapter says it looks up.
  virtual std::string FoundOnLookedUpItems() const = 0;
};

// Binds a case to its class. M has to offer kName, be default constructible, and be the very type
// that Running::As yields for the spec.
template <class M>
class TrialOf : public Trial {
 public:
  explicit TrialOf(Case<M> c) : c_(std::move(c)) {}
  std::string Class() const override { return M::kName; }
  const catalogue::MechanicSpec& Spec() const override { return c_.spec; }
  std::set<std::string> Ops() const override {
    std::set<std::string> out;
    // Several calls of one operation with different answers collapse into one name, which is what
    // the comparison with CheckOps needs.
    for (const Call<M>& call : c_.checks) out.insert(call.op);
    return out;
  }

  // Takes one side through a fixed course: state, checks, first play, state, checks, second play,
  // state, checks, restart. With n checks that makes 4 + 3n entries, so Drag_Fill with its three
  // gives 13. Both sides run this same code, so entries with the same index describe the same
  // step, and the tests pair them that way.
  std::vector<Entry> Run(bool byAdapter) const override {
    // The side made by hand asks the adapter for the names too, since both sides need identical
    // screens for their trees to compare. The extra names go at the end, which leaves the
    // looked-up ones at their positions in the list.
    std::vector<std::string> names = catalogue::AdapterOf(c_.spec).LookedUp(c_.spec);
    names.insert(names.end(), c_.extra.begin(), c_.extra.end());
    // Declared before both mechanics and therefore destroyed after them, so the screen and its
    // items are still there while a mechanic that refers to them is taken down.
    Screen s(names);
    // An empty prefix would match every name, hence the guard. The match is on the beginning
    // alone, so "btn" also raises btnRotate. Raising follows the order of names, which leaves the
    // last match topmost.
    if (!c_.onTop.empty())
      for (const std::string& n : names)
        if (n.rfind(c_.onTop, 0) == 0) s.screen->BringToTop(s.At(n));
    std::unique_ptr<catalogue::Running> run;
    // Exists on both sides but is initialised only when the run is by hand. On the adapter's side
    // it stays unused.
    auto own = std::make_shared<M>();
    // Clearing before the mechanic is made lets the "created" entry hold the lines of its start,
    // and nothing left over from an earlier run.
    rt::Log::Clear();
    if (byAdapter) run = catalogue::AdapterOf(c_.spec).Create(c_.spec, s.screen.get());
    else c_.byHand(*own, s.screen.get());
    // From here on both sides are driven through the same pointer. Only checking and restarting
    // still differ, since those are the adapter's own paths.
    M* m = byAdapter ? run->As<M>() : own.get();
    if (!m) {
      // ADD_FAILURE records the failure but does not leave the function. The empty result then
      // differs in size from the run by hand, so SetUp stops the test before entries are compared.
      ADD_FAILURE() << "the adapter made no " << M::kName;
      return {};
    }
    std::vector<Entry> out;
    // Puts everything observable into one text: the items found, the case's own state, the log
    // lines since the last clearing and the whole screen tree. A difference in any of these shows
    // up as one failed comparison with the step's label.
    auto state = [&](Entry::Kind kind, const std::string& label) {
      out.push_back({kind, label,
                     "found " + s.Names(c_.found(*m, s)) + "\n" + c_.state(*m, s) + "\nlog " +
                         Join(rt::Log::Lines(), " | ") + "\n" + Join(s.Tree())});
      // Each state entry reports the log of its own step, so a line already written out must not
      // turn up again in the next one.
      rt::Log::Clear();
    };
    auto checks = [&](const std::string& when) {
      for (const Call<M>& call : c_.checks) {
        // Cleared before each call, so that a line logged by one check is not counted against the
        // next.
        rt::Log::Clear();
        const bool v = byAdapter ? run->Check(call.op, call.answer) : call.own(*m);
        // The label starts with the moment of the check. Hand can thus ask for "after the right
        // work" and get the first check made then, whatever its operation and answer.
        out.push_back({Entry::Check, when + ": " + call.op + " " + call.answer.dump(),
                       std::string(v ? "passes" : "fails") + ", log " + Join(rt::Log::Lines(), " | "), v});
      }
      // Removes the lines of the last check, which would otherwise appear in the state entry after
      // the following play.
      rt::Log::Clear();
    };
    state(Entry::State, "created");
    checks("at the start");
    c_.right(s);
    state(Entry::State, "after the first play");
    checks("after the right work");
    c_.wrong(s);
    state(Entry::State, "after the second play");
    checks("after a mistake");
    // The screen still holds the outcome of both plays here, so restarting has something to undo.
    if (byAdapter) run->Restart();
    else c_.restart(*m);
    state(Entry::Restart, "after restart");
    return out;
  }

  // Leaves out the extra items on purpose: if the class looks up something its adapter does not
  // name, the item is missing here, whereas in Run an extra could cover the gap.
  std::string FoundOnLookedUpItems() const override {
    Screen s(catalogue::AdapterOf(c_.spec).LookedUp(c_.spec));
    // The type of run depends on the template parameter because the spec comes from Case<M>. That
    // is why the next line needs the word template before As, while Run, which declares its
    // pointer's type outright, does not.
    auto run = catalogue::AdapterOf(c_.spec).Create(c_.spec, s.screen.get());
    return s.Names(c_.found(*run->template As<M>(), s));
  }

 private:
  Case<M> c_;
};

// A braced case gives the compiler nothing to deduce M from, so each table row names its class
// once here, and the braces then initialise the matching Case.
template <class M>
std::shared_ptr<const Trial> Of(Case<M> c) {
  return std::make_shared<TrialOf<M>>(std::move(c));
}

// Takes the base type, so the Link_Single4 case uses it as well. It writes each dot's partner
// together with the name of its line, so a right partner joined by the wrong line still counts as
// a difference.
std::string Linked(const Screen& s, const G::Link_Single& m) {
  std::string out;
  for (size_t i = 0; i < m.Btns().size(); ++i)
    out += std::to_string(m.Partner(static_cast<int>(i))) + " by " + s.Name(m.Line(static_cast<int>(i))) + "; ";
  return out + "selected " + std::to_string(m.CrtBtn()) + " name " + m.BtnName() + " answer " + Ints(m.AnsArray());
}

// The table, one row for each class of the registry. A row states the same initialisation twice,
// as a spec and as a direct call, and an edit to one must be made to the other. A class newly
// added to the registry needs a row here, or the table test fails.
std::vector<std::shared_ptr<const Trial>> Trials() {
  using namespace catalogue::build;
  // The plays capture these points by value because they run long after this function has
  // returned.
  const rt::Point gap{710, 610}, gap2{810, 610};  // free places between the grid's squares
  // The plays are built from the answers. In the first row {1, 0, -1} wants btn1 in area0, btn0 in
  // area1 and area2 empty, so the second play spoils it by moving btn1 to area2. In the CountArea
  // row {2, 1} counts pieces: two go to area0 and one to area1, and a fourth piece then makes
  // area1 hold two.
  return {
      Of<G::Drag_Fill>({
          .spec = DragFill({._ans = {1, 0, -1}, ._btnCount = 3}),
          .byHand = [](G::Drag_Fill& m, rt::Clip* c) { m.Init("btn", "area", {1, 0, -1}, c, 3); },
          .found = [](const G::Drag_Fill& m, const Screen&) { return Items(m.Btns()); },
          .right = [](Screen& s) { s.Drag("btn1", "area0"), s.Drag("btn0", "area1"); },
          .wrong = [](Screen& s) { s.Drag("btn1", "area2"); },
          .checks = {{"Check", nullptr, [](G::Drag_Fill& m) { return m.Check(); }},
                     {"Check", {1, 0, -1}, [](G::Drag_Fill& m) { return m.Check({1, 0, -1}); }},
                     {"Check", {0, 1, 2}, [](G::Drag_Fill& m) { return m.Check({0, 1, 2}); }}},
          .onTop = "btn",
      }),
      Of<G::Drag_Fill2>({
          .spec = DragFill2({.btnName = "Btn", .areaName = "Area", ._ans = {1, 0, -1}, ._btnCount = 3}),
          .byHand = [](G::Drag_Fill2& m, rt::Clip* c) { m.Init("Btn", "Area", {1, 0, -1}, c, 3); },
          .found = [](const G::Drag_Fill2& m, const Screen&) { return Items(m.Btns(), m.Areas()); },
          .right = [](Screen& s) { s.Drag("Btn1", "Area0"), s.Drag("Btn0", "Area1"); },
          .wrong = [](Screen& s) { s.Drag("Btn1", "Area2"); },
          .checks = {{"Check", nullptr, [](G::Drag_Fill2& m) { return m.Check(); }},
                     {"Check2", nullptr, [](G::Drag_Fill2& m) { return m.Check2(); }},
                     {"Check2", {{1, 2}, {0}, {2}}, [](G::Drag_Fill2& m) { return m.Check2({{1, 2}, {0}, {2}}); }},
                     // An area left unjudged, written as a check rule writes it.
                     {"Check2", {{1}, {}, {}}, [](G::Drag_Fill2& m) { return m.Check2({{1}, {}, {}}); }}},
          .onTop = "Btn",
      }),
      Of<G::Drag_FillNum>({
          .spec = DragFillNum({.btnNums = {3, "+", 5}, ._ans = {5, 3}, ._isTransform = true}),
          .byHand = [](G::Drag_FillNum& m, rt::Clip* c) { m.Init("btn", "area", {3, "+", 5}, {5, 3}, c, true); },
          .found = [](const G::Drag_FillNum& m, const Screen&) { return Items(m.Areas()); },
          .right = [](Screen& s) { s.Drag("btn2", "area0"), s.Drag("btn0", "area1"); },
          .wrong = [](Screen& s) { s.Drag("btn1", "area1"); },
          .checks = {{"Check", nullptr, [](G::Drag_FillNum& m) { return m.Check(); }},
                     {"Check", {5, 3}, [](G::Drag_FillNum& m) { return m.Check({5, 3}); }},
                     {"Check", {"5", "3"}, [](G::Drag_FillNum& m) { return m.Check({"5", "3"}); }},
                     {"Check", {5, "+"}, [](G::Drag_FillNum& m) { return m.Check({5, "+"}); }}},
          .onTop = "btn",
      }),
      Of<G::Drag_Free_NoCopy>({
          .spec = FreeNoCopy({.btnCount = 3, ._scales = std::vector<double>{0.5}, .rotateTri = 45,
                              ._isResetRotation = false}),
          .byHand = [](G::Drag_Free_NoCopy& m,
                       rt::Clip* c) { m.InitGame(3, "btn", c, std::vector<double>{0.5}, 45, false); },
          .found = [](const G::Drag_Free_NoCopy& m, const Screen&) { return Items(m.Btns()); },
          .state = [](const G::Drag_Free_NoCopy& m, const Screen& s) { return "current " + s.Name(m.CrtBtn()); },
          .right = [gap](Screen& s) { s.DragAt(s.Centre("btn0"), gap), s.Click("btnRotate"); },
          .wrong = [gap2](Screen& s) { s.DragAt(s.Centre("btn1"), gap2), s.Click("btnRotate"), s.Click("btnRotate"); },
          .extra = {"btnRotate"},
      }),
      Of<G::Drag_Free_NoCopy_PinBanV5>({
          .spec = PinBan({.btnCount = 3, .areaCount = 2, ._scales = std::vector<double>{1.5}, .rotateTri = 90}),
          .byHand = [](G::Drag_Free_NoCopy_PinBanV5& m,
                       rt::Clip* c) { m.InitGame(3, "btn", 2, c, std::vector<double>{1.5}, 90, true); },
          .found = [](const G::Drag_Free_NoCopy_PinBanV5& m, const Screen&) { return Items(m.Btns(), m.Areas()); },
          .state = [](const G::Drag_Free_NoCopy_PinBanV5& m, const Screen& s) { return "current " + s.Name(m.CrtBtn()); },
          .right = [](Screen& s) { s.Drag("btn0", "area1"), s.Drag("btn1", "area0"), s.Click("btnRotate"); },
          .wrong = [](Screen& s) { s.Drag("btn0", "area0"); },
          .checks = {{"Check", {1, 0, -1}, [](G::Drag_Free_NoCopy_PinBanV5& m) { return m.Check({1, 0, -1}); }},
                     {"Check3", {1, 0, -1}, [](G::Drag_Free_NoCopy_PinBanV5& m) { return m.Check3({1, 0, -1}); }},
                     {"Check3", {0, 1, 1}, [](G::Drag_Free_NoCopy_PinBanV5& m) { return m.Check3({0, 1, 1}); }},
                     {"Check2", {{1}, {0, 2}}, [](G::Drag_Free_NoCopy_PinBanV5& m) { return m.Check2({{1}, {0, 2}}); }},
                     {"Check2", {{}, {0}}, [](G::Drag_Free_NoCopy_PinBanV5& m) { return m.Check2({{}, {0}}); }}},
          .extra = {"btnRotate"},
          .onTop = "btn",
      }),
      Of<G::Drag_Free_NoCopy_CountArea>({
          .spec = CountArea({.btnCount = 4, ._ans = {2, 1}, .isSetTop = true}),
          .byHand = [](G::Drag_Free_NoCopy_CountArea& m, rt::Clip* c) { m.InitGame("btn", "area", 4, 2, {2, 1}, c, true); },
          .found = [](const G::Drag_Free_NoCopy_CountArea& m, const Screen&) { return Items(m.Btns(), m.Areas()); },
          .right = [](Screen& s) { s.Drag("btn0", "area0"), s.Drag("btn1", "area0"), s.Drag("btn2", "area1"); },
          .wrong = [](Screen& s) { s.Drag("btn3", "area1"); },
          .checks = {{"Check", nullptr, [](G::Drag_Free_NoCopy_CountArea& m) { return m.Check(); }}},
          .onTop = "btn",
      }),
      Of<G::Drag_FillNumCopy>({
          .spec = NumCopy({.btnNums = {4, 7, 9}, ._limits = {1, 2, 1}, ._ans = {7, 7, -1}}),
          .byHand = [](G::Drag_FillNumCopy& m, rt::Clip* c) { m.Init("btn", "area", {4, 7, 9}, {1, 2, 1}, {7, 7, -1}, c); },
          .found = [](const G::Drag_FillNumCopy& m, const Screen&) { return Items(m.Btns(), m.Areas()); },
          .state = [](const G::Drag_FillNumCopy& m, const Screen& s) {
            // The right play drags btn1 twice, which uses up its limit of 2 and puts a 7 in area0
            // and in area1, as the answer {7, 7, -1} wants. The mistake puts the 4 of btn0 in
            // area2, which should stay empty.
            std::vector<const rt::Item*> copies;
            for (const auto& c : *m.AddedBtns()) copies.push_back(c.get());
            return "copies " + s.Names(copies) + " current " + s.Name(m.CrtBtn());
          },
          .right = [](Screen& s) { s.Drag("btn1", "area0"), s.Drag("btn1", "area1"); },
          .wrong = [](Screen& s) { s.Drag("btn0", "area2"); },
          .checks = {{"Check", nullptr, [](G::Drag_FillNumCopy& m) { return m.Check(); }},
                     {"Check", {7, 7, -1}, [](G::Drag_FillNumCopy& m) { return m.Check({7, 7, -1}); }},
                     {"Check", {7, 7, 4}, [](G::Drag_FillNumCopy& m) { return m.Check({7, 7, 4}); }}},
      }),
      Of<G::Drag_Free_Copy_Tanmi3>({
          .spec = Tanmi3({.btnCount = 3, ._limits = {1, 2, 1}, ._scales = {5, 2}, .rotateTri = 45,
                          .btnTxts = Texts{"a"}, ._isSetTop = true}),
          .byHand = [](G::Drag_Free_Copy_Tanmi3& m,
                       rt::Clip* c) { m.InitGame(3, "btn", {1, 2, 1}, c, {5, 2}, 45, {"a"}, true); },
          .found = [](const G::Drag_Free_Copy_Tanmi3& m, const Screen&) { return Items(m.Game()->Btns()); },
          .state = [](const G::Drag_Free_Copy_Tanmi3& m, const Screen& s) {
            // The copies belong to the inner game this class wraps, so they and the current piece
            // are read through Game().
            std::vector<const rt::Item*> copies;
            for (const auto& c : *m.Game()->AddedBtns()) copies.push_back(c.get());
            return "copies " + s.Names(copies) + " current " + s.Name(m.Game()->CrtBtn());
          },
          .right = [gap](Screen& s) { s.Click("btnMenu"), s.DragAt(s.Centre("panelHost/btn0"), gap), s.Click("btnRotate"); },
          .wrong = [gap2](Screen& s) { s.DragAt(s.Centre("panelHost/btn1"), gap2), s.Click("btnMenu"); },
      }),
      Of<G::Click_Switch>({
          .spec = Switch({._btnDefaultFrame = 1, ._btnJumpFrame = 3, ._ans = {3, 1, 3}}),
          .byHand = [](G::Click_Switch& m, rt::Clip* c) { m.Init(1, 3, {3, 1, 3}, 3, c, "btn"); },
          .found = [](const G::Click_Switch& m, const Screen&) { return Items(m.Btns()); },
          .state = [](const G::Click_Switch& m, const Screen&) {
            // Writes the two frames and the answer themselves, so that a spec field handed to the
            // wrong parameter shows at once. The answer {3, 1, 3} wants btn0 and btn2 switched to
            // frame 3 and btn1 left at 1, so clicking btn1 is the mistake.
            return "frames " + std::to_string(m.BtnDefaultFrame()) + "/" + std::to_string(m.BtnJumpFrame()) + " answer " +
                   Ints(m.Ans());
          },
          .right = [](Screen& s) { s.Click("btn0"), s.Click("btn2"); },
          .wrong = [](Screen& s) { s.Click("btn1"); },
          .checks = {{"Check", nullptr, [](G::Click_Switch& m) { return m.Check(); }},
                     {"Check", {3, 1, 3}, [](G::Click_Switch& m) { return m.Check(std::vector<int>{3, 1, 3}); }},
                     {"Check", {3, 3}, [](G::Click_Switch& m) { return m.Check(std::vector<int>{3, 3}); }}},
      }),
      Of<G::Click_SwitchV2>({
          .spec = SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 4, ._ans = {4, 2, 4}, .btnName = "pic"}),
          .byHand = [](G::Click_SwitchV2& m,
                       rt::Clip* c) { m.Init(2, 4, {4, 2, 4}, 3, c, c->ChildAs<rt::Clip>("color0"), "pic"); },
          .found = [](const G::Click_SwitchV2& m, const Screen&) { return Items(m.Btns()); },
          .state = [](const G::Click_SwitchV2& m, const Screen&) {
            // The first play clicks pic1 before color0, yet the answer {4, 2, 4} wants pic1 at its
            // default frame 2. The row therefore also shows that a click with no colour chosen
            // leaves the picture as it was. The same click on pic1 after the colour is chosen is
            // the mistake.
            return "frames " + std::to_string(m.BtnDefaultFrame()) + "/" + std::to_string(m.BtnJumpFrame()) + " answer " +
                   Ints(m.Ans()) + (m.SelectedColor() ? " colour chosen" : "");
          },
          .right = [](Screen& s) { s.Click("pic1"), s.Click("color0"), s.Click("pic0"), s.Click("pic2"); },
          .wrong = [](Screen& s) { s.Click("pic1"); },
          .checks = {{"Check", nullptr, [](G::Click_SwitchV2& m) { return m.Check(); }},
                     {"Check", {4, 2, 4}, [](G::Click_SwitchV2& m) { return m.Check(std::vector<int>{4, 2, 4}); }}},
      }),
      Of<G::Click_SwitchColorV2>({
          .spec = SwitchColor({.btnCount = 3, .colorIndexs = {1, 2}, ._ans = {1, 2, 0}}),
          .byHand = [](G::Click_SwitchColorV2& m, rt::Clip* c) { m.Init("Btn", 3, {1, 2}, {1, 2, 0}, c); },
          .found = [](const G::Click_SwitchColorV2& m, const Screen&) { return Items(m.Btns(), m.Colors()); },
          .state = [](const G::Click_SwitchColorV2& m, const Screen&) {
            // The colour indexes are {1, 2}, so color0 gives Btn0 the 1 and color1 gives Btn1 the
            // 2, while Btn2 keeps 0: the answer {1, 2, 0}. Clicking Btn2 with color1 still chosen
            // breaks it. CheckIngoreColor is also asked with the two colours swapped.
            return "colour " + std::to_string(m.CrtColor()) + " answer " + Ints(m.Ans());
          },
          .right = [](Screen& s) { s.Click("color0"), s.Click("Btn0"), s.Click("color1"), s.Click("Btn1"); },
          .wrong = [](Screen& s) { s.Click("Btn2"); },
          .checks = {{"Check", nullptr, [](G::Click_SwitchColorV2& m) { return m.Check(); }},
                     {"Check", {1, 2, 0}, [](G::Click_SwitchColorV2& m) { return m.Check(std::vector<int>{1, 2, 0}); }},
                     {"CheckIngoreColor", nullptr, [](G::Click_SwitchColorV2& m) { return m.CheckIngoreColor(); }},
                     {"CheckIngoreColor", {2, 1, 0},
                      [](G::Click_SwitchColorV2& m) { return m.CheckIngoreColor(std::vector<int>{2, 1, 0}); }}},
      }),
      Of<G::Print_Color2>({
          .spec = Color2({._btnName = "part", .btnCount = 3, ._colors = {0xFF0000, 0x00FF00},
                          ._ans = std::vector<int>{0, 1, -1}, ._defaultColor = 0xEEEEEE}),
          .byHand = [](G::Print_Color2& m,
                       rt::Clip* c) { m.Init("part", 3, {0xFF0000, 0x00FF00}, std::vector<int>{0, 1, -1}, c, 0xEEEEEE); },
          .found = [](const G::Print_Color2& m, const Screen&) { return Items(m.Btns(), m.BtnColorArray()); },
          .state = [](const G::Print_Color2& m, const Screen&) {
            // part0 is clicked before a colour is chosen and its answer is 0, so the play counts
            // on colour 0 being current from the start. part2 is painted although its answer is
            // -1, and the check must still pass. The mistake repaints part1 with colour 0 where 1
            // is wanted.
            return "colour " + std::to_string(m.CrtColorIndex()) + " " + std::to_string(m.CurrentColor()) + " blank " +
                   std::to_string(m.DefaultColor()) + " answer " + Ints(m.Ans());
          },
          .right = [](Screen& s) { s.Click("part0"), s.Click("btnC1"), s.Click("part1"), s.Click("part2"); },
          .wrong = [](Screen& s) { s.Click("btnC0"), s.Click("part1"); },
          .checks = {{"Check", nullptr, [](G::Print_Color2& m) { return m.Check(); }},
                     {"Check", {0, 1, 1}, [](G::Print_Color2& m) { return m.Check(std::vector<int>{0, 1, 1}); }},
                     {"Check", {-2, -2}, [](G::Print_Color2& m) { return m.Check(std::vector<int>{-2, -2}); }}},
      }),
      Of<G::Print_Color5>({
          .spec = Color5({._btnName = "btn", .btnCount = 2, ._colors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFFFFFF}}),
          .byHand = [](G::Print_Color5& m, rt::Clip* c) {
            // The spec leaves the answer unset, and nullopt says the same here. It has to be
            // written out because the clip comes after it in the parameter list.
            m.Init("btn", 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFFFFFF}, std::nullopt, c);
          },
          .found = [](const G::Print_Color5& m, const Screen&) { return Items(m.Btns(), m.BtnColorArray()); },
          .state = [](const G::Print_Color5& m, const Screen&) {
            // With no answer given on either side, printing Ans() shows that both mechanics fall
            // back on the same one.
            return "colour " + std::to_string(m.CrtColorIndex()) + " answer " + Ints(m.Ans());
          },
          .right = [](Screen& s) { s.Click("btnC4"), s.Click("btn0"); },
          .wrong = [](Screen& s) { s.Click("btnC2"), s.Click("btn1"); },
          .checks = {{"Check", nullptr, [](G::Print_Color5& m) { return m.Check(); }},
                     {"Check", {-1, -1}, [](G::Print_Color5& m) { return m.Check(std::vector<int>{-1, -1}); }},
                     {"Check", {-2, 2}, [](G::Print_Color5& m) { return m.Check(std::vector<int>{-2, 2}); }}},
      }),
      Of<G::Print_Jump>({
          .spec = Jump({._btnCount = 3, ._colorCount = 2, ._ans = {2, 3, 1}, ._colorName = "pen"}),
          .byHand = [](G::Print_Jump& m, rt::Clip* c) { m.InitGame("btn", 3, 2, {2, 3, 1}, c, "pen"); },
          .found = [](const G::Print_Jump& m, const Screen&) { return Items(m.Btns(), m.BtnColors()); },
          .state = [](const G::Print_Jump& m, const Screen&) {
            // btn0 is clicked before a pen is taken and should show 2, so the play relies on the
            // first pen being current at the start. pen1 then brings btn1 to 3, and btn2 stays at
            // 1 until the mistake.
            return "colour " + std::to_string(m.CrtColor()) + " answer " + Ints(m.Ans());
          },
          .right = [](Screen& s) { s.Click("btn0"), s.Click("pen1"), s.Click("btn1"); },
          .wrong = [](Screen& s) { s.Click("btn2"); },
          .checks = {{"Check", nullptr, [](G::Print_Jump& m) { return m.Check(); }},
                     {"CheckV2", nullptr, [](G::Print_Jump& m) { return m.CheckV2(); }},
                     // A given answer becomes the stored one: the same as stored, so the plays still judge.
                     {"Check", {2, 3, 1}, [](G::Print_Jump& m) { return m.Check(std::vector<int>{2, 3, 1}); }}},
      }),
      Of<G::Print_JumpWithPen>({
          .spec = JumpPen({._btnCount = 3, ._colorCount = 2, ._ans = {2, 3, 1}}),
          .byHand = [](G::Print_JumpWithPen& m, rt::Clip* c) { m.InitGame("btn", 3, 2, {2, 3, 1}, c); },
          .found = [](const G::Print_JumpWithPen& m, const Screen&) { return Items(m.Btns(), m.BtnColors()); },
          .state = [](const G::Print_JumpWithPen& m, const Screen&) {
            return "pen " + std::to_string(m.CrtColor()) + " answer " + Ints(m.Ans());
          },
          .right = [](Screen& s) {
            // The answer is the same {2, 3, 1} as in the Print_Jump row, but here color0 is taken
            // before btn0 is clicked, and penBoard is clicked before the change to color1.
            s.Click("color0"), s.Click("btn0"), s.Click("penBoard"), s.Click("color1"), s.Click("btn1");
          },
          .wrong = [](Screen& s) { s.Click("btn2"); },
          .checks = {{"Check", nullptr, [](G::Print_JumpWithPen& m) { return m.Check(); }}},
      }),
      Of<G::Link_Single>({
          .spec = LinkSingle({.btnName = "dot", .answer = Pairs(4)}),
          .byHand = [](G::Link_Single& m, rt::Clip* c) { m.Init("dot", {1, 0, 3, 2}, c); },
          .found = [](const G::Link_Single& m, const Screen&) { return Items(m.Btns()); },
          .state = [](const G::Link_Single& m, const Screen& s) { return Linked(s, m); },
          .right = [](Screen& s) { s.Click("dot0"), s.Click("dot1"), s.Click("dot2"), s.Click("dot3"); },
          .wrong = [](Screen& s) { s.Click("dot1"), s.Click("dot2"); },
          .checks = {{"Check", nullptr, [](G::Link_Single& m) { return m.Check(); }}},
          .restart = [](G::Link_Single& m) { m.InitState(); },
      }),
      Of<G::Link_Single4>({
          .spec = LinkSingle4({.answer = {1, 0, -2, -1}}),
          .byHand = [](G::Link_Single4& m, rt::Clip* c) { m.Init("btn", {1, 0, -2, -1}, c, c->Child("color0")); },
          .found = [](const G::Link_Single4& m, const Screen&) { return Items(m.Btns()); },
          .state = [](const G::Link_Single4& m, const Screen& s) {
            // Adds the one thing Linked does not know about, the chosen colour. The right play
            // joins btn0 and btn1, picks the colour and clicks the same pair again. The mistake
            // clicks btn2 and btn3, whose answers -2 and -1 name no partner.
            return Linked(s, m) + (m.ColorSelected() ? " colour chosen" : "");
          },
          .right = [](Screen& s) { s.Click("btn0"), s.Click("btn1"), s.Click("color0"), s.Click("btn0"), s.Click("btn1"); },
          .wrong = [](Screen& s) { s.Click("btn2"), s.Click("btn3"); },
          .checks = {{"Check", nullptr, [](G::Link_Single4& m) { return m.Check(); }}},
          .restart = [](G::Link_Single4& m) { m.InitState(); },
      }),
      Of<G::Link_Multi>({
          .spec = LinkMulti({.answer = {{1, 2}, {0}, {0}, {}}}),
          .byHand = [](G::Link_Multi& m, rt::Clip* c) { m.Init("btn", {{1, 2}, {0}, {0}, {}}, c); },
          .found = [](const G::Link_Multi& m, const Screen&) { return Items(m.Btns()); },
          .state = [](const G::Link_Multi& m, const Screen&) {
            // A dot can have several partners here, so each dot's whole list is written. Joining
            // btn0 to btn1 and then to btn2 gives {{1, 2}, {0}, {0}, {}}, exactly the answer, and
            // the mistake joins btn1 to btn3, whose list should be empty.
            std::string out;
            for (size_t i = 0; i < m.Btns().size(); ++i) out += Ints(m.Links(static_cast<int>(i))) + " ";
            return out + "selected " + std::to_string(m.CrtBtn()) + " name " + m.BtnName();
          },
          .right = [](Screen& s) { s.Click("btn0"), s.Click("btn1"), s.Click("btn0"), s.Click("btn2"); },
          .wrong = [](Screen& s) { s.Click("btn1"), s.Click("btn3"); },
          .checks = {{"Check", nullptr, [](G::Link_Multi& m) { return m.Check(); }}},
          .restart = [](G::Link_Multi& m) { m.InitState(); },
      }),
      Of<G::DrawingBoard>({
          .spec = Board({.boardIndex = -1, .defaultColorIndex = 2}),
          .byHand = [](G::DrawingBoard& m, rt::Clip* c) { m.InitDrawWithTools(c, -1, 2); },
          .found = [](const G::DrawingBoard& m, const Screen&) {
            // These single items have different types, so they are first gathered in a vector of
            // the common base pointer, which Items can then walk like the two arrays of buttons.
            return Items(std::vector<const rt::Item*>{m.McBoard(), m.McColorBoard(), m.Region(), m.McPen(), m.Area(),
                                                      m.GetShape()},
                         m.BtnThickArray(), m.BtnColorArray());
          },
          .state = [](const G::DrawingBoard& m, const Screen&) {
            // Writes each selection next to the value in force, so that an adapter which marks the
            // right button but applies another size or colour is noticed.
            return "thick " + std::to_string(m.SelectedThick()) + " " + std::to_string(m.CrtSize()) + " colour " +
                   std::to_string(m.SelectedColor()) + " " + std::to_string(m.CrtColor()) + " default " +
                   std::to_string(m.DefaultColor()) + (m.Drawing() ? " drawing" : "");
          },
          .right = [](Screen& s) {
            const rt::Point b = Screen::Cell(0);  // the board, now inside the drawing area
            // The stroke comes before the clicks, so it is drawn with the colour and thickness the
            // board started with. The colour and thickness picked afterwards are there for the
            // next play.
            s.DragAt({b.x - 20, b.y - 20}, {b.x + 20, b.y + 20}), s.Click("mcColorBoard/btnC1"), s.Click("region/btnL3");
          },
          .wrong = [](Screen& s) {
            const rt::Point b = Screen::Cell(0);  // the board, now inside the drawing area
            // Draws the other diagonal with the colour and thickness chosen at the end of the
            // first play, so the choices are tested by their effect on a stroke. The last colour
            // click shows in the state text.
            s.DragAt({b.x + 20, b.y - 20}, {b.x - 20, b.y + 20}), s.Click("mcColorBoard/btnC3");
          },
          .extra = {"mcColorBoard/btnC0", "mcColorBoard/btnC1", "mcColorBoard/btnC2", "mcColorBoard/btnC3",
                    "region/btnL1", "region/btnL2", "region/btnL3", "region/btnL4"},
      }),
  };
}

// GoogleTest finds this overload through the namespace of Trial and prints the class name for a
// parameter, in place of a bare pointer.
void PrintTo(const std::shared_ptr<const Trial>& t, std::ostream* os) { *os << t->Class(); }

// Runs the whole course on both sides before each test, so the tests share no state and can run
// alone or in any order.
struct EachClass : ::testing::TestWithParam<std::shared_ptr<const Trial>> {
  std::vector<Entry> byAdapter, byHand;
  void SetUp() override {
    byAdapter = GetParam()->Run(true);
    byHand = GetParam()->Run(false);
    // ExpectSame reads both lists with one index, so equal sizes are its precondition. A fatal
    // failure in SetUp keeps the test body from running.
    ASSERT_EQ(byAdapter.size(), byHand.size());
  }
  // The entries of one kind side by side.
  void ExpectSame(Entry::Kind kind) const {
    // The kind is read from the side made by hand alone, which is enough because both lists follow
    // the same course. EXPECT rather than ASSERT lets one run report each step that differs.
    for (size_t i = 0; i < byHand.size(); ++i) {
      if (byHand[i].kind == kind) {
        EXPECT_EQ(byAdapter[i].text, byHand[i].text) << byHand[i].label;
      }
    }
  }
  // Returns the first entry whose label begins with the given text, as a reference into byHand. A
  // label that matches nothing throws, which fails the test instead of comparing against an empty
  // entry.
  const Entry& Hand(const std::string& label) const {
    for (const Entry& e : byHand)
      if (e.label.rfind(label, 0) == 0) return e;
    throw std::logic_error("no entry " + label);
  }
};

TEST(EachClassTable, HoldsEveryClassOfTheRegistry) {
  std::set<std::string> table;
  // insert reports false in second when the class is already in the set, so two rows for one class
  // are caught here. The comparison below works both ways: it catches a class without a row and a
  // row without a registered class.
  for (const auto& t : Trials()) EXPECT_TRUE(table.insert(t->Class()).second) << t->Class();
  const std::vector<std::string> classes = catalogue::AdapterClasses();
  EXPECT_EQ(table, std::set<std::string>(classes.begin(), classes.end()));
}

// Pieces, areas, limits, answers, home positions, labels, frames and handlers:
// the screen and the mechanic's state match after its start and after each play.
TEST_P(EachClass, CreatedByItsAdapterStartsAndPlaysAsInitialisedByHand) { ExpectSame(Entry::State); }

// Every check operation, stored and given answers, at the start, after the
// right work and after a mistake: the same verdict and the same log lines.
TEST_P(EachClass, ChecksThroughItsAdapterAsTheClassChecks) {
  const std::vector<std::string> ops = catalogue::AdapterOf(GetParam()->Spec()).CheckOps();
  // Compares the operations the adapter offers with those the row calls, so an operation added to
  // an adapter also needs a call in the table.
  ASSERT_EQ(GetParam()->Ops(), std::set<std::string>(ops.begin(), ops.end())) << "each check the class has, and no other";
  // Drag_Free_NoCopy, Drag_Free_Copy_Tanmi3 and DrawingBoard have rows without checks. They must
  // leave here, since Hand would find no check entry and throw.
  if (ops.empty()) return;
  // The first check judges the plays, so the comparison is not between two constant verdicts.
  ASSERT_TRUE(Hand("after the right work").verdict) << Hand("after the first play").text;
  // Together with the line above this proves that the plays change the verdict. Two sides that
  // answered false throughout would otherwise agree and pass.
  ASSERT_FALSE(Hand("after a mistake").verdict) << Hand("after the second play").text;
  ExpectSame(Entry::Check);
}

TEST_P(EachClass, RestartThroughItsAdapterIsTheClassesOwnRestart) {
  // If the second play left the screen as a restart leaves it, a restart that does nothing would
  // pass the comparison below, so the row must leave something to undo.
  ASSERT_NE(Hand("after restart").text, Hand("after the second play").text) << "the plays leave nothing to restart";
  ExpectSame(Entry::Restart);
}

// A screen made of exactly the items the adapter names gives the mechanic
// every item it looks up.
TEST_P(EachClass, FindsEveryItemItLooksUpAmongTheItemsItsAdapterNames) {
  const std::string found = GetParam()->FoundOnLookedUpItems();
  // A null kept by Items reaches the text as a word, and the test searches for that word. Item
  // names in the table must therefore contain neither "null" nor "elsewhere".
  EXPECT_EQ(found.find("null"), std::string::npos) << found;
  EXPECT_EQ(found.find("elsewhere"), std::string::npos) << found;
}

// Each trial serves the four parameterised tests above, which is possible because running it
// leaves the trial itself unchanged.
INSTANTIATE_TEST_SUITE_P(Registry, EachClass, ::testing::ValuesIn(Trials()),
                         [](const ::testing::TestParamInfo<std::shared_ptr<const Trial>>& info) {
                           // GoogleTest needs names that are unique and made of letters, digits
                           // and underscores. The class names meet this as long as each class has
                           // a single row.
                           return info.param->Class();
                         });

}  // namespace
