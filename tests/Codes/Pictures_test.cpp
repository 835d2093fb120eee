// What the items picture agrees with what the screens accept: the area that
// expects 7 shows 7 things, linked partners show the same number (or make
// the same whole), the plate ticked as "more" holds more.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Codes/Catalogue/Builders.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Forms.h"
#include "Codes/Catalogue/Picture.h"

namespace {

using catalogue::Picture;
using catalogue::ScreenSpec;
using catalogue::Value;

// Finds a screen's pictures by item name. It keeps a reference to the screen and pointers into its
// items, so the screen must outlive it and its items must not be changed meanwhile.
struct Looked {
  const ScreenSpec& spec;
  std::map<std::string, const Picture*> byName;

  explicit Looked(const ScreenSpec& s) : spec(s) {
    // If two items share a name, the later one is found.
    for (const catalogue::ItemSpec& i : s.items) byName[i.name] = &i.picture;
  }
  const Picture* Item(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
  // Gives nothing both for an item the screen lacks and for a picture without a number, so callers
  // can skip the two alike.
  std::optional<int> Count(const std::string& name) const {
    const Picture* p = Item(name);
    return p ? catalogue::Quantity(*p) : std::nullopt;
  }
};

std::string Str(const Value& args, const std::string& key, const std::string& fallback) {
  // Presence is tested before the key is read, since args is const and cannot gain a missing key.
  // A value that is not a string also gives the fallback.
  return args.contains(key) && args[key].is_string() ? args[key].get<std::string>() : fallback;
}

// Pairs of numbers that belong together must all be equal, or (two pairs or
// more) all make the same whole: a card and its partner, a piece and its
// place.
void SamePairs(const std::vector<std::pair<std::string, std::string>>& names, const Looked& s,
               std::vector<std::string>& faults) {
  std::vector<std::pair<int, int>> counted;
  std::vector<std::string> which;
  for (const auto& [a, b] : names) {
    auto ca = s.Count(a), cb = s.Count(b);
    // A pair is judged only if both sides can be counted; words, shapes and missing items are
    // passed over.
    if (!ca || !cb) continue;
    counted.push_back({*ca, *cb});
    which.push_back(a + " (" + std::to_string(*ca) + ") with " + b + " (" + std::to_string(*cb) + ")");
  }
  // Nothing counted means nothing to compare, and it also keeps counted[0] below valid.
  if (counted.empty()) return;
  const bool equal = std::all_of(counted.begin(), counted.end(), [](auto p) { return p.first == p.second; });
  const int whole = counted[0].first + counted[0].second;
  // A single pair would agree with its own whole whatever its numbers, hence the minimum of two.
  // Dots 1 and 2 with frames 9 and 8 make 10 twice and pass; frames 9 and 7 make 10 and 9 and
  // fail.
  const bool sameWhole = counted.size() >= 2 && std::all_of(counted.begin(), counted.end(), [&](auto p) {
                           return p.first + p.second == whole;
                         });
  if (equal || sameWhole) return;
  std::string all;
  for (const std::string& w : which) all += (all.empty() ? "" : "; ") + w;
  faults.push_back("pictures paired by the answer are neither equal nor make one whole: " + all);
}

// A building tray pictures one thing per piece; with a set of number tiles,
// each number is there once, and the copies one piece gives of a single
// thing can be counted with the tiles (a tray of tiles 0 to 20 gives at
// most 20 children).
void TrayFaults(const Looked& s, const Value& args, std::vector<std::string>& faults) {
  // The pieces of a tray are items under "panelHost/", so the button name alone would not find
  // them.
  const std::string btn = "panelHost/" + Str(args, "btnName", "btn");
  // There is one limit for each piece, so the length of this list is also the number of pieces.
  const Value& limits = args["_limits"];
  std::set<int> tiles;
  for (size_t i = 0; i < limits.size(); ++i) {
    const Picture* p = s.Item(btn + std::to_string(i));
    // One piece, one thing: not the words of a whole tray ("child, bus part or number").
    if (p && p->kind == Picture::Kind::Text &&
        (p->text.find(',') != std::string::npos || p->text.find(" or ") != std::string::npos))
      faults.push_back(btn + std::to_string(i) + " pictures several things: " + p->text);
    // Only numerals that show a number of 0 or more count as tiles.
    if (!p || p->kind != Picture::Kind::Numeral || p->value < 0) continue;
    // insert reports whether the number was new, so every repeat of a tile gives a fault of its
    // own.
    if (!tiles.insert(p->value).second) faults.push_back(btn + std::to_string(i) + ": a second tile " + std::to_string(p->value));
  }
  // Fewer than five different numbers are not taken for a set of counting tiles, and the copies
  // are then not compared with them.
  if (tiles.size() < 5) return;
  // The set is sorted, so its last element is the greatest tile; the check above guarantees that
  // there is one.
  const int largest = *tiles.rbegin();
  for (size_t i = 0; i < limits.size(); ++i) {
    const Picture* p = s.Item(btn + std::to_string(i));
    if (!p || p->kind != Picture::Kind::Things || p->count != 1) continue;
    // With tiles 2 to 6, a child piece with a limit of 6 passes. With tiles 1 to 5 the sixth child
    // could not be counted, and this is a fault.
    if (limits[i].get<int>() > largest)
      faults.push_back(btn + std::to_string(i) + " gives " + limits[i].dump() + " copies of " + catalogue::Describe(*p) +
                       " but the tiles go up to " + std::to_string(largest));
  }
}

// The answer lists a numbered filling accepts: its stored one and the
// alternatives its check passes for it.
std::vector<Value> AcceptedLists(const ScreenSpec& s, size_t mechanic, const Value& stored) {
  // The stored answer comes first and is always in the list, so a filling without alternatives is
  // judged by it alone.
  std::vector<Value> lists = {stored};
  for (const catalogue::CheckCall& c : s.check.calls)
    if (c.mechanic == static_cast<int>(mechanic) && c.op == "Check" && c.answer.is_array()) lists.push_back(c.answer);
  return lists;
}

// Collects everything in which a screen's pictures disagree with its answers; an empty list means
// they agree. Each mechanic is judged by the rule for its adapter class, and classes without a
// rule are passed over. The items' own sentences and wordings are checked last, because the
// mechanics first decide which sentences may be false.
std::vector<std::string> CountFaults(const ScreenSpec& spec) {
  const Looked s(spec);
  std::vector<std::string> faults;
  // Sentences that a screen asks to judge true or false may be false.
  std::set<std::string> judged;
  for (size_t k = 0; k < spec.mechanics.size(); ++k) {
    const catalogue::MechanicSpec& m = spec.mechanics[k];
    const std::string cls = catalogue::AdapterOf(m).Class();
    const Value args = catalogue::ArgsJson(m);
    // A mechanic without _ans gets a null value, whose size is 0, so the loops over the answer
    // simply do not run.
    const Value ans = args.contains("_ans") ? args["_ans"] : Value();
    // A screen's own rule decides what it accepts, not the stored answer.
    const bool own = spec.check.kind == catalogue::CheckRule::Kind::Own;
    if (!own && (cls == "Drag_FillNum" || cls == "Drag_FillNumCopy" || cls == "Drag_Free_NoCopy_CountArea")) {
      // Area i expects the number at i (for counting areas, that many pieces).
      const std::string area = Str(args, "areaName", Str(args, "_areaName", "area"));
      // k is the position of the mechanic in the screen, which is how the check calls refer to it.
      const std::vector<Value> lists = AcceptedLists(spec, k, ans);
      for (size_t i = 0; i < ans.size(); ++i) {
        const std::string name = area + std::to_string(i);
        const Picture* p = s.Item(name);
        if (!p) continue;
        // A sign of 0 is an empty place for a sign, not a given one, so its answer must be a
        // string such as ">".
        const bool signPlace = p->kind == Picture::Kind::Sign && p->sign == 0;
        if (signPlace && !ans[i].is_string()) faults.push_back(name + " is a place for a sign but expects a number");
        const std::optional<int> count = catalogue::Quantity(*p);
        // A sign place has no quantity and leaves here, so it is not reported a second time as a
        // wrong number.
        if (!count) continue;
        // One accepted list with this number at this place is enough, and each place is judged by
        // itself. With 7, 10, 17 stored and the first two exchangeable, area 0 may show 7 or 10,
        // but 9 fits neither list. A list may be shorter than the stored one or hold signs, hence
        // the size and type tests.
        const bool met = std::any_of(lists.begin(), lists.end(), [&](const Value& l) {
          return i < l.size() && l[i].is_number_integer() && l[i].get<int>() == *count;
        });
        if (!met) faults.push_back(name + " shows " + std::to_string(*count) + " but expects " + ans[i].dump());
      }
    } else if (cls == "Drag_Fill" || cls == "Drag_Fill2") {
      // Area i takes piece _ans[i].
      const std::string btn = Str(args, "btnName", "btn"), area = Str(args, "areaName", "area");
      std::vector<std::pair<std::string, std::string>> pairs;
      // Entries that are negative or not whole numbers name no piece and are skipped. An _ans of
      // 0, 1 pairs btn0 with area0 and btn1 with area1.
      for (size_t i = 0; i < ans.size(); ++i)
        if (ans[i].is_number_integer() && ans[i].get<int>() >= 0)
          pairs.push_back({btn + std::to_string(ans[i].get<int>()), area + std::to_string(i)});
      SamePairs(pairs, s, faults);
    } else if (cls == "Link_Single" || cls == "Link_Single4" || cls == "Link_Multi") {
      const std::string btn = Str(args, "btnName", "btn");
      // The linking classes keep their answer under "answer", not "_ans", and both ends of a link
      // are buttons.
      const Value& answer = args["answer"];
      std::vector<std::pair<std::string, std::string>> pairs;
      for (size_t i = 0; i < answer.size(); ++i) {
        std::vector<int> partners;
        // An entry is either a list of partners or a single one; both are brought into one list so
        // that the pairing below is the same.
        if (answer[i].is_array()) {
          for (const Value& v : answer[i]) partners.push_back(v.get<int>());
        } else if (answer[i].is_number_integer()) {
          partners.push_back(answer[i].get<int>());
        }
        // Only partners with a higher number are taken, so a link noted at both ends is counted
        // once: 0 with 1 is kept and 1 with 0 dropped. This matters to SamePairs, where the same
        // link counted twice would pass for two pairs making one whole. Negative entries drop out
        // as well.
        for (int j : partners)
          if (j > static_cast<int>(i)) pairs.push_back({btn + std::to_string(i), btn + std::to_string(j)});
      }
      SamePairs(pairs, s, faults);
    } else if (cls == "Drag_Free_Copy_Tanmi3") {
      TrayFaults(s, args, faults);
    } else if (cls == "Click_Switch" || cls == "Click_SwitchV2") {
      // The ticked items are those with the most, those with the fewest, or
      // (pictures of two groups) those whose groups are the same or differ.
      const std::string btn = Str(args, "btnName", "btn");
      const int jump = args["_btnJumpFrame"].get<int>();
      // Three lists in step with _ans: entry i of each describes button i. An answer equal to the
      // jump frame means ticked, so a jump frame of 2 with the answers 2, 1, 1 ticks only btn0.
      std::vector<bool> ticked;
      std::vector<std::optional<int>> counts;
      std::vector<std::vector<int>> groups;
      for (size_t i = 0; i < ans.size(); ++i) {
        ticked.push_back(ans[i].get<int>() == jump);
        const Picture* p = s.Item(btn + std::to_string(i));
        counts.push_back(p ? catalogue::Quantity(*p) : std::nullopt);
        groups.push_back(p ? catalogue::GroupCounts(*p) : std::vector<int>{});
      }
      // True only if the property holds for every ticked item and for no unticked one; a single
      // exception either way is enough to fail.
      auto separates = [&](auto has) {
        for (size_t i = 0; i < ticked.size(); ++i)
          if (ticked[i] != has(i)) return false;
        return true;
      };
      // Every picture must have exactly two groups. A button without a picture has an empty list
      // here and so rules this reading out.
      const bool allGroups = !groups.empty() && std::all_of(groups.begin(), groups.end(), [](auto& g) {
        return g.size() == 2;
      });
      // One button without a number is enough to rule out comparing by most or fewest.
      const bool allCounted = !counts.empty() && std::all_of(counts.begin(), counts.end(), [](auto c) {
        return c.has_value();
      });
      // Starts false for an empty answer, as the loop would otherwise leave it true with no
      // sentence seen.
      bool allSentences = !ans.empty();
      for (size_t i = 0; i < ans.size(); ++i) {
        const Picture* p = s.Item(btn + std::to_string(i));
        // A sentence is a card whose parts are joined by a space and include an equals sign; a sum
        // such as "3 + 12" is not one.
        allSentences = allSentences && p && p->kind == Picture::Kind::Card && p->join == " " &&
                       std::any_of(p->parts.begin(), p->parts.end(), [](const Picture& t) {
                         return t.kind == Picture::Kind::Sign && t.sign == '=';
                       });
      }
      // The order of the three readings matters, since a card of two groups also has a total. The
      // pairs 4 and 4, 3 and 5, 5 and 5 total 8, 8 and 10: compared as groups, the first and third
      // are the same, while their totals would say nothing about that.
      if (allSentences) {
        // The pointer can be followed without a test, because allSentences holds only if every
        // button has a picture.
        auto holds = [&](size_t i) { return catalogue::SentenceHolds(*s.Item(btn + std::to_string(i))); };
        // The ticks may mark the true sentences or the false ones, but not a mixture. If they fit,
        // the buttons are noted as judged, so the last loop does not report their false sentences;
        // if they do not fit, false sentences are reported there as well.
        if (!separates(holds) && !separates([&](size_t i) { return !holds(i); }))
          faults.push_back("the ticked sentences are not the true ones (or the false ones)");
        else
          for (size_t i = 0; i < ticked.size(); ++i) judged.insert(btn + std::to_string(i));
      } else if (allGroups) {
        // Two groups are the same when their numbers are equal; what the groups picture does not
        // matter.
        auto same = [&](size_t i) { return groups[i][0] == groups[i][1]; };
        if (!separates(same) && !separates([&](size_t i) { return !same(i); }))
          faults.push_back("the ticked pictures are not those whose groups are the same (or differ)");
      } else if (allCounted && counts.size() >= 2) {
        // The first count starts both ends of the range, which the size test just above makes
        // possible.
        int most = *counts[0], fewest = *counts[0];
        for (auto c : counts) most = std::max(most, *c), fewest = std::min(fewest, *c);
        // The question says which: the most, the fewest, or else the ticked
        // ones share a number or lie on one side of one.
        auto says = [&](std::initializer_list<const char*> words) {
          // A plain search in the question, so capitals matter and a word inside a longer one also
          // counts. Words for the most are tried before those for the fewest, so a question with
          // both is judged by the most.
          return std::any_of(words.begin(), words.end(), [&](const char* w) {
            return spec.asks.find(w) != std::string::npos;
          });
        };
        if (says({"more", "most", "bigger", "taller", "longer"})) {
          // All pictures that share the greatest number must be ticked, not just one of them.
          if (!separates([&](size_t i) { return *counts[i] == most; }))
            faults.push_back("the ticked pictures are not those with the most");
        } else if (says({"fewer", "fewest", "less", "smaller", "shorter"})) {
          if (!separates([&](size_t i) { return *counts[i] == fewest; }))
            faults.push_back("the ticked pictures are not those with the fewest");
        } else {
          bool found = false;
          // Tries each number from the fewest to the most as the shared number, the lower bound or
          // the upper bound. With counts 3, 5, 8 and the last two ticked, 3 fits in no way, but
          // "at least 4" does. Ticking 3 and 8 fits no number and gives the fault.
          for (int t = fewest; t <= most && !found; ++t)
            found = separates([&](size_t i) { return *counts[i] == t; }) ||
                    separates([&](size_t i) { return *counts[i] >= t; }) ||
                    separates([&](size_t i) { return *counts[i] <= t; });
          if (!found) faults.push_back("the ticked pictures share no number and lie on no side of one");
        }
      }
    }
  }
  // Runs over all items, whatever the mechanics. A picture that is no sentence counts as holding,
  // so only false equations are reported.
  for (const catalogue::ItemSpec& i : spec.items) {
    if (!catalogue::SentenceHolds(i.picture) && !judged.count(i.name)) faults.push_back(i.name + ": the sentence " + i.shows + " is not true");
    // The words an item shows must be exactly those its data gives, so neither can be changed
    // without the other.
    if (catalogue::Describe(i.picture) != i.shows) faults.push_back(i.name + " says " + i.shows + " but pictures " +
                                                                    catalogue::Describe(i.picture));
  }
  return faults;
}

TEST(Pictures, CountedPicturesAgreeWithTheAnswersEveryScreenAccepts) {
  // Counts the pictures that have a quantity. It guards against a test that passes because
  // pictures are read as plain text and every rule skips them.
  int judged = 0;
  for (const catalogue::LessonSpec& l : catalogue::Lessons())
    for (const ScreenSpec& s : l.screens) {
      SCOPED_TRACE("lesson " + std::to_string(l.lesson) + " " + s.movie);
      for (const std::string& f : CountFaults(s)) ADD_FAILURE() << f;
      // has_value gives true or false, which adds 1 or 0.
      for (const catalogue::ItemSpec& i : s.items) judged += catalogue::Quantity(i.picture).has_value();
    }
  // The rules have something to judge: most counted pictures are read as data.
  EXPECT_GT(judged, 300);
}

// A small screen of each rule, right and with one picture wrong.
TEST(Pictures, AMismatchedPictureIsFound) {
  using namespace catalogue;
  using namespace catalogue::build;
  // Neither string contains a word such as "more" or "fewer", so a switching screen with this text
  // is not judged by most or fewest.
  const ScreenText text{"test", "test"};
  auto Plate = [](int n) { return Holding("plate", Many(n, "strawberry")); };
  auto Pair = [](int a, int b) { return TwoGroups(Dots(a), Dots(b)); };
  // A dot card labelled as a frame still counts its dots, which the tens screen below relies on.
  auto Frame = [](int n) { return Labelled(DotCard(n), "frame with"); };
  struct Case {
    std::string what;
    ScreenSpec right, wrong;
  };
  // The middle area expects ">", so a sign place is right there and wrong in the last one, which
  // expects 5.
  auto slots = [&](const Pics& places) {
    return Screen("numbered slot filling",
                  {DragFillNum({.btnNums = {7, 5, ">", "<"}, ._ans = {7, ">", 5}})}, Single(), text,
                  Pictures("area", places));
  };
  // The exchange lets the first two places swap, so 10, 7, 17 is accepted beside the stored 7, 10,
  // 17. The third area shows only words and is not counted.
  auto copies = [&](const Pics& places) {
    return CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {7, 10, 17}},
                    AnyOf(0, "Check", Exchanges({7, 10, 17}, {{{0, 1}}})), text, places);
  };
  // The cards are linked 0 with 1 and 2 with 3, so each two neighbours must agree.
  auto links = [&](const Pics& cards) {
    return Screen("linking", {LinkSingle({.answer = Pairs(4)})}, Single(), text, Pictures("btn", cards));
  };
  // The question contains "more", which sends this screen to the rule of the most; only the first
  // plate is ticked.
  auto tick = [&](const Pics& plates) {
    return Screen("switching", {Switch({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 1}})}, Single(),
                  {"three plates", "Tick the plate with more."}, Pictures("btn", plates));
  };
  // Here the jump frame is 1, so the answers 1, 2, 1 tick the first and third cards. The same
  // screen serves for pairs of groups and for sentences.
  auto same = [&](const Pics& cards) {
    return Screen("switching", {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 1}})},
                  Single(), text, Pictures("btn", cards));
  };
  // Piece i belongs in area i, so one dot meets the first frame and two dots the second.
  auto tens = [&](const Pics& frames) {
    return Screen("slot filling", {DragFill({._ans = {0, 1}})}, Single(), text,
                  Concat<catalogue::ItemSpec>({Pictures("btn", {Dots(1), Dots(2)}), Pictures("area", frames)}));
  };
  // Seven pieces with seven limits: the first may be copied 6 times, the next five once each and
  // the last 3 times. The pieces given must keep this order, or the limits fall on the wrong ones.
  auto tray = [&](const Pics& pieces) {
    return BuildingScreen(text, Tanmi3({.btnCount = 7, ._limits = {6, 1, 1, 1, 1, 1, 3}, ._scales = {5, 2}}), pieces);
  };
  // Each wrong screen differs from its right one so that one rule alone is broken. In the case of
  // the false sentence, 3 + 12 = 16 has no quantity, so the linking rule skips that pair and only
  // the check of the items reports it.
  const std::vector<Case> cases = {
      {"an area shows another number", slots({Many(7, "hat"), SignPlace(), Many(5, "hat")}),
       slots({Many(7, "hat"), SignPlace(), Many(6, "hat")})},
      {"a sign place expects a number", slots({Many(7, "hat"), SignPlace(), Many(5, "hat")}),
       slots({Many(7, "hat"), SignPlace(), SignPlace()})},
      {"either part first, not a third number", copies({Many(7, "duck"), Many(10, "duck"), Words("all")}),
       copies({Many(7, "duck"), Many(9, "duck"), Words("all")})},
      {"linked cards differ", links({Many(3, "cat"), Many(3, "dog"), Expr({2, '+', 3}), Numeral(5)}),
       links({Many(3, "cat"), Many(4, "dog"), Expr({2, '+', 3}), Numeral(5)})},
      {"the ticked plate has not the most",
       tick({Plate(7), Plate(5), Plate(6)}), tick({Plate(5), Plate(7), Plate(6)})},
      {"a ticked pair is not the same", same({Pair(4, 4), Pair(3, 5), Pair(5, 5)}),
       same({Pair(4, 4), Pair(3, 5), Pair(5, 6)})},
      {"pieces do not make the same ten", tens({Frame(9), Frame(8)}), tens({Frame(9), Frame(7)})},
      {"a tray gives more copies than its tiles count", tray(Concat<Picture>({{One("child")}, Tiles(2, 6), {One("bus")}})),
       tray(Concat<Picture>({{One("child")}, Tiles(1, 5), {One("bus")}}))},
      {"a tray piece pictures the whole tray", tray(Concat<Picture>({{One("child")}, Tiles(2, 6), {One("bus")}})),
       tray(Concat<Picture>({{One("child")}, Tiles(2, 6), {Words("bus, stop or sign")}}))},
      {"a tray has a tile twice", tray(Concat<Picture>({{One("child")}, Tiles(6, 10), {SignOf('+')}})),
       tray(Concat<Picture>({{One("child")}, Tiles(6, 9), {Tile(6), SignOf('+')}}))},
      {"a false sentence", links({Expr({3, '+', 12, '=', 15}), Numeral(15), Numeral(2), Numeral(2)}),
       links({Expr({3, '+', 12, '=', 16}), Numeral(16), Numeral(2), Numeral(2)})},
      // False sentences belong on a screen that asks which are true, when
      // the ticked ones are the true ones.
      {"the ticked sentences are not the true ones",
       same({Expr({4, '+', 4, '=', 8}), Expr({3, '+', 5, '=', 9}), Expr({5, '+', 5, '=', 10})}),
       same({Expr({4, '+', 4, '=', 8}), Expr({3, '+', 5, '=', 8}), Expr({5, '+', 5, '=', 10})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CountFaults(c.right), std::vector<std::string>{});
    // Exactly one fault: none would mean that the rule is blind, more that another rule answers
    // for the same slip.
    EXPECT_EQ(CountFaults(c.wrong).size(), 1u);
  }
}

// The reading of lesson words into data, and the words back.
TEST(Pictures, LessonWordsReadAsData) {
  using K = Picture::Kind;
  // The words go through ParsePicture, and the result is compared by its kind, by its quantity and
  // by the words Describe makes of it.
  struct Case {
    std::string words;
    K kind;
    std::optional<int> quantity;
  };
  // The quantity is what the whole picture stands for: "3 + 12" gives 15, "17 - 8" gives 9, and a
  // blank in an equation gives the missing number, so "10 + _ = 14" is 4. "4 + _" has no result to
  // solve it from and gives none. Coins count by value: 5, 1 and 1 make 7.
  const std::vector<Case> cases = {
      {"7 hats", K::Things, 7},
      {"1 sun", K::Things, 1},
      {"hat", K::Things, std::nullopt},
      {"apples", K::Things, std::nullopt},
      {"plate of 7 strawberries", K::Container, 7},
      {"box of 1 egg", K::Container, 1},
      {"jar of 13", K::Container, 13},
      {"cake with 17 candles", K::Container, 17},
      {"ladybird 11 spots", K::Container, 11},
      {"4 and 4", K::Card, 8},
      {"domino 2 and 5", K::Card, 7},
      {"dot card 15", K::Card, 15},
      {"frame with 6", K::Card, 6},
      {"3 + 12", K::Card, 15},
      {"17 - 8", K::Card, 9},
      {"10 + _ = 14", K::Card, 4},
      {"4 + _", K::Card, std::nullopt},
      {"words: 10 + 7 = 17", K::Card, 17},
      {"number tile showing 5", K::Numeral, 5},
      {"balloon 11", K::Numeral, 11},
      {"basket 11", K::Numeral, 11},
      {"clock at 7", K::Numeral, 7},
      {"ten beads and 1 bead", K::Card, 11},
      {"ten and 3 sticks", K::Card, 13},
      {"5 coin and 5 coin", K::Card, 10},
      {"10 coin, 1 coin and 1 coin", K::Card, 12},
      {"purse of 5 coin, 1 coin and 1 coin", K::Container, 7},
      {"5", K::Numeral, 5},
      {"number tile showing >", K::Sign, std::nullopt},
      {"sign", K::Sign, std::nullopt},
      {"plus sign", K::Sign, std::nullopt},
      {"10 coin", K::Token, 10},
      {"colour button #FF0000", K::Colour, std::nullopt},
      {"triangle", K::Shape, std::nullopt},
      {"triangle outline", K::Shape, std::nullopt},
      {"circle shadow", K::Shape, std::nullopt},
      {"region to colour", K::Region, std::nullopt},
      // Words naming nothing of the vocabulary, or read otherwise than written.
      {"3 and 4 cars, then 7 and 2 cars", K::Text, std::nullopt},
      {"purse of 1 coins", K::Text, std::nullopt},
      {"flag between 10 and 12", K::Text, std::nullopt},
      {"gap after 10", K::Text, std::nullopt},
      {"7 unicorns", K::Text, std::nullopt},
      {"part", K::Text, std::nullopt},
      {"ten", K::Text, std::nullopt},
      {"ten frame", K::Text, std::nullopt},
      {"ten bead and 1 bead", K::Text, std::nullopt},
      {"5 coin, 1 coin, 1 coin", K::Text, std::nullopt},
      {"5 coin and 1 coin and 1 coin", K::Text, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    const Picture p = catalogue::ParsePicture(c.words);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(catalogue::Quantity(p), c.quantity);
    // The words must come back unchanged, also for those kept as plain text. CountFaults compares
    // an item's words with Describe in the same way, so a wording that changed on the way would be
    // reported there.
    EXPECT_EQ(catalogue::Describe(p), c.words);
  }
  // The six digits after the sign are read as one hexadecimal number.
  const Picture colour = catalogue::ParsePicture("colour button #FA7291");
  EXPECT_EQ(colour.colour, 0xFA7291u);
  // The groups stay apart here, while Quantity would give their total, 8.
  EXPECT_EQ(catalogue::GroupCounts(catalogue::ParsePicture("3 and 5")), (std::vector<int>{3, 5}));
  // Data stated directly words itself the way the lessons write it.
  EXPECT_EQ(catalogue::Describe(catalogue::Many(7, "hat")), "7 hats");
  EXPECT_EQ(catalogue::Describe(catalogue::Holding("plate", catalogue::Many(5, "strawberry"))),
            "plate of 5 strawberries");
  EXPECT_EQ(catalogue::Describe(catalogue::TwoGroups(catalogue::Dots(4), catalogue::Dots(4))), "4 and 4");
  // A colour is data beside its name; a colour the volume does not paint is a slip.
  const Picture red = catalogue::InColour(catalogue::One("bead"), "red");
  EXPECT_EQ(catalogue::Describe(red), "red bead");
  EXPECT_NE(red.colour, catalogue::InColour(catalogue::One("bead"), "blue").colour);
  // A colour name without a known value throws instead of leaving the picture uncoloured.
  EXPECT_THROW(catalogue::InColour(catalogue::ShapeOf("circle"), "purple"), std::logic_error);
}

// Sentences whose terms are groups of things count them as numbers.
TEST(Pictures, SentencesOfThingsCountTheirGroups) {
  using namespace catalogue;
  struct Case {
    Picture sentence;
    std::string words;
    std::optional<int> quantity;
  };
  // A blank is solved from the rest, on either side of the equals sign: 3 + _ = 10 gives 7, 6 = 5
  // + _ gives 1 and 14 = _ + 4 gives 10. Things without a number leave the sum open, and a
  // complete but false sentence has no quantity.
  const std::vector<Case> cases = {
      {Expr({Many(9, "apple"), '+', Many(5, "apple")}), "9 apples + 5 apples", 14},
      {Expr({Many(3, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}), "3 counters + _ = 10", 7},
      {Labelled(Expr({6, '=', Dots(5), '+', Blank()}), "domino"), "domino 6 = 5 + _", 1},
      {Expr({14, '=', Blank(), '+', 4}), "14 = _ + 4", 10},
      {Expr({Some("apple"), '+', 2}), "apples + 2", std::nullopt},
      {Expr({Many(2, "cat"), '+', Many(2, "cat"), '=', Many(5, "cat")}), "2 cats + 2 cats = 5 cats", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Describe(c.sentence), c.words);
    EXPECT_EQ(Quantity(c.sentence), c.quantity);
  }
  // Relies on the false sentence, 2 + 2 = 5, being the last case; new cases belong before it.
  EXPECT_FALSE(SentenceHolds(cases.back().sentence));
}

}  // namespace
