// The census: the catalogue's composition counted from its data and
// compared, key by key, with the volume's target table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Codes/Catalogue/Catalogue.h"

namespace {

using catalogue::CheckRule;
using catalogue::MechanicSpec;
using catalogue::ScreenSpec;
using catalogue::Value;
using Kind = CheckRule::Kind;

// Walks the catalogue once, turns properties of each screen into descriptive text keys and tallies
// how often each key occurs, then compares the tallies with a fixed table. The counting loop asks
// small classifiers for a screen's group and form, and their return strings become part of the
// keys. Rewording a classifier therefore moves its count to another key, and the table has to
// change with it. Most tallies are taken per screen class rather than per screen, so a class used
// by two lessons contributes once. The classifiers test their conditions in order and the first
// match wins, so swapping two tests can reclassify screens.
bool IsGame(const ScreenSpec& s) { return s.movie.rfind("game", 0) == 0; }

// Matches the whole string, so btnNext is not found by a longer or shorter name.
bool Has(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Joins the class names in the order the mechanics are stored, so the same two classes in the
// other order give a different key. A screen without mechanics gives "none", which keeps the key
// readable, as in "click game none, nothing".
std::string Classes(const ScreenSpec& s) {
  std::string out;
  for (const MechanicSpec& m : s.mechanics) out += (out.empty() ? "" : "+") + m.cls;
  return out.empty() ? "none" : out;
}

// Writes each element as JSON text, separated by commas: the answer 0, 1, -1, -1 becomes
// "0,1,-1,-1". An empty list gives an empty string.
std::string Numbers(const Value& v) {
  std::string out;
  for (const Value& x : v) out += (out.empty() ? "" : ",") + x.dump();
  return out;
}

// A run of whole numbers as "a-b", or the list itself.
std::string Run(const Value& nums) {
  // A list of one number is no run and is printed as it stands, and this also keeps front and back
  // from being reached on an empty list.
  bool run = nums.size() > 1;
  // Each number must be exactly one more than its predecessor. The tiles 1 to 20 pass and become
  // "1-20", while 1,2,3,4,5,0 fails at the last step, because 0 is not 5 + 1, and is listed in
  // full.
  for (size_t i = 1; i < nums.size(); ++i) run = run && nums[i].get<int>() == nums[i - 1].get<int>() + 1;
  return run ? nums.front().dump() + "-" + nums.back().dump() : Numbers(nums);
}

// Which part of the game screens a class belongs to.
std::string GameGroup(const ScreenSpec& s) {
  // These two forms are settled by name before the classes are looked at, because such a screen
  // may hold no mechanic, or just a drag class, and would otherwise fall through to the slot
  // games.
  if (s.form == "pictures and sounds" || s.form == "one slot") return "click games";
  // One matching mechanic anywhere in the list is enough. This has to run before the copy test
  // below: a screen with Drag_FillNumCopy first and Click_SwitchV2 second counts as a click game,
  // not a copy game.
  for (const MechanicSpec& m : s.mechanics) {
    const std::string& c = m.cls;
    // rfind with start position 0 can match at the beginning alone, so this is a prefix test that
    // covers the numbered variants of a class too.
    if (c.rfind("Click_", 0) == 0 || c.rfind("Print_", 0) == 0 || c.rfind("Link_", 0) == 0 || c == "DrawingBoard")
      return "click games";
  }
  // Here the first mechanic alone decides, so a copy game may carry a second drag mechanic.
  // Screens without mechanics skip this test and end up among the slot games.
  if (!s.mechanics.empty() && s.mechanics[0].cls == "Drag_FillNumCopy") return "copy games";
  return "slot games";
}

// Names the kind of slot game for the key. The tests go from the number of mechanics to the class,
// then to the check rule, and last to single arguments, so a later name implies that the earlier
// conditions failed.
std::string SlotForm(const ScreenSpec& s) {
  // Has to come first, since the lines below read mechanics[0].
  if (s.mechanics.empty()) return "look and tell";
  const MechanicSpec& m = s.mechanics[0];
  const Value& a = catalogue::ArgsJson(m);
  // Two mechanics decide the form whatever their classes are, so this stands before the class
  // tests.
  if (s.mechanics.size() == 2) return "numbers with slots";
  if (m.cls == "Drag_Free_NoCopy") return "free board";
  if (m.cls == "Drag_Free_NoCopy_PinBanV5") return "shape board";
  if (m.cls == "Drag_Free_NoCopy_CountArea") return "counting board";
  // Numbered slots are settled here whatever their check rule is. One with several accepted
  // answers is still counted as numbered and does not reach the rule tests below.
  if (m.cls == "Drag_FillNum") return a["_isTransform"].get<bool>() ? "numbered slots, transform" : "numbered slots";
  if (s.check.kind == Kind::Own) return "slots, own rule";
  // Looks at the operation of the first call and precedes the AnyOf test, so an AnyOf rule made of
  // Check2 calls is counted under answer sets and not under two answers.
  if (!s.check.calls.empty() && s.check.calls[0].op == "Check2") return "slots, answer sets";
  if (s.check.kind == Kind::AnyOf) return "slots, two answers";
  // A _btnCount of -1 leaves the screen among the plain forms; another value puts it here, even
  // when the class is Drag_Fill2.
  if (a["_btnCount"] != -1) return "slots, extra pieces";
  if (m.cls == "Drag_Fill2") return "slots in order, second class";
  return "slots in order";
}

// Names the form of a copy game, looking at the second mechanic before the check rule.
std::string CopyForm(const ScreenSpec& s) {
  // A second mechanic that places pieces freely does not make the game a mixed one; such a screen
  // is named by its check rule like a game with one mechanic.
  if (s.mechanics.size() == 2 && s.mechanics[1].cls != "Drag_Free_NoCopy") return "copy and slot filling";
  if (s.check.kind == Kind::Own) return "own rule";
  // The number of accepted lists goes into the key, so four calls give "any of 4 lists" and are
  // tallied apart from two.
  if (s.check.kind == Kind::AnyOf) return "any of " + std::to_string(s.check.calls.size()) + " lists";
  return "single answer";
}

// Builds the tallies from the catalogue. Indexing the map creates a missing key with the value 0,
// so no key needs preparing, and a key that is never hit stays absent instead of being stored as
// 0.
std::map<std::string, int> Count() {
  std::map<std::string, int> n;
  std::set<std::string> seen;
  for (const auto& lesson : catalogue::Lessons()) {
    ++n["lessons"];
    // The target's split can be checked against its total: 10 lessons of 4 games, 1 of 5, 9 of 6,
    // 5 of 7 and 3 of 8 make 40 + 5 + 54 + 35 + 24 = 158, the number of game screens.
    ++n["lessons with " + std::to_string(lesson.GameCount()) + " games"];
    for (const ScreenSpec& s : lesson.screens) {
      // Counted before the duplicate test, so this is a number of screens. The target has 158 here
      // against 28 + 129 = 157 game classes, which means one game screen reuses a class.
      if (IsGame(s)) ++n["game screens"];
      // For a class that appears again everything below is skipped, so the properties counted for
      // it are those of its first screen in lesson order. Moving a tally above this line would
      // change it from classes to screens.
      if (!seen.insert(s.cls).second) continue;  // count each class once
      // game1 is kept apart from the other games, which share one key; a screen outside the games
      // is counted under its own movie name.
      const std::string kind = IsGame(s) ? (s.movie == "game1" ? "game1" : "game2-8") : s.movie;
      ++n["classes " + kind];
      ++n[s.title ? "classes playing their title" : "classes silent on entry"];
      if (Has(s.buttons, "btnCheck")) ++n["classes wiring Check"];
      // A class with several inert buttons adds one to each button's key, so these counts may
      // overlap.
      for (const std::string& b : s.inert) ++n["classes with an unwired " + b];
      // The key carries the full movie name, so a game adds a key of its own, such as one for
      // game5. The test at the end tolerates such keys when the table does not list them.
      if (!Has(s.buttons, "btnIntro")) ++n["classes not wiring Intro: " + s.movie];
      if (!Has(s.buttons, "btnRestart")) ++n["classes not wiring Restart: " + s.movie];

      if (s.movie == "qingjing") ++n["scene: " + s.form];
      if (s.movie == "tanmi1") {
        std::string f = s.form;
        // The piece count separates screens that share this form, giving for example "exploration:
        // free placement with 3 pieces". The form needs a first mechanic with a btnCount.
        if (f == "free placement") f += " with " + std::to_string(catalogue::ArgsJson(s.mechanics[0])["btnCount"].get<int>()) + " pieces";
        ++n["exploration: " + f];
      }
      if (s.movie == "tanmi2") {
        // at throws when the mechanic list is empty, so a building screen without a mechanic fails
        // the test instead of reading past the end.
        const Value& a = catalogue::ArgsJson(s.mechanics.at(0));
        int count = a["btnCount"], ones = 0;
        // The comparison adds 1 for a limit of exactly 1 and 0 otherwise, so limits 1, 1, 2 give
        // ones = 2.
        for (const Value& lim : a["_limits"]) ones += lim == 1;
        ++n["building: " + std::to_string(count) + " pieces"];
        // This key and the next sum pieces over all the building classes instead of counting
        // classes. In the target, each piece count times its number of classes adds up to the 647
        // listed here.
        n["building: pieces"] += count;
        n["building: pieces with limit 1"] += ones;
        if (ones == count) ++n["building: every piece limit 1"];
        // dump keeps the stored number type, so a scale held as a fraction prints as 2.0, and the
        // table's key has to be spelled that way.
        ++n["building: scales 5 and " + a["_scales"][1].dump()];
        ++n["building: rotation step " + a["rotateTri"].dump()];
        if (!a["btnTxts"].is_null()) ++n["building: texts"];
        if (a["_isSetTop"].get<bool>()) ++n["building: to top"];
      }
      if (s.movie == "baobao") {
        std::string k = "baobao: " + Classes(s) + ", " + catalogue::KindName(s.check.kind);
        // An explicit answer is added to the key, which separates "baobao: Drag_Fill, single
        // 0,1,-1,-1" from "baobao: Drag_Fill, single". The kind is tested before calls[0] is read,
        // because another rule may have no calls.
        if (s.check.kind == Kind::Single && !s.check.calls[0].answer.is_null())
          k += " " + Numbers(s.check.calls[0].answer);
        ++n[k];
        // The pair is tested first, so a class lacking both buttons is not counted again under
        // Next only.
        if (Has(s.inert, "btnNext") && Has(s.inert, "btnPrev")) ++n["baobao: unwired Next and Prev"];
        else if (Has(s.inert, "btnNext")) ++n["baobao: unwired Next only"];
      }
      // The rest applies to games; the other screens are finished here.
      if (!IsGame(s)) continue;
      // Every game class gets exactly one group, so the three group totals, 42 + 58 + 57, add up
      // to the 157 game classes.
      const std::string group = GameGroup(s);
      ++n["games: " + group];
      if (s.movie == "game1") ++n["games: " + group + " game1"];
      if (group == "slot games") ++n["slot game " + SlotForm(s)];
      if (group == "click games") {
        std::string k = "click game " + Classes(s) + ", " + catalogue::KindName(s.check.kind);
        // The order in which the parts are checked can differ from the order in which they are
        // stored. With Drag_FillNum stored before Click_SwitchV2, calls with the indices 1 and 0
        // give "order Click_SwitchV2 Drag_FillNum". Each index must lie within the mechanics,
        // since the lookup does not check it.
        if (s.check.kind == Kind::AllOf) {
          k += " order";
          for (const auto& c : s.check.calls) k += " " + s.mechanics[static_cast<size_t>(c.mechanic)].cls;
        }
        if (s.check.kind == Kind::AnyOf) k += " of " + std::to_string(s.check.calls.size());
        ++n[k];
        if (s.form == "pictures and sounds") ++n["click games: pictures and sounds on " + s.movie];
        // Counts mechanics, not screens: a screen holding two of the same class would add two. The
        // 9 + 8 switches in the target cover those in mixed games as well as the 12 games with a
        // switch alone.
        for (const MechanicSpec& m : s.mechanics) {
          if (m.cls == "Click_SwitchV2")
            ++n["click games: Click_SwitchV2 default " + catalogue::ArgsJson(m)["_btnDefaultFrame"].dump() + " jump " +
                catalogue::ArgsJson(m)["_btnJumpFrame"].dump()];
          if (m.cls == "DrawingBoard") ++n["click games: board index " + catalogue::ArgsJson(m)["boardIndex"].dump()];
        }
      }
      if (group == "copy games") {
        const Value& a = catalogue::ArgsJson(s.mechanics[0]);
        // The number of areas is taken from the length of the answer list.
        const int areas = static_cast<int>(a["_ans"].size());
        const int tiles = static_cast<int>(a["btnNums"].size());
        const Value& limits = a["_limits"];
        ++n["copy game form " + CopyForm(s)];
        ++n["copy game label " + s.label];
        if (s.title) ++n["copy game playing the title"];
        if (s.next.empty()) ++n["copy game ending the chain"];
        ++n["copy game tiles " + Run(a["btnNums"])];
        ++n["copy game tray of " + std::to_string(tiles)];
        // The first limit stands for the whole list in the key, and the list must not be empty.
        const int limit = limits.front();
        // The limit is named relative to the areas where the two agree. A limit of 6 with 6 areas
        // counts as "equal to areas", while 6 with 12 areas counts as "copy game limit 6".
        ++n[limit == areas ? std::string("copy game limit equal to areas") : "copy game limit " + std::to_string(limit)];
        // Lists of equal length add neither this key nor the next.
        if (static_cast<int>(limits.size()) > tiles) ++n["copy game more limits than tiles"];
        if (static_cast<int>(limits.size()) < tiles) ++n["copy game fewer limits than tiles"];
        ++n["copy game areas " + std::to_string(areas)];
      }
    }
  }
  return n;
}

// The target table.
const std::map<std::string, int> kTarget = {
    // lesson composition
    {"lessons", 28},
    {"lessons with 4 games", 10},
    {"lessons with 5 games", 1},
    {"lessons with 6 games", 9},
    {"lessons with 7 games", 5},
    {"lessons with 8 games", 3},
    {"game screens", 158},
    {"classes qingjing", 6},
    {"classes tanmi1", 27},
    {"classes tanmi2", 28},
    {"classes game1", 28},
    {"classes game2-8", 129},
    {"classes baobao", 26},
    {"classes playing their title", 87},
    {"classes silent on entry", 157},
    {"classes wiring Check", 169},
    {"classes with an unwired btnCheck", 16},
    {"classes with an unwired btnNext", 5},
    {"classes with an unwired btnPrev", 3},
    {"classes with an unwired btnRestart", 1},
    {"classes with an unwired btnIntro", 1},
    {"classes not wiring Intro: tanmi1", 1},
    {"classes not wiring Restart: qingjing", 4},
    // scene screens
    {"scene: plain scene", 1},
    {"scene: plain scene with inert buttons", 1},
    {"scene: free arrangement", 1},
    {"scene: two toggles", 1},
    {"scene: picture pager", 1},
    {"scene: four labelled animations", 1},
    // exploration screens
    {"exploration: copy filling of number tiles, judged", 1},
    {"exploration: copy filling of number tiles, free", 1},
    {"exploration: colour filling, judged", 1},
    {"exploration: slot filling", 1},
    {"exploration: free placement with 3 pieces", 1},
    {"exploration: free placement with 8 pieces", 1},
    {"exploration: picture only", 2},
    {"exploration: two play buttons", 1},
    {"exploration: two play buttons with sound", 1},
    {"exploration: one play button", 1},
    {"exploration: three toggles", 1},
    {"exploration: three self-toggles", 1},
    {"exploration: frame selector with sound", 1},
    {"exploration: frame selector", 1},
    {"exploration: two-frame selector", 1},
    {"exploration: steps in order", 1},
    {"exploration: reveal", 1},
    {"exploration: progressive reveal", 1},
    {"exploration: two states", 1},
    {"exploration: show and play", 1},
    {"exploration: equation and animation", 1},
    {"exploration: three animations and a picture", 1},
    {"exploration: two animations and an equation switch", 1},
    {"exploration: two linked animations", 1},
    {"exploration: labelled segments", 1},
    {"exploration: exchanging animations", 1},
    // building screens
    {"building: 3 pieces", 1}, {"building: 4 pieces", 1}, {"building: 6 pieces", 1}, {"building: 7 pieces", 1},
    {"building: 8 pieces", 1}, {"building: 9 pieces", 2}, {"building: 12 pieces", 2}, {"building: 15 pieces", 1},
    {"building: 18 pieces", 1}, {"building: 19 pieces", 1}, {"building: 25 pieces", 1}, {"building: 26 pieces", 2},
    {"building: 27 pieces", 2}, {"building: 28 pieces", 2}, {"building: 29 pieces", 1}, {"building: 30 pieces", 1},
    {"building: 31 pieces", 1}, {"building: 32 pieces", 1}, {"building: 35 pieces", 1}, {"building: 36 pieces", 1},
    {"building: 42 pieces", 1}, {"building: 50 pieces", 1}, {"building: 53 pieces", 1},
    {"building: pieces", 647},
    {"building: pieces with limit 1", 501},
    {"building: every piece limit 1", 8},
    {"building: scales 5 and 2.0", 20},
    {"building: scales 5 and 1.5", 3},
    {"building: scales 5 and 1.0", 2},
    {"building: scales 5 and 2.5", 1},
    {"building: scales 5 and 3.0", 1},
    {"building: scales 5 and 4.0", 1},
    {"building: rotation step -1", 19},
    {"building: rotation step 45", 4},
    {"building: rotation step 15", 3},
    {"building: rotation step 90", 2},
    {"building: texts", 1},
    {"building: to top", 2},
    // game screens by part
    {"games: slot games", 42},
    {"games: click games", 58},
    {"games: copy games", 57},
    {"games: slot games game1", 9},
    {"games: click games game1", 11},
    {"games: copy games game1", 8},
    // slot filling and free placement
    {"slot game slots in order", 9},
    {"slot game slots in order, second class", 1},
    {"slot game slots, extra pieces", 1},
    {"slot game slots, two answers", 1},
    {"slot game slots, answer sets", 3},
    {"slot game slots, own rule", 1},
    {"slot game numbered slots", 16},
    {"slot game numbered slots, transform", 1},
    {"slot game numbers with slots", 2},
    {"slot game free board", 4},
    {"slot game shape board", 1},
    {"slot game counting board", 1},
    {"slot game look and tell", 1},
    // baobao screens
    {"baobao: Drag_Fill, single", 3},
    {"baobao: Drag_Fill, single 0,1,-1,-1", 1},
    {"baobao: Drag_FillNum, single", 8},
    {"baobao: Drag_FillNum, anyOf", 2},
    {"baobao: Drag_FillNum, own", 2},
    {"baobao: Drag_Free_NoCopy, unwired", 1},
    {"baobao: Print_Color2, own", 1},
    {"baobao: Print_Jump, single", 1},
    {"baobao: Print_JumpWithPen, own", 1},
    {"baobao: Link_Single, single", 2},
    {"baobao: Link_Multi, single", 1},
    {"baobao: Click_SwitchV2, single", 2},
    {"baobao: DrawingBoard, unwired", 1},
    {"baobao: unwired Next and Prev", 3},
    {"baobao: unwired Next only", 1},
    // switching, colouring, linking and drawing
    {"click game Click_Switch, single", 1},
    {"click game Click_SwitchV2, single", 12},
    {"click game Print_Color2, single", 5},
    {"click game Print_Color2, anyOf of 4", 1},
    {"click game Print_Color2, unwired", 1},
    {"click game Print_Color5, single", 1},
    {"click game Link_Single, single", 9},
    {"click game Link_Single4, single", 1},
    {"click game DrawingBoard, unwired", 8},
    {"click game Print_Color2+Click_Switch, allOf order Print_Color2 Click_Switch", 1},
    {"click game Print_Color2+Link_Single, allOf order Print_Color2 Link_Single", 1},
    {"click game Link_Single4+DrawingBoard, single", 1},
    {"click game Drag_FillNum+Click_SwitchV2, allOf order Drag_FillNum Click_SwitchV2", 1},
    {"click game Drag_FillNum+Click_SwitchV2, allOf order Click_SwitchV2 Drag_FillNum", 1},
    {"click game Drag_FillNum+Print_Color2+Click_SwitchV2, allOf order Drag_FillNum Click_SwitchV2 Print_Color2", 1},
    {"click game Drag_FillNumCopy+Click_SwitchV2, allOf order Drag_FillNumCopy Click_SwitchV2", 2},
    {"click game Drag_FillNum+Click_SwitchColorV2, allOf order Drag_FillNum Click_SwitchColorV2", 1},
    {"click game Print_Color2+Drag_Free_NoCopy, unwired", 1},
    {"click game Drag_FillNumCopy+Print_Color2, allOf order Drag_FillNumCopy Print_Color2", 1},
    {"click game Drag_Fill+Print_Color2, allOf order Print_Color2 Drag_Fill", 1},
    {"click game Drag_FillNum+Print_Color2, allOf order Print_Color2 Drag_FillNum", 1},
    {"click game Link_Multi+Drag_FillNumCopy, allOf order Link_Multi Drag_FillNumCopy", 1},
    {"click game Drag_FillNumCopy+Link_Single, allOf order Drag_FillNumCopy Link_Single", 1},
    {"click game Link_Single+Drag_FillNum, allOf order Link_Single Drag_FillNum", 1},
    {"click game Drag_FillNum+DrawingBoard, unwired", 1},
    {"click game Drag_Fill2, single", 1},
    {"click game none, nothing", 1},
    {"click games: pictures and sounds on game7", 1},
    {"click games: Click_SwitchV2 default 1 jump 2", 9},
    {"click games: Click_SwitchV2 default 2 jump 1", 8},
    {"click games: board index -1", 2},
    {"click games: board index 1", 8},
    // copy filling
    {"copy game form single answer", 33},
    {"copy game form any of 2 lists", 7},
    {"copy game form any of 4 lists", 9},
    {"copy game form copy and slot filling", 2},
    {"copy game form own rule", 6},
    {"copy game label Game1", 8},
    {"copy game label Game2", 7},
    {"copy game label Game3", 12},
    {"copy game label Game4", 10},
    {"copy game label Game5", 9},
    {"copy game label Game6", 7},
    {"copy game label Game7", 3},
    {"copy game label Game8", 1},
    {"copy game playing the title", 8},
    {"copy game ending the chain", 7},
    {"copy game tiles 1-20", 25},
    {"copy game tiles 1-10", 14},
    {"copy game tiles 1-12", 2},
    {"copy game tiles 1-15", 2},
    {"copy game tiles 1-16", 2},
    {"copy game tiles 0-10", 2},
    {"copy game tiles 1-5", 1},
    {"copy game tiles 1-9", 1},
    {"copy game tiles 1-14", 1},
    {"copy game tiles 0-19", 1},
    {"copy game tiles 2-10", 1},
    {"copy game tiles 10-18", 1},
    {"copy game tiles 13-20", 1},
    {"copy game tiles 1,2,3,4,5,0", 2},
    {"copy game tiles 1,3,4,5,6,7,8,9,0", 1},
    {"copy game tray of 20", 26},
    {"copy game tray of 10", 14},
    {"copy game limit equal to areas", 40},
    {"copy game limit 6", 13},
    {"copy game limit 15", 2},
    {"copy game limit 4", 1},
    {"copy game limit 2", 1},
    {"copy game more limits than tiles", 3},
    {"copy game fewer limits than tiles", 1},
    {"copy game areas 2", 2},
    {"copy game areas 3", 14},
    {"copy game areas 4", 7},
    {"copy game areas 6", 10},
    {"copy game areas 8", 2},
    {"copy game areas 9", 3},
    {"copy game areas 10", 2},
    {"copy game areas 12", 11},
    {"copy game areas 15", 2},
    {"copy game areas 16", 1},
    {"copy game areas 18", 2},
    {"copy game areas 19", 1},
};

// Gathers every difference before judging, so one run shows all keys that moved. A reclassified
// screen typically appears twice, as one key too low and another too high.
TEST(Census, MatchesTheTargetTable) {
  const std::map<std::string, int> got = Count();
  std::ostringstream diff;
  for (const auto& [key, want] : kTarget) {
    // Looked up with find because the map is const and a missing key has to read as 0.
    auto it = got.find(key);
    const int have = it == got.end() ? 0 : it->second;
    if (have != want) diff << "  " << key << ": " << have << " instead of " << want << "\n";
  }
  // The second pass catches keys the table lacks, such as a new form. Two prefixes are let through
  // unlisted, so a tray of 12 is ignored, while the listed trays of 20 and 10 are still compared
  // by the first pass.
  for (const auto& [key, have] : got)
    if (!kTarget.count(key) && key.rfind("classes not wiring", 0) != 0 &&
        key.rfind("copy game tray of", 0) != 0)
      diff << "  unexpected " << key << ": " << have << "\n";
  EXPECT_TRUE(diff.str().empty()) << "census differences:\n" << diff.str();
}

}  // namespace
