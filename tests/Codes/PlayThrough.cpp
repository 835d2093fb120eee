/*
 * Turns the data of a catalogue screen into plans of pointer gestures and plays them on the stage.
 * Attempts chooses the answers to try from the kind of check, and Solve hands each answer to the
 * solver that the table holds for the mechanic's class; screens with a rule of their own get their
 * answers from OwnRule first. Planning works on the data alone, while a Session finds the named
 * items on the live screen, sends the pointer events and ticks the frames between them.
 * Session::Check then takes its verdict from the log lines written since its own mark. Failures
 * come back as an empty result, false or no feedback, with the reason in `why`.
 */
#include "PlayThrough.h"

#include <algorithm>
#include <map>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/LessonScreen.h"
#include "Velunto/Games/Click_SwitchColorV2.h"
#include "Velunto/Games/Click_SwitchV2.h"
#include "Velunto/Games/Drag_Fill.h"
#include "Velunto/Games/Drag_FillNum.h"
#include "Velunto/Games/Drag_FillNumCopy.h"
#include "Velunto/Games/Drag_Free_NoCopy.h"
#include "Velunto/Games/Drag_Free_NoCopy_CountArea.h"
#include "Velunto/Games/Link_Multi.h"
#include "Velunto/Games/Link_Single4.h"
#include "Velunto/Games/Print_Color2.h"
#include "Velunto/Games/Print_Jump.h"
#include "Velunto/Games/Print_JumpWithPen.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

namespace play {

std::string Entry::Where() const { return catalogue::LessonFolder(lesson) + "/" + screen->movie; }

// The entries point into the screens that Lessons() hands out, so those must outlive the result.
// The movie test is on the prefix: "game2" counts, "minigame" does not.
std::vector<Entry> GamesAndBaobao() {
  std::vector<Entry> out;
  for (const auto& l : catalogue::Lessons())
    for (const auto& s : l.screens)
      if (s.movie == "baobao" || s.movie.rfind("game", 0) == 0) out.push_back({l.lesson, &s});
  return out;
}

namespace {

namespace games = Velunto::Games;
using catalogue::CheckCall;
using catalogue::MechanicSpec;
using catalogue::ScreenSpec;
using catalogue::Value;
using Kind = catalogue::CheckRule::Kind;

std::string N(const std::string& prefix, size_t i) { return prefix + std::to_string(i); }
Gesture Click(std::string item) { return {false, std::move(item), ""}; }
Gesture Drag(std::string from, std::string to) { return {true, std::move(from), std::move(to)}; }
// Strings are taken as they are because dump() would wrap them in quotes and they would no longer
// equal a label. The number 7 becomes "7".
std::string TextOf(const Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// ---- one solver per mechanic class

// Piece `pieceOf[a]` onto area a, where it is not negative.
Plan Slots(const std::string& btn, const std::string& area, const std::vector<int>& pieceOf) {
  Plan p;
  // The index is the area and the value the piece: {2, -1, 0} drags piece 2 onto area 0 and piece
  // 0 onto area 2, and leaves area 1 alone.
  for (size_t a = 0; a < pieceOf.size(); ++a)
    if (pieceOf[a] >= 0) p.steps.push_back({Drag(N(btn, static_cast<size_t>(pieceOf[a])), N(area, a))});
  return p;
}

// Distinct pieces, one from each area's set (-1 for an empty set), by trying
// the sets' pieces in order.
std::vector<int> FromSets(const std::vector<std::vector<int>>& sets) {
  // A backtracking search, since taking the first free piece can block a later area. With {{0, 1},
  // {0}} area 0 first takes piece 0, area 1 then has nothing left, so area 0 moves on to piece 1
  // and the result is {1, 0}.
  std::vector<int> pick(sets.size(), -1);
  std::function<bool(size_t)> place = [&](size_t a) {
    if (a == sets.size()) return true;
    if (sets[a].empty()) return place(a + 1);
    for (int piece : sets[a]) {
      // Only the areas before `a` are searched; pick[a] itself may still hold the piece that was
      // tried just before and failed.
      if (std::find(pick.begin(), pick.begin() + static_cast<long>(a), piece) != pick.begin() + static_cast<long>(a))
        continue;
      pick[a] = piece;
      if (place(a + 1)) return true;
    }
    // Puts the area back to -1 before going back a level, so a search that fails altogether leaves
    // -1 everywhere and Slots makes no step from it.
    pick[a] = -1;
    return false;
  };
  place(0);
  return pick;
}

// Sets per area as a child reads them: what is not a list of pieces is an
// empty set.
std::vector<std::vector<int>> Sets(const Value& answer) {
  std::vector<std::vector<int>> out;
  for (const Value& set : answer) out.push_back(set.is_array() ? set.get<std::vector<int>>() : std::vector<int>{});
  return out;
}

// Under "Check2" the answer is one set of allowed pieces per area and a distinct choice has to be
// found; under other checks it is already one piece per area.
Plan Fill(const MechanicSpec& m, const std::string& op, const Value& answer) {
  const auto& a = m.ArgsAs<games::Drag_Fill::Args>();
  if (op == "Check2") return Slots(a.btnName, a.areaName, FromSets(Sets(answer)));
  return Slots(a.btnName, a.areaName, answer.is_null() ? a._ans : answer.get<std::vector<int>>());
}

// The answer names labels, not pieces, so each wanted text is matched to a piece that carries it.
// A text that no unused piece carries gives no step.
Plan FillNum(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Drag_FillNum::Args>();
  std::vector<std::string> want;
  if (answer.is_null())
    for (const auto& l : a._ans) want.push_back(l.text);
  else
    for (const Value& v : answer) want.push_back(TextOf(v));
  // Marks pieces already laid, so that equal labels go to different areas: with labels 3, 5, 3 and
  // the wanted list 3, 3 the plan drags piece 0 and then piece 2.
  std::vector<bool> used(a.btnNums.size(), false);
  Plan p;
  for (size_t area = 0; area < want.size(); ++area) {
    if (want[area].empty()) continue;
    for (size_t j = 0; j < a.btnNums.size(); ++j)
      if (!used[j] && a.btnNums[j].text == want[area]) {
        used[j] = true;
        p.steps.push_back({Drag(N(a.btnName, j), N(a.areaName, area))});
        break;
      }
  }
  return p;
}

// Unlike FillNum this keeps no record of used tiles, so one tile can serve several areas: tiles 1,
// 2, 5 and the wanted list 5, 5 give two drags of tile 2, to areas 0 and 1.
Plan NumCopy(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Drag_FillNumCopy::Args>();
  const std::vector<int> want = answer.is_null() ? a._ans : answer.get<std::vector<int>>();
  Plan p;
  for (size_t area = 0; area < want.size(); ++area) {
    auto tile = std::find(a.btnNums.begin(), a.btnNums.end(), want[area]);
    // A negative entry leaves its area empty, and a number that no tile shows is passed over
    // without a message.
    if (want[area] < 0 || tile == a.btnNums.end()) continue;
    p.steps.push_back({Drag(N(a.btnName, static_cast<size_t>(tile - a.btnNums.begin())), N(a._areaName, area))});
  }
  return p;
}

// Follows the stored counts and ignores the answer it is given. The pieces are handed out in
// running order: counts {2, 0, 1} put pieces 0 and 1 on area 0 and piece 2 on area 2.
Plan CountArea(const MechanicSpec& m, const std::string&, const Value&) {
  const auto& a = m.ArgsAs<games::Drag_Free_NoCopy_CountArea::Args>();
  Plan p;
  size_t piece = 0;
  for (size_t area = 0; area < a._ans.size(); ++area)
    for (int k = 0; k < a._ans[area]; ++k) p.steps.push_back({Drag(N(a.btnName, piece++), N(a._areaName, area))});
  return p;
}

// The two checks read their lists in opposite directions: "Check2" gives a set of pieces for each
// area, the other one gives the area for each piece.
Plan PinBan(const MechanicSpec& m, const std::string& op, const Value& answer) {
  const std::string btn = catalogue::ArgsJson(m).value("btnName", "btn");
  Plan p;
  if (op == "Check2") {
    const std::vector<int> pick = FromSets(Sets(answer));
    return Slots(btn, "area", pick);
  }
  // Here the answer must be a list, as there is no fallback to a stored one. {1, -1, 0} drags
  // piece 0 to area 1 and piece 2 to area 0.
  const std::vector<int> areaOf = answer.get<std::vector<int>>();
  for (size_t i = 0; i < areaOf.size(); ++i)
    if (areaOf[i] >= 0) p.steps.push_back({Drag(N(btn, i), N("area", static_cast<size_t>(areaOf[i])))});
  return p;
}

// Serves each argument type that has `_ans`, `_btnDefaultFrame` and `btnName`. An item already at
// its default frame needs no click; one wanted at another frame gets a single click, whatever that
// frame is.
template <class A>
Plan Switches(const A& a, const Value& answer) {
  const std::vector<int> want = answer.is_null() ? a._ans : answer.get<std::vector<int>>();
  Plan p;
  for (size_t i = 0; i < want.size(); ++i)
    if (want[i] != a._btnDefaultFrame) p.steps.push_back({Click(N(a.btnName, i))});
  return p;
}

Plan Switch(const MechanicSpec& m, const std::string&, const Value& answer) {
  return Switches(m.ArgsAs<games::Click_Switch::Args>(), answer);
}

Plan SwitchV2(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Click_SwitchV2::Args>();
  Plan p = Switches(a, answer);
  // The colour goes into the prelude and not into a step, so that Plan::Without can never leave it
  // out in place of an answer entry.
  p.prelude.push_back(Click(a.color));
  return p;
}

// An entry holds a colour's value, while the clip to click is named by the position of that value
// in colorIndexs. With colorIndexs {3, 5} the list {5, 0} clicks color1 and then item 0; the 0
// leaves item 1 untouched.
Plan SwitchColor(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Click_SwitchColorV2::Args>();
  const std::vector<int> want = answer.is_null() ? a._ans : answer.get<std::vector<int>>();
  Plan p;
  for (size_t i = 0; i < want.size(); ++i) {
    auto colour = std::find(a.colorIndexs.begin(), a.colorIndexs.end(), want[i]);
    if (want[i] == 0 || colour == a.colorIndexs.end()) continue;
    p.steps.push_back({Click(N("color", static_cast<size_t>(colour - a.colorIndexs.begin()))), Click(N(a.btnName, i))});
  }
  return p;
}

// Entry k: colour k; -1: some colour (the first); -2: blank.
Plan Colour(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Print_Color2::Args>();
  // The stored answer is optional for this class; when it is absent the list is empty and the plan
  // has no steps.
  const std::vector<int> want = answer.is_null() ? a._ans.value_or(std::vector<int>{}) : answer.get<std::vector<int>>();
  Plan p;
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] == -2) continue;
    p.steps.push_back({Click(N("btnC", static_cast<size_t>(std::max(want[i], 0)))), Click(N(a._btnName, i))});
  }
  return p;
}

// Frame 1: unstamped; frame k + 2: colour k.
Plan Stamp(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Print_Jump::Args>();
  const std::vector<int> want = answer.is_null() ? a._ans : answer.get<std::vector<int>>();
  Plan p;
  for (size_t i = 0; i < want.size(); ++i)
    if (want[i] >= 2)
      p.steps.push_back({Click(N(a._colorName, static_cast<size_t>(want[i] - 2))), Click(N(a.btnName, i))});
  return p;
}

// A pen taken up, an item stamped, the pen put back on its tray.
Plan Pens(const MechanicSpec& m, const std::string&, const Value& answer) {
  const auto& a = m.ArgsAs<games::Print_JumpWithPen::Args>();
  const std::vector<int> want = answer.is_null() ? a._ans : answer.get<std::vector<int>>();
  // Taking the pen, stamping and putting it back form one step, so leaving a step out drops all
  // three and no pen stays in hand for the next one.
  Plan p;
  for (size_t i = 0; i < want.size(); ++i)
    if (want[i] >= 2)
      p.steps.push_back({Click(N("color", static_cast<size_t>(want[i] - 2))), Click(N(a.btnName, i)), Click("penBoard")});
  return p;
}

// partner[i] is the item linked with item i. A pair is listed from both ends but clicked once,
// from the lower index: {2, -1, 0} gives only item 0 and then item 2, as entry 2 points back to a
// lower one.
Plan Pairs(const std::string& btn, const std::vector<int>& partner) {
  Plan p;
  for (size_t i = 0; i < partner.size(); ++i)
    if (partner[i] > static_cast<int>(i)) p.steps.push_back({Click(N(btn, i)), Click(N(btn, static_cast<size_t>(partner[i])))});
  return p;
}

// Plays the stored links whatever answer is passed in.
Plan Link(const MechanicSpec& m, const std::string&, const Value&) {
  const auto& a = m.ArgsAs<games::Link_Single::Args>();
  return Pairs(a.btnName, a.answer);
}

Plan Link4(const MechanicSpec& m, const std::string&, const Value&) {
  const auto& a = m.ArgsAs<games::Link_Single4::Args>();
  Plan p = Pairs(a.btnName, a.answer);
  p.prelude.push_back(Click(a.color));
  return p;
}

// Every pair that both ends accept (an end without a list accepts any).
Plan LinkMulti(const MechanicSpec& m, const std::string&, const Value&) {
  const auto& a = m.ArgsAs<games::Link_Multi::Args>();
  auto accepts = [&](size_t i, size_t j) {
    const auto& l = a.answer[i];
    return l.empty() || std::find(l.begin(), l.end(), static_cast<int>(j)) != l.end();
  };
  // With the lists {1, 2}, {0} and an empty one, item 0 is linked to item 1, which names it back,
  // and to item 2, which accepts any. Were item 1's list {2}, the first link would be dropped.
  // Asking for j above i keeps a pair from being clicked twice.
  Plan p;
  for (size_t i = 0; i < a.answer.size(); ++i)
    for (int j : a.answer[i])
      if (j > static_cast<int>(i) && static_cast<size_t>(j) < a.answer.size() && accepts(static_cast<size_t>(j), i))
        p.steps.push_back({Click(N(a.btnName, i)), Click(N(a.btnName, static_cast<size_t>(j)))});
  return p;
}

using Solver = Plan (*)(const MechanicSpec&, const std::string&, const Value&);

// Maps a class name to its solver; a class that is not listed cannot be planned. Where classes
// share a solver, the arguments of each must be readable as the type that solver passes to ArgsAs,
// which matters when a row is added.
const std::map<std::string, Solver>& Solvers() {
  static const std::map<std::string, Solver> table = {
      {"Drag_Fill", Fill},
      {"Drag_Fill2", Fill},
      {"Drag_FillNum", FillNum},
      {"Drag_FillNumCopy", NumCopy},
      {"Drag_Free_NoCopy_CountArea", CountArea},
      {"Drag_Free_NoCopy_PinBanV5", PinBan},
      {"Click_Switch", Switch},
      {"Click_SwitchV2", SwitchV2},
      {"Click_SwitchColorV2", SwitchColor},
      {"Print_Color2", Colour},
      {"Print_Color5", Colour},
      {"Print_Jump", Stamp},
      {"Print_JumpWithPen", Pens},
      {"Link_Single", Link},
      {"Link_Single4", Link4},
      {"Link_Multi", LinkMulti},
  };
  return table;
}

// ---- screens

// The plans of the calls, in the screens' order of mechanics (copies and
// numbers go down before what is dropped onto the same places).
std::optional<Plan> SolveCalls(const ScreenSpec& s, std::vector<CheckCall> calls, std::string& why) {
  // The sort is stable so that several checks on one mechanic keep the order in which the screen
  // gives them.
  std::stable_sort(calls.begin(), calls.end(), [](const CheckCall& a, const CheckCall& b) { return a.mechanic < b.mechanic; });
  Plan all;
  for (const CheckCall& c : calls) {
    // The index comes from screen data and is used for a lookup right below, so it is tested
    // first. One bad call gives up the whole plan instead of returning part of it.
    if (c.mechanic < 0 || c.mechanic >= static_cast<int>(s.mechanics.size())) {
      why = "a check names no mechanic";
      return std::nullopt;
    }
    const std::optional<Plan> p = Solve(s.mechanics[static_cast<size_t>(c.mechanic)], c.op, c.answer);
    if (!p) {
      why = "no solver for " + s.mechanics[static_cast<size_t>(c.mechanic)].cls;
      return std::nullopt;
    }
    all.Append(*p);
  }
  return all;
}

// The stored answer sits under `_ans` in some classes and under `answer` in others; with neither
// the result is null.
Value Stored(const MechanicSpec& m) {
  const Value a = catalogue::ArgsJson(m);
  return a.contains("_ans") ? a["_ans"] : a.value("answer", Value());
}

// Replaces a null answer by the stored list it stands for, so that alternatives can be compared
// entry by entry. The mechanic index must be valid when the answer is null.
Value Resolved(const ScreenSpec& s, const CheckCall& c) {
  return c.answer.is_null() ? Stored(s.mechanics[static_cast<size_t>(c.mechanic)]) : c.answer;
}

// A list that takes some entries from the stored answer and some from the
// last alternative, names none of the lists and can be laid out.
std::optional<Value> Mixture(const ScreenSpec& s) {
  const CheckCall& first = s.check.calls.front();
  const CheckCall& last = s.check.calls.back();
  const MechanicSpec& m = s.mechanics[static_cast<size_t>(first.mechanic)];
  const Value a = Resolved(s, first), b = Resolved(s, last);
  std::vector<Value> named;
  for (const CheckCall& c : s.check.calls) named.push_back(Resolved(s, c));
  std::vector<size_t> differ;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) differ.push_back(i);
  // Lists that agree at each shared position have nothing to mix.
  if (differ.empty()) return std::nullopt;
  std::vector<Value> candidates;
  // How many differing entries to take from the last list, in order of preference: two, then one,
  // then three and more.
  std::vector<size_t> counts = {2, 1};
  for (size_t k = 3; k < differ.size(); ++k) counts.push_back(k);
  for (size_t k : counts) {
    // Taking all the differing entries would only rebuild the last list over the shared positions,
    // so at least one must stay from the first.
    if (k >= differ.size()) continue;
    Value c = a;
    for (size_t i = 0; i < k; ++i) c[differ[i]] = b[differ[i]];
    candidates.push_back(c);
  }
  // Lists of pieces, each on one area: the last one with one more exchange.
  for (size_t j = 0; j < b.size(); ++j)
    if (std::find(differ.begin(), differ.end(), j) == differ.end()) {
      // Helps where no piece may appear twice. For {0, 1, 2} and {1, 0, 2} the one mixture is {1,
      // 1, 2}, which repeats piece 1; exchanging entries 0 and 2 of the last list gives {2, 0, 1},
      // with each piece once.
      Value c = b;
      std::swap(c[differ[0]], c[j]);
      candidates.push_back(c);
    }
  // Takes the first candidate that differs from all the alternatives, since a match would be a
  // right answer while Attempts expects this one to fail, and for which the adapter reports no
  // obstacle.
  for (const Value& c : candidates)
    if (std::find(named.begin(), named.end(), c) == named.end() &&
        catalogue::AdapterOf(m).Unsolvable(m, first.op, c).empty())
      return c;
  return std::nullopt;
}

// ---- own rules: a right answer and another one

struct OwnPlans {
  Plan right, other;
};

Value Ints(const std::vector<int>& v) { return Value(v); }

// Builds two answers that both satisfy the rule named by the screen, so a check that accepts only
// one fixed answer shows up. The branches use mechanic 0, and a screen without mechanics throws at
// the lookup.
std::optional<OwnPlans> OwnRule(const ScreenSpec& s, std::string& why) {
  const Value& p = s.check.params;
  const std::string& rule = s.check.rule;
  const MechanicSpec& m0 = s.mechanics.at(0);
  auto plan = [&](const Value& answer, const MechanicSpec& m, const std::string& op = "Check") {
    // The result is used without a test, so a mechanic passed in here must have an entry in
    // Solvers().
    return *Solve(m, op, answer);
  };
  OwnPlans out;
  if (rule == "sums with fixed results") {
    // Ones and the rest; the other answer leaves the first sentence's
    // addends empty but the last, which is the result itself.
    const int places = p["places"];
    std::vector<int> right, other;
    for (size_t k = 0; k < p["results"].size(); ++k) {
      const int result = p["results"][k];
      // With four places and the result 10 this gives 1, 1, 8, 10: two ones, the remainder, then
      // the result itself.
      for (int i = 0; i + 2 < places; ++i) right.push_back(1);
      right.insert(right.end(), {result - (places - 2), result});
      if (k == 0) {
        for (int i = 0; i + 2 < places; ++i) other.push_back(-1);
        other.insert(other.end(), {result, result});
      } else {
        other.insert(other.end(), right.end() - places, right.end());
        // Turns round the addends only and keeps the result in the last place: 1, 1, 5, 7 becomes
        // 5, 1, 1, 7.
        std::reverse(other.end() - places, other.end() - 1);
      }
    }
    out = {plan(Ints(right), m0), plan(Ints(other), m0)};
  } else if (rule == "fixed pairs in either order") {
    std::vector<int> right, other;
    for (const Value& t : p["sentences"]) {
      right.insert(right.end(), {t[0].get<int>(), t[1].get<int>(), t[2].get<int>()});
      other.insert(other.end(), {t[1].get<int>(), t[0].get<int>(), t[2].get<int>()});
    }
    out = {plan(Ints(right), m0), plan(Ints(other), m0)};
  } else if (rule == "pairs that make") {
    const int total = p["total"];
    std::vector<int> right, other;
    // Areas are filled two at a time. For a total of 10 and four areas the right list is 1, 9, 2,
    // 8 and the other one 8, 2, 7, 3; each pair still adds up to 10.
    for (int k = 0; 2 * k + 1 < catalogue::AdapterOf(m0).Areas(m0); ++k) {
      right.insert(right.end(), {k + 1, total - k - 1});
      other.insert(other.end(), {total - k - 2, k + 2});
    }
    out = {plan(Ints(right), m0), plan(Ints(other), m0)};
    // Free pieces lying on the places change nothing.
    for (const MechanicSpec& m : s.mechanics)
      if (m.cls == "Drag_Free_NoCopy")
        out.other.steps.push_back({Drag(N(m.ArgsAs<games::Drag_Free_NoCopy::Args>().btnName, 0),
                                        N(m0.ArgsAs<games::Drag_FillNumCopy::Args>()._areaName, 0))});
  } else if (rule == "resultCheck") {
    // The first free piece of each set, or the last one.
    const auto sets = p["sets"].get<std::vector<std::vector<int>>>();
    // Goes through the sets in order and takes no piece twice: {0, 1} and {1, 2} give 0, 1 from
    // the front and 1, 2 from the back. Each set is copied in the loop, so reversing it leaves
    // `sets` as it was for the second call.
    auto pick = [&](bool last) {
      std::vector<int> chosen;
      for (auto set : sets) {
        if (last) std::reverse(set.begin(), set.end());
        for (int piece : set)
          if (std::find(chosen.begin(), chosen.end(), piece) == chosen.end()) {
            chosen.push_back(piece);
            break;
          }
      }
      return chosen;
    };
    out = {plan(Ints(pick(false)), m0), plan(Ints(pick(true)), m0)};
  } else if (rule == "colour groups") {
    const int regions = catalogue::AdapterOf(m0).Pieces(m0);
    const size_t groups = p["groups"].size();
    // Regions start at -2, which the Colour solver reads as blank, so those outside the groups
    // stay unpainted. The groups then take colours 0, 1, 2 in one answer and 2, 1, 0 in the other.
    std::vector<int> right(static_cast<size_t>(regions), -2), other = right;
    for (size_t g = 0; g < groups; ++g)
      for (const Value& r : p["groups"][g]) {
        right[r.get<size_t>()] = static_cast<int>(g);
        other[r.get<size_t>()] = static_cast<int>(groups - 1 - g);
      }
    out = {plan(Ints(right), m0), plan(Ints(other), m0)};
  } else if (rule == "pen pairs") {
    const int items = catalogue::AdapterOf(m0).Pieces(m0);
    const size_t pairs = p["pairs"].size();
    // Frame 1 means unstamped to the pen solver, so items outside the pairs are left alone. The
    // other answer shifts the colours round by one: three pairs on frames 2, 3, 4 go to 3, 4, 2.
    std::vector<int> right(static_cast<size_t>(items), 1), other = right;
    for (size_t k = 0; k < pairs; ++k)
      for (const Value& i : p["pairs"][k]) {
        right[i.get<size_t>()] = static_cast<int>(k) + 2;
        other[i.get<size_t>()] = static_cast<int>((k + 1) % pairs) + 2;
      }
    out = {plan(Ints(right), m0), plan(Ints(other), m0)};
  } else if (rule == "parts add up") {
    // Labels for the parts that add up to a label for the whole, then the
    // parts in the other order.
    const auto& labels = m0.ArgsAs<games::Drag_FillNum::Args>().btnNums;
    const size_t parts = p["parts"].size();
    std::vector<int> numbers;
    // Each label has to read as a number, as stoi throws on other text.
    for (const auto& l : labels) numbers.push_back(std::stoi(l.text));
    // next_permutation runs through all the orders only when it starts from the sorted one.
    std::sort(numbers.begin(), numbers.end());
    std::optional<std::vector<int>> found;
    // Tries the labels in each order, reading the first `parts` numbers as addends and the next
    // one as the whole, so there must be more labels than parts. Labels 5, 2, 3 with two parts
    // succeed at once in the sorted order, as 2 + 3 = 5.
    do {
      int sum = 0;
      for (size_t i = 0; i < parts; ++i) sum += numbers[i];
      if (sum == numbers[parts]) found = std::vector<int>(numbers.begin(), numbers.begin() + static_cast<long>(parts) + 1);
    } while (!found && std::next_permutation(numbers.begin(), numbers.end()));
    if (!found) {
      why = "no labels add up";
      return std::nullopt;
    }
    const size_t areas = static_cast<size_t>(catalogue::AdapterOf(m0).Areas(m0));
    Value right = Value::array(), other = Value::array();
    for (size_t a = 0; a < areas; ++a) right.push_back(""), other.push_back("");
    for (size_t i = 0; i < parts; ++i) {
      // The numbers go in as integers; FillNum turns them into text again to find the labels.
      right[p["parts"][i].get<size_t>()] = (*found)[i];
      other[p["parts"][i].get<size_t>()] = (*found)[parts - 1 - i];
    }
    right[p["whole"].get<size_t>()] = other[p["whole"].get<size_t>()] = (*found)[parts];
    out = {plan(right, m0), plan(other, m0)};
  } else if (rule == "value tokens") {
    // The stored numbers, and for each group the first or the last choice
    // of tokens that gives its sum.
    out = {plan(Value(), m0), plan(Value(), m0)};
    // Both plans need this click before their tokens, and in the prelude it stays out of reach of
    // Plan::Without.
    for (Plan* q : {&out.right, &out.other}) q->prelude.push_back(Click("color0"));
    for (const Value& g : p["groups"]) {
      const auto tokens = g["tokens"].get<std::vector<size_t>>();
      std::vector<std::vector<size_t>> choices;
      // Each bit of the mask stands for one token, so all non-empty subsets are tried; the shift
      // needs fewer tokens than unsigned has bits. For values 1, 2, 3 and the sum 3, mask 3 gives
      // 1 + 2 and mask 4 gives the 3 alone, which become the first and the last choice.
      for (unsigned mask = 1; mask < (1u << tokens.size()); ++mask) {
        int sum = 0;
        std::vector<size_t> chosen;
        for (size_t i = 0; i < tokens.size(); ++i)
          if (mask & (1u << i)) sum += p["values"][tokens[i]].get<int>(), chosen.push_back(tokens[i]);
        if (sum == g["sum"].get<int>()) choices.push_back(chosen);
      }
      if (choices.empty()) {
        why = "no tokens give the sum";
        return std::nullopt;
      }
      // One step for each token, so leaving out the last step takes away a single token. With only
      // one choice for a group, both plans click the same tokens.
      for (size_t t : choices.front()) out.right.steps.push_back({Click(N("mc", t))});
      for (size_t t : choices.back()) out.other.steps.push_back({Click(N("mc", t))});
    }
  } else {
    why = "no plan for the rule " + rule;
    return std::nullopt;
  }
  return out;
}

}  // namespace

// Preludes are gathered apart from steps, so in a joined plan the unlocking clicks of all
// mechanics come before the first step of any.
void Plan::Append(const Plan& other) {
  prelude.insert(prelude.end(), other.prelude.begin(), other.prelude.end());
  steps.insert(steps.end(), other.steps.begin(), other.steps.end());
}

// An index past the end gives back an unchanged copy.
Plan Plan::Without(size_t i) const {
  Plan p = *this;
  if (i < p.steps.size()) p.steps.erase(p.steps.begin() + static_cast<long>(i));
  return p;
}

// The lookup uses the class name that the adapter reports, not `cls` of the mechanic.
std::optional<Plan> Solve(const MechanicSpec& m, const std::string& op, const Value& answer) {
  auto it = Solvers().find(catalogue::AdapterOf(m).Class());
  if (it == Solvers().end()) return std::nullopt;
  return it->second(m, op, answer);
}

// Each case sets `right` and puts its attempt first in the list; the shared code at the end relies
// on both when it adds the faulty try and the repeat.
std::vector<Attempt> Attempts(const ScreenSpec& s, std::string& why) {
  std::vector<Attempt> out;
  Plan right;
  switch (s.check.kind) {
    case Kind::Single:
    case Kind::AllOf: {
      const std::optional<Plan> p = SolveCalls(s, s.check.calls, why);
      if (!p) return {};
      right = *p;
      out.push_back({"the right answer", right, true});
      break;
    }
    case Kind::AnyOf: {
      // Only the first and the last alternative are played; those in between serve to make sure
      // the mixture matches none of them.
      const std::optional<Plan> p = SolveCalls(s, {s.check.calls.front()}, why);
      const std::optional<Plan> last = SolveCalls(s, {s.check.calls.back()}, why);
      if (!p || !last) return {};
      right = *p;
      out.push_back({"the stored answer", right, true});
      out.push_back({"the last alternative", *last, true});
      const std::optional<Value> mixture = Mixture(s);
      if (!mixture) {
        why = "no mixture of the lists can be laid out";
        return {};
      }
      CheckCall c = s.check.calls.front();
      c.answer = *mixture;
      // The result can be used without a test because the same mechanic was solved a few lines
      // above and only the answer has changed.
      out.push_back({"a mixture no list names " + mixture->dump(), *SolveCalls(s, {c}, why), false});
      break;
    }
    case Kind::Own: {
      const std::optional<OwnPlans> own = OwnRule(s, why);
      if (!own) return {};
      right = own->right;
      out.push_back({"a right answer", right, true});
      out.push_back({"another right answer", own->other, true});
      break;
    }
    case Kind::Unwired:
    case Kind::Nothing:
      why = "the screen gives no verdict";
      return {};
  }
  // Without a step there is nothing to leave out, and size() - 1 below would wrap round.
  if (right.steps.empty()) {
    why = "the right answer takes no step";
    return {};
  }
  // Goes in second place, straight after the first success. For alternatives the order becomes
  // stored answer, step left out, last alternative, mixture, stored answer again.
  out.insert(out.begin() + 1, {"the right answer with its last step left out", right.Without(right.steps.size() - 1), false});
  out.push_back({"the right answer again", right, true});
  return out;
}

const char* FeedbackName(Feedback f) {
  switch (f) {
    case Feedback::None: return "no feedback";
    case Feedback::Cheer: return "a cheer";
    case Feedback::Fail: return "a fail";
    case Feedback::Both: return "both";
  }
  return "?";
}

// ---- the session

void Session::Frames(int n) {
  for (int i = 0; i < n; ++i) stage_.Tick(stage_.FrameMs());
}

bool Session::Centre(const std::string& item, double& x, double& y, std::string& why, bool reach) const {
  Codes::LessonScreen* screen = Screen();
  rt::Item* it = screen ? screen->Lookup(item) : nullptr;
  if (!it) {
    why = "no item " + item;
    return false;
  }
  // A visible item inside a hidden clip cannot be seen either, so the whole chain of parents is
  // checked.
  for (const rt::Item* at = it; at; at = at->Parent())
    if (!at->Visible()) {
      why = "item " + item + " is hidden";
      return false;
    }
  const rt::Rect b = it->GetBounds();
  x = b.x + b.w / 2;
  y = b.y + b.h / 2;
  // The end of a drag needs only a point to let go at, so it does not matter what lies over it.
  if (!reach) return true;
  // Where the pointer reaches the item itself: its centre, or the nearest
  // point of a grid over its box that nothing else covers.
  auto reaches = [&](double px, double py) {
    // The topmost target may be a child of the item, so the walk upwards counts a hit on any part
    // of it.
    for (const rt::Item* t = stage_.TargetAt(px, py); t; t = t->Parent())
      if (t == it) return true;
    return false;
  };
  if (reaches(x, y)) return true;
  // Stays negative until some grid point reaches the item, which also tells success from failure
  // at the end.
  double best = -1;
  // The 15 by 15 points lie strictly inside the box: across a width of 160 they stand at 10, 20
  // and so on up to 150.
  for (int i = 1; i < 16; ++i)
    for (int j = 1; j < 16; ++j) {
      const double px = b.x + b.w * i / 16, py = b.y + b.h * j / 16;
      const double d = (px - x) * (px - x) + (py - y) * (py - y);
      if ((best < 0 || d < best) && reaches(px, py)) best = d, x = px, y = py;
    }
  if (best < 0) why = "item " + item + " is covered";
  return best >= 0;
}

bool Session::Click(const std::string& item, std::string& why) { return Do(Gesture{false, item, ""}, why); }

// The start must be reachable by a press, while the target of a drag only has to exist and be
// visible. Both are looked up before the button goes down, so a missing target leaves nothing half
// dragged.
bool Session::Do(const Gesture& g, std::string& why) {
  double x = 0, y = 0;
  if (!Centre(g.from, x, y, why, true)) return false;
  if (!g.drag) {
    stage_.PointerMove(x, y);
    stage_.PointerDown(x, y);
    stage_.PointerUp(x, y);
    Frames(1);
    return true;
  }
  double tx = 0, ty = 0;
  if (!Centre(g.to, tx, ty, why, false)) return false;
  return Drag(g.from, x, y, tx, ty, why);
}

bool Session::DragTo(const std::string& item, double tx, double ty, std::string& why) {
  double x = 0, y = 0;
  return Centre(item, x, y, why, true) && Drag(item, x, y, tx, ty, why);
}

bool Session::Drag(const std::string& item, double x, double y, double tx, double ty, std::string& why) {
  const bool taps = stage_.GetDragMode() == rt::DragMode::Tap;
  stage_.PointerMove(x, y);
  stage_.PointerDown(x, y);
  if (taps) {
    stage_.PointerUp(x, y);
    // Without this test a tap that was ignored would go on as a drag of nothing and show up only
    // later, as a wrong verdict.
    if (!stage_.Carried()) {
      why = "a tap on " + item + " picks nothing up";
      return false;
    }
  }
  Frames(1);
  // The pointer travels in four equal parts with a frame after each, so the stage sees movement
  // and not a jump: from 100 to 300 it stops at 150, 200, 250 and 300, the last being the target
  // itself.
  for (int k = 1; k <= 4; ++k) {
    stage_.PointerMove(x + (tx - x) * k / 4, y + (ty - y) * k / 4);
    Frames(1);
  }
  // In tap mode the pointer is up on arrival and needs a second press; in hold mode it is still
  // down. The release below ends both.
  if (taps) stage_.PointerDown(tx, ty);
  stage_.PointerUp(tx, ty);
  Frames(1);
  return true;
}

// Stops at the first gesture that fails and undoes nothing, so the screen keeps what was done up
// to then.
bool Session::Do(const Plan& plan, std::string& why) {
  for (const Gesture& g : plan.prelude)
    if (!Do(g, why)) return false;
  for (const Step& s : plan.steps)
    for (const Gesture& g : s)
      if (!Do(g, why)) return false;
  return true;
}

void Session::Mark() { mark_ = rt::Log::Written(); }

std::vector<std::string> Session::LinesSinceMark() const { return rt::Log::Since(mark_); }

Feedback Session::Check(std::string& why) {
  // The mark is set just before the click so that feedback from an earlier try is not counted. It
  // replaces a mark the caller has set, so lines wanted from before must be read first.
  Mark();
  if (!Click("btnCheck", why)) return Feedback::None;
  bool cheer = false, fail = false;
  // Read after the single frame that Click runs, so a feedback movie has to be logged by then to
  // count.
  for (const std::string& l : LinesSinceMark()) {
    cheer = cheer || l.find("Shared/Movies/dui") != std::string::npos;
    fail = fail || l.find("Shared/Movies/cuo") != std::string::npos;
  }
  // The button takes clicks again once the feedback has played.
  rt::Item* button = Screen() ? Screen()->Child("btnCheck") : nullptr;
  // The wait is limited to 600 frames so that a button that never comes back cannot hang the run.
  for (int i = 0; i < 600 && button && !button->MouseEnabled(); ++i) Frames(1);
  // The verdict is still returned in this case, so a caller has to look at `why` as well as at the
  // feedback.
  if (button && !button->MouseEnabled()) why = "the Check button stays disabled";
  return cheer && fail ? Feedback::Both : cheer ? Feedback::Cheer : fail ? Feedback::Fail : Feedback::None;
}

}  // namespace play
