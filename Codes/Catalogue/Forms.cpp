/*
 * Builds the shared screen forms and keeps the click tables that drive screens with their own
 * buttons. A form is tied together by its name: Tables() holds its clicks, start state and restart
 * effects, OwnForms() holds the item names of the exploration forms, and OwnTableOf hands the
 * table to whoever runs or exports the screen. ExploreOwn joins both, pairing the items with a
 * lesson's pictures and deriving the sound numbers from the table. The scene, building and game
 * functions pass fixed mechanics and item names to Screen. Item names must agree between a table
 * and the function or list that describes them, since they are matched as plain strings.
 */
#include "Forms.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace catalogue::build {

namespace {

using Op = OwnEffect::Op;
using Effects = std::vector<OwnEffect>;

// Starts from frame 2 unless told otherwise, which leaves frame 1 as the resting picture that many
// restart lists go back to.
OwnEffect Play(const std::string& item, int from = 2) { return {Op::Play, item, from, ""}; }
OwnEffect PlayLabel(const std::string& item, const std::string& label) { return {Op::PlayLabel, item, 0, label}; }
OwnEffect To(const std::string& item, int frame) { return {Op::ToFrame, item, frame, ""}; }
OwnEffect Toggle(const std::string& item) { return {Op::Toggle, item, 0, ""}; }
OwnEffect NextPage(const std::string& item) { return {Op::NextFrame, item, 0, ""}; }
OwnEffect Show(const std::string& item) { return {Op::Show, item, 0, ""}; }
OwnEffect Hide(const std::string& item) { return {Op::Hide, item, 0, ""}; }
OwnEffect SwitchVisible(const std::string& item) { return {Op::SwitchVisible, item, 0, ""}; }
// The label field carries the name of the item to copy from here, not a frame label.
OwnEffect SameVisibility(const std::string& item, const std::string& as) { return {Op::SameVisibility, item, 0, as}; }
// The sound number travels in the frame field, and SoundsOf reads it back from there.
OwnEffect Sd(int n) { return {Op::Sound, "", n, ""}; }
OwnEffect Silence() { return {Op::Silence, "", 0, ""}; }

std::string N(const std::string& prefix, int i) { return prefix + std::to_string(i); }

// One effect per index from..to.
template <class F>
Effects Each(int from, int to, F f) {
  // Both bounds are included, so Each(0, 2, f) yields three effects, and a range with to below
  // from yields none.
  Effects out;
  for (int i = from; i <= to; ++i) out.push_back(f(i));
  return out;
}

// One trigger per index from..to.
template <class F>
std::vector<OwnTrigger> Triggers(int from, int to, F f) {
  std::vector<OwnTrigger> out;
  for (int i = from; i <= to; ++i) out.push_back(f(i));
  return out;
}

// The own-buttons forms (and the scene forms with own items) as tables of
// clicks and effects. One screen class reads them, so a form is a table
// entry here plus the lessons that use it.
const std::map<std::string, OwnTable>& Tables() {
  // Each entry lists the clicks, then the start effects, then the restart effects. Effects within
  // a click run in order, and that can matter: in "two toggles" btn1 is switched first and btn0
  // then copies it, so from the hidden start btnT0 shows both, and after btnT1 has hidden btn0
  // alone, btnT0 hides both. In "steps in order" the last two fields of a trigger are its
  // condition: btnT1 works once mc shows frame 2 or later, btnT2 from frame 3.
  static const std::map<std::string, OwnTable> tables = {
      // ---- scene screens
      {"two toggles",
       {{{"btnT0", {SwitchVisible("btn1"), SameVisibility("btn0", "btn1")}}, {"btnT1", {SwitchVisible("btn0")}}},
        {Hide("btn0"), Hide("btn1")},
        {Hide("btn0"), Hide("btn1")}}},
      {"picture pager", {{{"mc", {NextPage("mc")}}}, {}, {}}},
      {"four labelled animations",
       {Triggers(0, 3,
                 [](int i) {
                   // Just the fourth button, i = 3, speaks. The others stop the shared channel, so
                   // its explanation does not run on over another animation.
                   return OwnTrigger{N("btnT", i), {PlayLabel("mc", N("lb_", i)), i == 3 ? Sd(1) : Silence()}};
                 }),
        {},
        {}}},
      // ---- exploration screens
      {"two play buttons", {{{"btnT0", {Play("mc0")}}, {"btnT1", {Play("mc1")}}}, {}, {To("mc0", 1), To("mc1", 1)}}},
      {"two play buttons with sound",
       {{{"btn0", {Play("mc0"), Sd(1)}}, {"btn1", {Play("mc1"), Sd(2)}}}, {}, {Silence()}}},
      {"one play button", {{{"btn", {Play("mc")}}}, {}, {To("mc", 1)}}},
      {"three toggles",
       {Triggers(0, 2, [](int i) { return OwnTrigger{N("btn", i), {Toggle(N("mc", i))}}; }),
        Each(0, 2, [](int i) { return To(N("mc", i), 1); }), Each(0, 2, [](int i) { return To(N("mc", i), 1); })}},
      {"three self-toggles",
       {Triggers(0, 2, [](int i) { return OwnTrigger{N("btnT", i), {Toggle(N("btn", i))}}; }),
        {},
        Each(0, 2, [](int i) { return To(N("btn", i), 1); })}},
      {"frame selector with sound",
       {Triggers(0, 3, [](int i) { return OwnTrigger{N("btn", i), {To("mc", i + 2), Sd(i + 1)}}; }), {}, {To("mc", 1)}}},
      {"frame selector",
       {Triggers(0, 4, [](int i) { return OwnTrigger{N("btn", i), {To("mc", i + 2)}}; }), {To("mc", 1)}, {To("mc", 1)}}},
      {"two-frame selector", {{{"btnT0", {To("mc", 1)}}, {"btnT1", {To("mc", 2)}}}, {}, {}}},
      {"steps in order",
       {{{"btnT0", {To("mc", 2), Sd(1)}},
         {"btnT1", {To("mc", 3), Sd(2)}, "mc", 2},
         {"btnT2", {Play("mc", 4), Sd(3)}, "mc", 3}},
        {},
        {To("mc", 1)}}},
      {"reveal", {{{"btn0", {Show("mc")}}}, {Hide("mc")}, {Hide("mc")}}},
      {"progressive reveal",
       {Triggers(0, 4,
                 [](int i) {
                   // Button i sets the visibility of all five clips, not only its own, so the
                   // result is the same whatever was clicked before. For i = 2 it plays sound 3,
                   // shows mc0 to mc2 and hides mc3 and mc4.
                   Effects e{Sd(i + 1)};
                   for (int k = 0; k <= 4; ++k) e.push_back(k <= i ? Show(N("mc", k)) : Hide(N("mc", k)));
                   return OwnTrigger{N("btn", i), e};
                 }),
        Each(0, 4, [](int i) { return Hide(N("mc", i)); }),
        Concat<OwnEffect>({Each(0, 4, [](int i) { return Hide(N("mc", i)); }), {Silence()}})}},
      {"two states",
       {{{"btn0", {Show("words1"), Show("btn_bei"), Hide("words2"), Hide("btn_qiao"), Sd(1)}},
         {"btn1", {Show("words2"), Show("btn_qiao"), Hide("words1"), Hide("btn_bei"), Sd(2)}}},
        {Hide("btn_qiao"), Hide("words1"), Hide("words2")},
        {Hide("words1"), Hide("words2"), Hide("btn_qiao"), Show("btn_bei")}}},
      {"show and play",
       {{{"btn0", {Hide("mc0"), To("mc", 1), Show("mc"), Sd(1)}},
         {"btn1", {Hide("mc0"), Play("mc"), Sd(2)}},
         {"btn2", {Show("mc0"), Sd(3)}}},
        {Hide("mc0"), Hide("mc")},
        {Hide("mc"), Hide("mc0"), Silence()}}},
      {"equation and animation",
       {{{"btnT0", {Hide("equation"), Sd(1), Play("mc")}}, {"btnT1", {Show("equation"), Sd(2)}}},
        {Hide("equation")},
        {Hide("equation"), Silence(), To("mc", 1)}}},
      {"three animations and a picture",
       {{{"btn0", {To("mc3", 1), Show("mc3"), Sd(1)}},
         {"btn1", {Play("mc0"), Play("mc1"), Play("mc2"), Sd(2)}},
         {"btn2", {To("mc3", 2), Sd(3)}}},
        {To("mc3", 1), Hide("mc3")},
        {Hide("mc3")}}},
      {"two animations and an equation switch",
       {{{"btnT0", {Sd(1), Hide("equation"), Play("mc0"), Play("mc1")}}, {"btnT1", {SwitchVisible("equation")}}},
        {Hide("equation")},
        {Hide("equation"), To("mc0", 1), To("mc1", 2), Silence()}}},
      {"two linked animations",
       {{{"btnT0", {Sd(1), Play("mc0"), To("mc", 1)}}, {"btnT1", {Sd(2), Play("mc")}}},
        {},
        {Silence(), To("mc", 1), To("mc0", 1)}}},
      {"labelled segments",
       {Concat<OwnTrigger>({{{"btn0", {Play("mc")}}},
                            Triggers(1, 3, [](int i) { return OwnTrigger{N("btn", i), {PlayLabel("mc", N("l_", i))}}; })}),
        {To("mc", 1)},
        {To("mc", 1)}}},
      {"exchanging animations",
       {{{"btn0", {Sd(1), Hide("mc2"), Hide("mc1"), Show("mc0"), Play("mc0")}},
         {"btn1", {Sd(2), Show("mc1")}},
         {"btn2", {Sd(3), Hide("mc0"), Show("mc2"), Play("mc2")}}},
        {Hide("mc1"), Hide("mc2")},
        {Silence(), To("mc0", 1), Show("mc0"), Hide("mc1"), Hide("mc2")}}},
  };
  return tables;
}

// The spoken explanations a table plays: the highest sound number.
int SoundsOf(const OwnTable& t) {
  // Takes the highest number, not a count of effects, so a sound used by two buttons is not
  // counted twice. A table without sounds gives 0.
  int n = 0;
  for (const OwnTrigger& c : t.clicks)
    for (const OwnEffect& e : c.effects)
      if (e.op == Op::Sound) n = std::max(n, e.frame);
  return n;
}

// The item order is a contract with the lessons, because Named pairs these names with the lesson's
// pictures by position.
struct OwnForm {
  std::vector<std::string> items;
  bool intro;
};

std::vector<std::string> Seq(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The own-buttons forms of the exploration screens: their items in the
// order the lessons describe them, and whether the Intro button is wired.
const std::map<std::string, OwnForm>& OwnForms() {
  // Every key here needs an entry of the same name in Tables(), or ExploreSounds throws for it.
  // Reordering the items of a form would silently attach the lessons' pictures to the wrong names,
  // as the check in Named compares lengths alone.
  static const std::map<std::string, OwnForm> forms = {
      {"two play buttons", {Join({Seq("btnT", 2), Seq("mc", 2)}), true}},
      {"two play buttons with sound", {Join({Seq("btn", 2), Seq("mc", 2)}), true}},
      {"one play button", {{"btn", "mc"}, true}},
      {"three toggles", {Join({Seq("btn", 3), Seq("mc", 3)}), true}},
      {"three self-toggles", {Join({Seq("btnT", 3), Seq("btn", 3)}), true}},
      {"frame selector with sound", {Join({Seq("btn", 4), {"mc"}}), true}},
      {"frame selector", {Join({Seq("btn", 5), {"mc"}}), false}},
      {"two-frame selector", {Join({Seq("btnT", 2), {"mc"}}), true}},
      {"steps in order", {Join({Seq("btnT", 3), {"mc"}}), true}},
      {"reveal", {{"btn0", "mc"}, true}},
      {"progressive reveal", {Join({Seq("btn", 5), Seq("mc", 5)}), true}},
      {"two states", {{"btn0", "btn1", "words1", "words2", "btn_qiao", "btn_bei"}, true}},
      {"show and play", {Join({Seq("btn", 3), {"mc0", "mc"}}), true}},
      {"equation and animation", {Join({Seq("btnT", 2), {"equation", "mc"}}), true}},
      {"three animations and a picture", {Join({Seq("btn", 3), Seq("mc", 4)}), true}},
      {"two animations and an equation switch", {Join({Seq("btnT", 2), {"equation", "mc0", "mc1"}}), true}},
      {"two linked animations", {Join({Seq("btnT", 2), {"mc0", "mc"}}), true}},
      {"labelled segments", {Join({Seq("btn", 4), {"mc"}}), true}},
      {"exchanging animations", {Join({Seq("btn", 3), Seq("mc", 3)}), true}},
  };
  return forms;
}

// Pairs names and pictures by position and throws on a length mismatch: "reveal" has the items
// btn0 and mc, so it takes exactly two pictures, the button's first.
std::vector<ItemSpec> Named(const std::vector<std::string>& names, const Pics& pictures) {
  if (names.size() != pictures.size()) throw std::logic_error("one picture per item");
  std::vector<ItemSpec> out;
  for (size_t i = 0; i < names.size(); ++i) out.push_back(Item(names[i], pictures[i]));
  return out;
}

}  // namespace

ScreenSpec PlainScene(const ScreenText& text) { return NoRestart(Screen("plain scene", {}, Unwired(), text)); }

// The three buttons are on the screen but do nothing when clicked, which is why they are listed as
// inert as well as marking the screen as having no restart.
ScreenSpec InertScene(const ScreenText& text) {
  return Inert(NoRestart(Screen("plain scene with inert buttons", {}, Unwired(), text)),
               {"btnCheck", "btnNext", "btnRestart"});
}

// The piece count and the rotate step are fixed for this form, and the pieces are described as
// btn0, btn1 and so on in the order given. The rotate button is added as an item of the screen's
// own.
ScreenSpec FreeArrangementScene(const ScreenText& text, const Pics& pieces) {
  return Screen("free arrangement", {FreeNoCopy({.btnCount = 21, .rotateTri = 15})}, Unwired(), text,
                Pictures("btn", pieces), {Item("btnRotate", Words("rotate button"))});
}

// The prefixes must give the names that the "two toggles" table uses: btnT0 and btnT1 are clicked,
// btn0 and btn1 are shown and hidden.
ScreenSpec TogglesScene(const ScreenText& text, const Pics& toggles, const Pics& revealed) {
  std::vector<ItemSpec> own = Pictures("btnT", toggles);
  for (const ItemSpec& i : Pictures("btn", revealed)) own.push_back(i);
  return Screen("two toggles", {}, Unwired(), text, {}, own);
}

ScreenSpec PagerScene(const ScreenText& text, const Picture& pages) {
  return NoRestart(Screen("picture pager", {}, Unwired(), text, {}, {Item("mc", pages)}));
}

// Scene forms have no entry in OwnForms(), so the sound number is written out here and must match
// the single Sd(1) in the form's table.
ScreenSpec FourAnimationsScene(const ScreenText& text, const Pics& buttons) {
  std::vector<ItemSpec> own = Pictures("btnT", buttons);
  own.push_back(Item("mc", Words("animation with the frame labels lb_0 to lb_3")));
  ScreenSpec s = NoRestart(Screen("four labelled animations", {}, Unwired(), text, {}, own));
  return NumberedSounds(s, {1});
}

// The names are collected once from the map, so they come in alphabetical order, not in the order
// they are written above.
const std::vector<std::string>& ExploreForms() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, form] : OwnForms()) out.push_back(name);
    return out;
  }();
  return names;
}

std::vector<std::string> ExploreItems(const std::string& form) { return OwnForms().at(form).items; }
int ExploreSounds(const std::string& form) {
  // This lookup is made for its exception: a scene form such as "picture pager" has a table but is
  // no exploration form, so it throws std::out_of_range here instead of returning a count.
  OwnForms().at(form);
  return SoundsOf(Tables().at(form));
}

// Throws for an unknown form name and, through Named, for a wrong number of pictures, so a mistake
// in a lesson shows up while the lesson is being built.
ScreenSpec ExploreOwn(const std::string& form, const ScreenText& text, const Pics& pictures) {
  const OwnForm& f = OwnForms().at(form);
  // The sounds run from 1 to the highest the table plays; "show and play" gets 1, 2 and 3. Adding
  // a sound to a table thus obliges each lesson using the form to supply its text.
  ScreenSpec s = NumberedSounds(Screen(form, {}, Unwired(), text, {}, Named(f.items, pictures)),
                                Range(1, ExploreSounds(form)));
  // Of the present forms, "frame selector" is the one with no wired Intro button.
  return f.intro ? s : NoIntro(s);
}

// The form has no click table, so OwnTableOf returns null for it. The clip is listed as an item
// for its description alone.
ScreenSpec ExplorePicture(const ScreenText& text, bool animated) {
  std::vector<ItemSpec> own;
  if (animated) own.push_back(Item("mc", Words("animated clip that plays by itself")));
  return Screen("picture only", {}, Unwired(), text, {}, own);
}

// The pieces are described under the path panelHost/btn0, panelHost/btn1 and so on, unlike the
// plain btn names of the free boards.
ScreenSpec BuildingScreen(const ScreenText& text, MechanicSpec tray, const Pics& pieces) {
  std::vector<ItemSpec> pics = Pictures("panelHost/btn", pieces);
  return Screen("building with copies", {std::move(tray)}, Unwired(), text, pics);
}

// A figure is optional. When given, it is checked against the board before the screen is built, so
// a figure the child could not lay with these pieces throws std::logic_error.
ScreenSpec FreeBoard(const ScreenText& text, const Pics& pieces, const std::vector<FigurePart>& figure) {
  const G::Drag_Free_NoCopy::Args board{.btnCount = 3, .rotateTri = 45};
  if (!figure.empty()) {
    // Every piece covers one part, turned as the child can turn it.
    std::vector<int> parts(pieces.size(), 0);
    for (const FigurePart& part : figure) {
      // This test must come before the count below, which uses the piece number as an index.
      if (part.piece < 0 || part.piece >= static_cast<int>(pieces.size()))
        throw std::logic_error("a figure part names no piece of its board");
      parts[static_cast<size_t>(part.piece)] += 1;
      // The remainder is zero for whole rotate steps: with a step of 45, a turn of 90 or -45
      // passes, and 30 leaves 30 and throws.
      if (std::fmod(part.turn, board.rotateTri) != 0)
        throw std::logic_error("a figure part is turned by no number of rotate steps");
    }
    // One test catches both a repeated and a missing piece. With three pieces, parts naming 0, 0
    // and 1 give the counts 2, 1, 0 and are refused.
    if (std::any_of(parts.begin(), parts.end(), [](int n) { return n != 1; }))
      throw std::logic_error("a figure takes each piece of its board once");
  }
  ScreenSpec s = Screen("free board", {FreeNoCopy(board)}, Unwired(), text, Pictures("btn", pieces),
                        {Item("btnRotate", Words("rotate button"))});
  s.figure = figure;
  return s;
}

ScreenSpec DrawingGame(const ScreenText& text, int boardIndex) {
  return Screen("drawing", {Board({.boardIndex = boardIndex})}, Unwired(), text);
}

}  // namespace catalogue::build

namespace catalogue {

// Covers scene and exploration forms alike. A form without a table, such as "plain scene", gives
// null, so callers must test the result. The pointer refers into a static map that is not changed
// after it is built, so it can be kept.
const OwnTable* OwnTableOf(const std::string& form) {
  const auto& t = build::Tables();
  auto it = t.find(form);
  return it == t.end() ? nullptr : &it->second;
}

}  // namespace catalogue
