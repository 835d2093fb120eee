// The teacher's guide (Guide.h): its words, what each screen's Check button
// accepts, read from the check rule and the mechanics' answers; its pages;
// and the screens' pictures, taken headless.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppFolder.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/MechanicSpec.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/Index.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "Guide.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieJson.h"
#include "runtime/PointerEvent.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"

namespace guide {

namespace {

using catalogue::CheckCall;
using catalogue::CheckRule;
using catalogue::ScreenSpec;
using catalogue::Value;

std::string Num(int i) { return std::to_string(i); }

// The separator goes in front of each part but the first, so an empty list gives "" and a single
// part comes back unchanged.
std::string Join(const std::vector<std::string>& parts, const std::string& sep = ", ") {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

// What the item `name` pictures, as the catalogue words it ("" when it says nothing).
std::string Shows(const ScreenSpec& s, const std::string& name) {
  // The name has to match exactly, and the first item that carries it wins.
  for (const auto& item : s.items)
    if (item.name == name) return item.shows;
  return "";
}

// "place 2 (5 children)": an item by its place among its kind, counted from 1.
std::string Named(const ScreenSpec& s, const std::string& word, const std::string& prefix, int k) {
  // `k` counts from 0 in the item's name and from 1 in the words: with prefix "area" and k = 1 the
  // lookup is for "area1" while the text reads "place 2".
  std::string what = Shows(s, prefix + Num(k));
  return word + " " + Num(k + 1) + (what.empty() ? "" : " (" + what + ")");
}

// Strings come out bare, without the quotes that dump() would put round them. Whole numbers are
// written in decimal, and anything else, such as a fraction or a list, falls back to its JSON
// text.
std::string Text(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return Num(v.get<int>());
  return v.dump();
}

// A key that is absent and a key whose value is not a string are treated alike: both give
// `fallback`.
std::string ArgText(const Value& args, const char* key, const std::string& fallback) {
  auto it = args.find(key);
  return it != args.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The nearest of a few colour names a child knows.
std::string ColourName(uint32_t rgb) {
  // Several shades share a name, so a palette that uses both 0x00FF00 and 0x008000 says "green"
  // for each of them.
  static const std::pair<uint32_t, const char*> kNames[] = {
      {0xFF0000, "red"},    {0xFF8000, "orange"}, {0xFFFF00, "yellow"}, {0x00FF00, "green"},
      {0x008000, "green"},  {0x0000FF, "blue"},   {0x00FFFF, "light blue"}, {0x800080, "purple"},
      {0xFF00FF, "pink"},   {0xFFC0CB, "pink"},   {0x8B4513, "brown"},  {0x000000, "black"},
      {0xFFFFFF, "white"},  {0x808080, "grey"}};
  auto dist = [rgb](uint32_t c) {
    double d = 0;
    // Squared distance summed over red, green and blue; bits above the low 24 play no part. For
    // 0xFF9900 the distance to orange is 25 * 25 = 625 and to yellow 102 * 102 = 10404, so it is
    // called orange.
    for (int shift : {16, 8, 0}) d += std::pow(double((rgb >> shift) & 0xFF) - double((c >> shift) & 0xFF), 2);
    return d;
  };
  const char* best = kNames[0].second;
  double bestD = dist(kNames[0].first);
  // The comparison is strict, so on a tie the earlier entry of the table keeps its place.
  for (const auto& [c, name] : kNames)
    if (double d = dist(c); d < bestD) best = name, bestD = d;
  return best;
}

// The items of `prefix` 0 .. n-1 grouped by the words for each: "place 1, place 3: red".
std::string Grouped(const ScreenSpec& s, const std::string& word, const std::string& prefix,
                    const std::vector<std::pair<int, std::string>>& entries) {
  // A vector rather than a map, so the groups come out in the order their words first appear.
  // Entries (0, red), (1, blue), (2, red) with the word "place" give "place 1, place 3: red; place
  // 2: blue", plus what the catalogue says of each place.
  std::vector<std::pair<std::string, std::vector<std::string>>> groups;
  for (const auto& [k, what] : entries) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == what; });
    if (it == groups.end()) {
      groups.push_back({what, {}});
      // push_back may move the vector's storage, so the iterator has to be taken afresh before it
      // is used below.
      it = groups.end() - 1;
    }
    it->second.push_back(Named(s, word, prefix, k));
  }
  std::vector<std::string> out;
  for (const auto& [what, items] : groups) out.push_back(Join(items) + ": " + what);
  return Join(out, "; ");
}

// One check call of a mechanic, in words; `answer` is the answer it judges by.
std::string DescribeCall(const ScreenSpec& s, const catalogue::MechanicSpec& m, const std::string& op,
                         const Value& answer) {
  // The mechanic's class, and for some classes the check's op, picks the wording. The order of the
  // branches matters: two classes appear in two branches each, and the one that tests for Check2
  // has to be settled before the plainer one is reached. In each branch answer[k] belongs to item
  // k, but what it holds differs from class to class.
  const Value args = catalogue::ArgsJson(m);
  const std::string& cls = m.cls;
  // Also the way out when AnswerOf found no answer and handed back null; the branches below count
  // on a list.
  if (!answer.is_array()) return "the pieces as the screen sets them";
  const int n = static_cast<int>(answer.size());

  // The answer holds the number wanted at each place. The two classes keep the prefix of their
  // places under different argument names, hence the choice of key.
  if (cls == "Drag_FillNumCopy" || cls == "Drag_FillNum") {
    const std::string area = ArgText(args, cls == "Drag_FillNum" ? "areaName" : "_areaName", "area");
    std::vector<std::string> places;
    for (int k = 0; k < n; ++k) {
      std::string want = Text(answer[k]);
      // -1 stands for a place that must stay empty, so it is put in words instead of being shown
      // as a number.
      if (want.empty() || want == "-1") want = "left empty";
      places.push_back(Named(s, "place", area, k) + ": " + want);
    }
    return "the number places read " + Join(places, "; ");
  }
  // answer[k] is the piece that belongs on place k, and a negative or non-integer entry is passed
  // over. For [2, -1, 0] the text is "place 1 holds piece 3; place 3 holds piece 1". Drag_Fill2
  // under Check2 is kept out because its entries are lists, which the next branch reads.
  if (cls == "Drag_Fill" || (cls == "Drag_Fill2" && op != "Check2")) {
    const std::string area = ArgText(args, "areaName", "area"), btn = ArgText(args, "btnName", "btn");
    std::vector<std::string> places;
    for (int k = 0; k < n; ++k)
      if (answer[k].is_number_integer() && answer[k].get<int>() >= 0)
        places.push_back(Named(s, "place", area, k) + " holds " + Named(s, "piece", btn, answer[k].get<int>()));
    return places.empty() ? "nothing is judged" : Join(places, "; ");
  }
  // Here answer[k] is a list of pieces, each of them right for place k; a place with an empty
  // list, or with no list, is not mentioned.
  if (cls == "Drag_Fill2" || (cls == "Drag_Free_NoCopy_PinBanV5" && op == "Check2")) {
    const std::string area = ArgText(args, "areaName", "area"), btn = ArgText(args, "btnName", "btn");
    std::vector<std::string> places;
    for (int k = 0; k < n; ++k) {
      if (!answer[k].is_array() || answer[k].empty()) continue;
      std::vector<std::string> ok;
      for (const Value& p : answer[k]) {
        std::string what = Shows(s, btn + Text(p));
        ok.push_back(what.empty() ? "piece " + Num(p.get<int>() + 1) : what);
      }
      // Pieces that look alike share one wording, and a teacher needs to read it only once.
      // std::unique drops equal neighbours only, so the sort has to come first.
      std::sort(ok.begin(), ok.end());
      ok.erase(std::unique(ok.begin(), ok.end()), ok.end());
      places.push_back(Named(s, "place", area, k) + " holds one of: " + Join(ok));
    }
    return places.empty() ? "nothing is judged" : Join(places, "; ");
  }
  // The reverse of the fill branches: `k` is the piece and answer[k] the place it goes to, so [1,
  // -1] reads "piece 1 on place 2" and leaves the second piece out. Check2 of this class never
  // gets here, as the branch above has taken it.
  if (cls == "Drag_Free_NoCopy_PinBanV5") {
    const std::string btn = ArgText(args, "btnName", "btn");
    std::vector<std::string> pieces;
    for (int k = 0; k < n; ++k)
      if (answer[k].is_number_integer() && answer[k].get<int>() >= 0)
        pieces.push_back(Named(s, "piece", btn, k) + " on " + Named(s, "place", "area", answer[k].get<int>()));
    return Join(pieces, "; ") + (op == "Check3" ? " (touching its place is enough)" : " (inside its place)");
  }
  // The answer gives how many pieces each place holds, not which ones.
  if (cls == "Drag_Free_NoCopy_CountArea") {
    const std::string area = ArgText(args, "_areaName", "area");
    std::vector<std::string> counts;
    for (int k = 0; k < n; ++k) counts.push_back(Named(s, "place", area, k) + " holds " + Text(answer[k]));
    return Join(counts, "; ") + " pieces";
  }
  if (cls == "Click_Switch" || cls == "Click_SwitchV2") {
    const std::string btn = ArgText(args, "btnName", "btn");
    // The frames that mean "switched" and "left alone" can be set per mechanic and default to 2
    // and 1. With the defaults [2, 1, 2] reads "picture 1, picture 3: switched; picture 2: left as
    // it is"; another frame is named by its number.
    const int jump = args.value("_btnJumpFrame", 2), rest = args.value("_btnDefaultFrame", 1);
    std::vector<std::pair<int, std::string>> entries;
    for (int k = 0; k < n; ++k) {
      int f = answer[k].get<int>();
      entries.push_back({k, f == jump ? "switched" : f == rest ? "left as it is" : "showing frame " + Num(f)});
    }
    return Grouped(s, "picture", btn, entries) + (cls == "Click_SwitchV2" ? " (after a click on the colour)" : "");
  }
  if (cls == "Click_SwitchColorV2") {
    const std::string btn = ArgText(args, "btnName", "btn");
    std::vector<std::pair<int, std::string>> entries;
    for (int k = 0; k < n; ++k) {
      // 0 means unpainted; other values are shown as the colour's number without any shift.
      int c = answer[k].get<int>();
      entries.push_back({k, c == 0 ? "not painted" : "painted with colour " + Num(c)});
    }
    return Grouped(s, "picture", btn, entries);
  }
  if (cls == "Print_Color2" || cls == "Print_Color5") {
    const std::string btn = ArgText(args, "_btnName", "btnA");
    std::vector<uint32_t> colours;
    // The palette is cut to its low 24 bits, which is the form ColourName compares. Without a
    // "_colors" list it stays empty, and then no index counts as a colour below.
    if (auto it = args.find("_colors"); it != args.end() && it->is_array())
      for (const Value& c : *it) colours.push_back(c.get<uint32_t>() & 0xFFFFFF);
    std::vector<std::pair<int, std::string>> entries;
    for (int k = 0; k < n; ++k) {
      int c = answer[k].get<int>();
      // An index inside the palette becomes a colour name and -1 accepts any colour. Any other
      // value reads "left blank", an index past the palette's end included.
      std::string what = c >= 0 && c < static_cast<int>(colours.size()) ? ColourName(colours[c])
                         : c == -1                                        ? "any colour"
                                                                          : "left blank";
      entries.push_back({k, what});
    }
    return Grouped(s, "part", btn, entries);
  }
  // answer[k] is the one card that card k is joined to, or -2 when it must stay alone.
  if (cls == "Link_Single" || cls == "Link_Single4") {
    const std::string btn = ArgText(args, "btnName", "btn");
    std::vector<std::string> pairs, alone;
    for (int k = 0; k < n; ++k) {
      int p = answer[k].get<int>();
      // A pair recorded at both ends is printed once, from its lower card. The second half catches
      // a pair recorded only at its higher card, where the partner does not point back. For [1, 0,
      // -2], card 1 prints "card 1 with card 2", card 2 adds nothing because card 1 points back to
      // it, and card 3 is listed as unjoined.
      if (p > k || (p >= 0 && p < n && answer[p].get<int>() != k))
        pairs.push_back(Named(s, "card", btn, k) + " with " + Named(s, "card", btn, p));
      else if (p == -2)
        alone.push_back(Named(s, "card", btn, k));
    }
    std::string out = "joined: " + Join(pairs, "; ");
    if (!alone.empty()) out += "; left unjoined: " + Join(alone, "; ");
    return out;
  }
  // Each entry is a list of partners, and only those with a higher index are printed, so a link
  // given at both ends appears once. [[1, 2], [0], [0]] reads "joined: card 1 with card 2 and card
  // 3". A link has to be listed at its lower card to show up.
  if (cls == "Link_Multi") {
    const std::string btn = ArgText(args, "btnName", "btn");
    std::vector<std::string> links;
    for (int k = 0; k < n; ++k) {
      std::vector<std::string> partners;
      for (const Value& p : answer[k])
        if (p.get<int>() > k) partners.push_back(Named(s, "card", btn, p.get<int>()));
      if (!partners.empty()) links.push_back(Named(s, "card", btn, k) + " with " + Join(partners, " and "));
    }
    return "joined: " + Join(links, "; ");
  }
  if (cls == "Print_Jump" || cls == "Print_JumpWithPen") {
    const std::string btn = ArgText(args, "btnName", "btn");
    std::vector<std::pair<int, std::string>> entries;
    for (int k = 0; k < n; ++k) {
      int f = answer[k].get<int>();
      // Frames from 2 up are stamps, numbered one less than the frame, so frame 3 is "stamp colour
      // 2". Of the values up to 1, -2 accepts any stamp and the rest mean no stamp.
      entries.push_back({k, f <= 1 ? (f == -2 ? "any stamp" : "not stamped") : "stamp colour " + Num(f - 1)});
    }
    return Grouped(s, "picture", btn, entries);
  }
  // A class without a branch above still gets a line, so a new mechanic shows this general wording
  // until it has a branch of its own.
  return "as the screen's answer says";
}

// The answer a call judges by: its own, else the one the mechanic was given.
Value AnswerOf(const ScreenSpec& s, const CheckCall& call) {
  // The call's own answer goes first because one mechanic can be checked against several answers.
  // Failing that, "_ans" is looked up before "answer" among the mechanic's arguments. An index
  // outside the mechanics, or no answer at all, gives null, which DescribeCall puts in general
  // words.
  if (!call.answer.is_null()) return call.answer;
  if (call.mechanic < 0 || call.mechanic >= static_cast<int>(s.mechanics.size())) return Value();
  const Value args = catalogue::ArgsJson(s.mechanics[call.mechanic]);
  for (const char* key : {"_ans", "answer"})
    if (auto it = args.find(key); it != args.end()) return *it;
  return Value();
}

// The alternatives to the first answer, in words, each by the places where
// it differs from it: two places swapped read "may swap"; an alternative that
// only combines changes already named is left out.
std::vector<std::string> Alternatives(const ScreenSpec& s, const std::vector<CheckCall>& calls) {
  std::vector<std::string> out;
  if (calls.empty()) return out;
  const Value first = AnswerOf(s, calls[0]);
  const catalogue::MechanicSpec& m0 = s.mechanics[calls[0].mechanic];
  const std::string area = m0.cls == "Drag_FillNum" ? "areaName" : "_areaName";
  const std::string prefix = ArgText(catalogue::ArgsJson(m0), area.c_str(), "area");
  std::vector<std::vector<std::pair<int, Value>>> named;  // the changes named so far
  for (size_t c = 1; c < calls.size(); ++c) {
    const Value alt = AnswerOf(s, calls[c]);
    // Comparing place by place makes sense only for the same mechanic, the same op and two lists
    // of equal length. An alternative that differs in one of these is described whole, and it is
    // not added to `named`.
    if (calls[c].mechanic != calls[0].mechanic || calls[c].op != calls[0].op || !alt.is_array() ||
        !first.is_array() || alt.size() != first.size()) {
      out.push_back("or " + DescribeCall(s, s.mechanics[calls[c].mechanic], calls[c].op, alt));
      continue;
    }
    // The places where this alternative departs from the first answer, each with the value it has
    // there, in rising order of place.
    std::vector<std::pair<int, Value>> diff;
    for (size_t k = 0; k < alt.size(); ++k)
      if (alt[k] != first[k]) diff.push_back({static_cast<int>(k), alt[k]});
    // The same answer given twice adds no line.
    if (diff.empty()) continue;
    // Made of changes already named?
    std::vector<std::pair<int, Value>> left = diff;
    // Take first = [1, 2, 3, 4]. The alternatives [2, 1, 3, 4] and [1, 2, 4, 3] are named as two
    // swaps. Then [2, 1, 4, 3] differs in four places, each swap strikes out two of them, nothing
    // is left, and it is not printed.
    for (const auto& change : named) {
      // The test is made against `left`, not `diff`, so a change counts only if its parts have not
      // been used up by an earlier one. It also ensures that each find in the erase loop below
      // succeeds.
      const bool inside = std::all_of(change.begin(), change.end(), [&](const auto& e) {
        return std::find(left.begin(), left.end(), e) != left.end();
      });
      if (!inside) continue;
      for (const auto& e : change) left.erase(std::find(left.begin(), left.end(), e));
    }
    if (left.empty()) continue;
    // The whole difference is kept, not just what was left over, because the line printed below
    // names the whole of it.
    named.push_back(diff);
    // `b` is -1 unless exactly two places differ, since only then can it be a swap. With first [2,
    // 3, 5] and alternative [3, 2, 5], a = 0 and b = 1, each holds the other's value, and the line
    // says place 1 and place 2 may swap.
    const int a = diff[0].first, b = diff.size() == 2 ? diff[1].first : -1;
    if (b >= 0 && alt[a] == first[b] && alt[b] == first[a]) {
      out.push_back(Named(s, "place", prefix, a) + " and " + Named(s, "place", prefix, b) +
                    " may swap (either order)");
      continue;
    }
    std::vector<std::string> places;
    for (const auto& [k, v] : diff) places.push_back(Named(s, "place", prefix, k) + ": " + Text(v));
    // Several differences are marked "together" because changing only some of them need not give a
    // right answer.
    out.push_back("also right" + std::string(diff.size() > 1 ? ", together" : "") + ": " + Join(places, "; "));
  }
  return out;
}

// The elements as texts, ready for Join; a value that is not a list gives no texts.
std::vector<std::string> Ints(const Value& v) {
  std::vector<std::string> out;
  if (v.is_array())
    for (const Value& e : v) out.push_back(Text(e));
  return out;
}

// Each known rule name has its own reading of `params`, so a branch and the catalogue's entries
// for that rule must agree on the keys. Missing keys fall back to an empty list or a plain number.
// Except under "value tokens", the rule's calls are not described here.
std::vector<std::string> OwnRule(const ScreenSpec& s) {
  const CheckRule& c = s.check;
  const Value& p = c.params;
  const std::string& rule = c.rule;
  std::vector<std::string> out;
  if (rule == "sums with fixed results") {
    // With 3 places and the results [5, 6] the line begins "each number sentence of 3 places ends
    // with its result (5, 6)".
    out.push_back("each number sentence of " + Text(p.value("places", Value(3))) +
                  " places ends with its result (" + Join(Ints(p.value("results", Value::array()))) +
                  ") and the numbers before it add up to that result; any numbers that do are right");
  } else if (rule == "fixed pairs in either order") {
    // A sentence is two parts and their sum: [2, 3, 5] is written "2 + 3 = 5". An entry of another
    // length is passed over.
    std::vector<std::string> sentences;
    for (const Value& t : p.value("sentences", Value::array()))
      if (t.size() == 3) sentences.push_back(Text(t[0]) + " + " + Text(t[1]) + " = " + Text(t[2]));
    out.push_back("the sentences " + Join(sentences, "; ") + ", each with its two parts in either order");
  } else if (rule == "pairs that make") {
    out.push_back("every two neighbouring places add up to " + Text(p.value("total", Value(0))));
  } else if (rule == "resultCheck") {
    // The n-th set lists the pieces that are right for the n-th place; `k` does the counting. The
    // prefixes "btn" and "area" are fixed here, as this rule reads no mechanic's arguments.
    std::vector<std::pair<int, std::string>> entries;
    int k = 0;
    for (const Value& set : p.value("sets", Value::array())) {
      std::vector<std::string> ok;
      for (const Value& piece : set) {
        std::string what = Shows(s, "btn" + Text(piece));
        ok.push_back(what.empty() ? "piece " + Num(piece.get<int>() + 1) : what);
      }
      std::sort(ok.begin(), ok.end());
      ok.erase(std::unique(ok.begin(), ok.end()), ok.end());
      // Places whose sets come to the same words are merged by Grouped, which works because each
      // list has been sorted and cleared of repeats first.
      entries.push_back({k++, "one of " + Join(ok, " or ")});
    }
    out.push_back("every place holds a right piece: " + Grouped(s, "place", "area", entries));
  } else if (rule == "colour groups") {
    // The groups hold part indexes from 0, so [[0, 2], [1]] becomes "parts 1, 3; parts 2".
    std::vector<std::string> groups;
    for (const Value& g : p.value("groups", Value::array())) {
      std::vector<std::string> parts;
      for (const Value& r : g) parts.push_back(Num(r.get<int>() + 1));
      groups.push_back("parts " + Join(parts, ", "));
    }
    out.push_back("every part is coloured, each group in one colour and every group in a different colour: " +
                  Join(groups, "; "));
  } else if (rule == "pen pairs") {
    // Each pair holds two picture indexes, and an entry of another length is passed over. The
    // pictures that must stay unstamped come in a separate list and are mentioned only when there
    // are some.
    std::vector<std::string> pairs;
    for (const Value& pr : p.value("pairs", Value::array()))
      if (pr.size() == 2)
        pairs.push_back(Named(s, "picture", "btn", pr[0].get<int>()) + " with " +
                        Named(s, "picture", "btn", pr[1].get<int>()));
    std::string line = "each pair stamped with one pen, every pair with a different pen: " + Join(pairs, "; ");
    std::vector<std::string> alone;
    for (const Value& u : p.value("unstamped", Value::array())) alone.push_back(Named(s, "picture", "btn", u.get<int>()));
    if (!alone.empty()) line += "; left unstamped: " + Join(alone, "; ");
    out.push_back(line);
  } else if (rule == "parts add up") {
    // Indexes from 0 become places from 1: parts [0, 1] with whole 2 read "places 1, 2 add up to
    // place 3".
    std::vector<std::string> parts;
    for (const Value& a : p.value("parts", Value::array())) parts.push_back(Num(a.get<int>() + 1));
    out.push_back("no place is empty, and places " + Join(parts) + " add up to place " +
                  Num(p.value("whole", 0) + 1) + "; any numbers that do are right");
  } else if (rule == "value tokens") {
    // A group's tokens are indexes into the shared `values` list. With values [1, 2, 5], tokens
    // [0, 2] and sum 6 the line is "coins chosen from 1, 5 make 6"; an index past the end of the
    // list shows as "?".
    std::vector<std::string> groups;
    for (const Value& g : p.value("groups", Value::array())) {
      std::vector<std::string> coins;
      const Value values = p.value("values", Value::array());
      for (const Value& t : g.value("tokens", Value::array())) {
        int i = t.get<int>();
        coins.push_back(i < static_cast<int>(values.size()) ? Text(values[i]) : "?");
      }
      groups.push_back("coins chosen from " + Join(coins) + " make " + Text(g.value("sum", Value(0))));
    }
    out.push_back(Join(groups, "; "));
    // This rule may carry ordinary check calls besides the coins, and each adds a line that starts
    // with "and".
    for (const CheckCall& call : c.calls)
      out.push_back("and " + DescribeCall(s, s.mechanics[call.mechanic], call.op, AnswerOf(s, call)));
  } else {
    // An unknown rule is quoted by name, so the page still shows that the screen judges something.
    out.push_back("the screen's own rule \"" + rule + "\"");
  }
  return out;
}

}  // namespace

// One pass over the characters, so the "&" of an entity just written is not escaped again. The
// apostrophe stays as it is, which means that attributes filled with this text must stand in
// double quotes, as they do in the pages below.
std::string Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

// The lines come back as finished HTML text: capitalised, escaped and closed with a full stop. An
// empty result means that nothing is judged, and LessonPage words the screen that way.
std::vector<std::string> Accepts(const ScreenSpec& s) {
  std::vector<std::string> out;
  const CheckRule& c = s.check;
  auto call = [&](const CheckCall& k) {
    if (k.mechanic < 0 || k.mechanic >= static_cast<int>(s.mechanics.size())) return std::string("?");
    return DescribeCall(s, s.mechanics[k.mechanic], k.op, AnswerOf(s, k));
  };
  switch (c.kind) {
    case CheckRule::Kind::Unwired:
    case CheckRule::Kind::Nothing:
      break;
    case CheckRule::Kind::Single:
      if (!c.calls.empty()) out.push_back(call(c.calls[0]));
      break;
    case CheckRule::Kind::AnyOf:
      if (!c.calls.empty()) {
        // The first call is the answer described in full; the others are told by how they differ
        // from it.
        out.push_back(call(c.calls[0]));
        for (const std::string& alt : Alternatives(s, c.calls)) out.push_back(alt);
      }
      break;
    case CheckRule::Kind::AllOf:
      // All the calls must hold, so the lines after the first start with "and".
      for (size_t i = 0; i < c.calls.size(); ++i) out.push_back((i ? "and " : "") + call(c.calls[i]));
      break;
    case CheckRule::Kind::Own:
      out = OwnRule(s);
      break;
  }
  for (std::string& line : out) {
    // std::toupper needs a value in the range of unsigned char, and a plain char may be negative.
    // Only the first byte is changed.
    if (!line.empty()) line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    line = Escape(line) + ".";
  }
  return out;
}

}  // namespace guide

namespace guide {

// ---------------------------------------------------------------- pictures

namespace {

namespace fs = std::filesystem;

constexpr int kPictureWidth = 640;  // the screens' pictures: half the stage

// Opens screens headless by the shell's own steps, as --start does, and
// draws each once it has settled.
class Photographer {
 public:
  // `home`: the home movie, relative to the application folder (the working folder).
  explicit Photographer(std::string home) : home_(std::move(home)) {
    Codes::RegisterClasses(classes_);
    // The movie is read once for its size, frame rate and background, which each Take gives to a
    // new stage. When reading fails `movie_` keeps its default values, so Fault has to be asked
    // before the first Take.
    rt::MovieJson::Result r = rt::MovieJson::Read(home_);
    if (!r) {
      why_ = r.error.empty() ? "it cannot be read" : r.error;
      return;
    }
    movie_ = *r.movie;
  }
  // Why the home movie cannot be shown; "" when it can.
  const std::string& Fault() const { return why_; }

  // Opens `start` ("lession5/game1"; "" for the home screen with its
  // introduction closed, as a child's first touch leaves it), lets it play
  // for `settle` frames and writes its picture to `png`; "" on success, else
  // why not.
  std::string Take(const std::string& start, const fs::path& png, int settle = 30) {
    // Stage, backend and holder are made anew for each picture, so one screen leaves nothing on
    // the stage of the next.
    rt::Stage stage(movie_.width, movie_.height, movie_.fps);
    stage.SetBackground(movie_.background);
    rt::HeadlessBackend backend(stage);
    bool failed = false;
    // After the stage: the holder goes before the tree it was in.
    std::shared_ptr<rt::Holder> holder = rt::Holder::Create();
    holder->SetName("movie");
    stage.Root().AddChild(holder);
    // Common is a single instance shared by the whole process and outlives the stage, so it has to
    // be reset before each screen.
    Velunto::Common::getInstance().Reset();
    // The log position is noted before loading starts, so that a "start:" line from an earlier
    // picture cannot pass for this one.
    uint64_t from = rt::Log::Written();
    bool reached = false;
    // The callback writes to this function's locals by reference; they have to outlive the holder
    // that keeps it.
    holder->Load(home_, [&failed, &reached, &start](rt::Clip& top) {
      auto* home = dynamic_cast<Codes::Index*>(&top);
      if (home && start.empty()) {
        // The introduction is closed by sending its button the same Click event a touch gives. A
        // home movie without that button counts as reached straight away.
        if (auto* close = dynamic_cast<rt::Clip*>(home->Lookup("mcIntro/btn"))) {
          rt::PointerEvent click(rt::ev::Click, 0, 0);
          close->Dispatch(click);
        }
        reached = true;
        return;
      }
      // Success here does not set `reached`: the path to the screen has only begun, and the frame
      // loop below waits for its end.
      failed = !home || !Codes::StartPath(*home, start);
    });
    // A minute of played frames, not of clock time: at 24 frames a second that is 1440 frames.
    const int limit = static_cast<int>(60 * stage.Fps());
    for (int i = 0; i < limit && !reached && !failed; ++i) {
      // Covers a movie that fails to load, in which case the loop would otherwise run to its
      // limit.
      if (holder->GetState() == rt::Holder::State::Failed) {
        failed = true;
        break;
      }
      backend.Frame();
      // The screen has opened once the log holds exactly "start: " followed by the name asked for.
      // Moving `from` on after each frame keeps old lines from being read again.
      for (const std::string& line : rt::Log::Since(from)) reached = reached || line == "start: " + start;
      from = rt::Log::Written();
    }
    std::string why;
    const std::string what = start.empty() ? "the home screen" : start;
    if (failed) why = what + " names no screen of the volume, or the home movie cannot be shown";
    else if (!reached) why = what + " has not started after a minute";
    if (why.empty()) {
      // Further frames let what moves on entry come to rest before the picture is drawn.
      backend.Frames(settle);
      // One scale serves both directions, so the picture keeps the movie's proportions; the height
      // is rounded to whole pixels.
      const double scale = kPictureWidth / movie_.width;
      rt::Renderer renderer(kPictureWidth, static_cast<int>(std::lround(movie_.height * scale)), scale);
      renderer.Render(stage);
      std::error_code ec;
      // The error code is not looked at, because a folder that cannot be made shows up as a failed
      // SavePng on the next line.
      fs::create_directories(png.parent_path(), ec);
      if (!renderer.SavePng(png.string())) why = "cannot write " + png.string();
    }
    // Reached on failure as well, so a screen that got only halfway does not leave its sounds
    // playing.
    stage.StopAllSounds();
    return why;
  }

 private:
  // A relative path, used again at each Take, so the working folder must stay the application
  // folder while pictures are taken.
  std::string home_;
  rt::ClassRegistry classes_;
  rt::MovieData movie_;
  std::string why_;
};

// ---------------------------------------------------------------- pages

const char* kStyle = R"(/* The teacher's guide: plain pages that read on a phone and print on paper. */
:root { --ink: #2b2b3a; --soft: #5d6275; --line: #d9dce6; --sky: #eef6ff; --accent: #2f6fb3; }
* { box-sizing: border-box; }
body { margin: 0; font: 17px/1.5 "DejaVu Sans", "Noto Sans", Arial, sans-serif; color: var(--ink); background: #fff; }
header, main, footer { max-width: 60rem; margin: 0 auto; padding: 0 1rem; }
header { padding-top: 1.2rem; }
nav { font-size: 0.95rem; margin: 0.6rem 0 1rem; }
nav a { margin-right: 1rem; }
a { color: var(--accent); }
h1 { font-size: 1.7rem; line-height: 1.25; margin: 0.4rem 0 0.6rem; }
h2 { font-size: 1.3rem; margin: 2rem 0 0.5rem; border-top: 2px solid var(--line); padding-top: 1rem; }
h3 { font-size: 1rem; margin: 0.9rem 0 0.2rem; color: var(--soft); text-transform: uppercase; letter-spacing: 0.04em; }
p { margin: 0.3rem 0 0.6rem; }
code, pre { font-family: "DejaVu Sans Mono", monospace; font-size: 0.9em; background: var(--sky); border-radius: 4px; }
code { padding: 0.05em 0.3em; }
pre { padding: 0.6rem 0.8rem; overflow-x: auto; white-space: pre-wrap; }
.topic { font-size: 1.1rem; color: var(--soft); }
.lessons { width: 100%; border-collapse: collapse; margin: 0.6rem 0 1rem; }
.lessons th, .lessons td { text-align: left; vertical-align: top; padding: 0.4rem 0.5rem; border-bottom: 1px solid var(--line); }
.lessons th { background: var(--sky); }
.screen figure, .menu { margin: 0.6rem 0; }
.menu figcaption { font-size: 0.9rem; color: var(--soft); }
.screen img, .menu img { display: block; width: 100%; max-width: 640px; height: auto; border: 1px solid var(--line); border-radius: 6px; }
.screen figcaption { font-size: 0.9rem; color: var(--soft); }
.said { margin: 0.2rem 0 0.6rem 0; padding-left: 1.2rem; }
.said li { margin: 0.15rem 0; }
.right li { margin: 0.2rem 0; }
.open { margin-top: 0.6rem; }
footer { margin-top: 2.5rem; padding-bottom: 2rem; font-size: 0.9rem; color: var(--soft); border-top: 1px solid var(--line); }
@media (max-width: 40rem) {
  body { font-size: 16px; }
  h1 { font-size: 1.4rem; }
  .lessons .games { display: none; }
}
@media print {
  nav, .skip { display: none; }
  body { font-size: 11pt; }
  a { color: inherit; text-decoration: none; }
  .screen { break-inside: avoid; page-break-inside: avoid; }
  .screen img { max-width: 11cm; }
  h2 { break-after: avoid; page-break-after: avoid; }
}
)";

// Only the title is escaped here. `nav` and `body` go in as HTML, so whoever builds them has to
// escape the catalogue's texts. The style sheet is linked by a relative name and has to lie beside
// the pages.
std::string Page(const std::string& title, const std::string& nav, const std::string& body) {
  std::string out;
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<title>" + Escape(title) + "</title>\n<link rel=\"stylesheet\" href=\"guide.css\">\n</head>\n<body>\n";
  out += "<header>\n" + nav + "</header>\n<main>\n" + body + "</main>\n";
  out += "<footer><p>Written by <code>velunto guide</code> from the lesson catalogue; the pictures are the "
         "program's own, drawn headless.</p></footer>\n</body>\n</html>\n";
  return out;
}

// The number is padded to two digits, so lesson 5 is "lesson05.html" and the files sort in lesson
// order. Links and written files both get their names here, which keeps them in step.
std::string LessonFile(int lesson) {
  char name[32];
  std::snprintf(name, sizeof name, "lesson%02d.html", lesson);
  return name;
}

// Relative to the guide's folder, so the same text serves as the image's address in a page and,
// joined to the output folder, as the file to write.
std::string PictureFile(int lesson, const std::string& movie) {
  return "pictures/" + catalogue::LessonFolder(lesson) + "-" + movie + ".png";
}

// This one text is what Take opens, the key in the set of missing pictures and the command printed
// on the page, so the three always agree.
std::string StartOf(int lesson, const std::string& movie) { return catalogue::LessonFolder(lesson) + "/" + movie; }

// "Game 3", "Story time (scene)": what a teacher calls the screen.
std::string Heading(const catalogue::ScreenSpec& s) {
  // A movie the catalogue knows no kind for is shown by its bare name. Games get their heading
  // without a prefix, which is why that case only leaves the switch.
  std::optional<catalogue::ScreenKind> kind = catalogue::KindOf(s.movie);
  if (!kind) return s.movie;
  switch (kind->look) {
    case catalogue::Look::Scene: return "Scene: " + kind->heading;
    case catalogue::Look::Explore: return "Exploration 1: " + kind->heading;
    case catalogue::Look::Build: return "Exploration 2: " + kind->heading;
    case catalogue::Look::Baobao: return "Baobao: " + kind->heading;
    case catalogue::Look::Game: break;
  }
  return kind->heading;
}

// The index, with the home screen's picture when `home`; lessons whose page
// was not written (--lesson) are listed without a link.
std::string Index(const std::vector<catalogue::LessonSpec>& lessons, const std::set<int>& written, bool home) {
  std::ostringstream b;
  b << "<h1>Volume " << catalogue::kVolume << ": a teacher's guide</h1>\n";
  b << "<p>Velunto is a maths programme for five-year-olds. This volume has " << lessons.size()
    << " lessons. Each lesson has a menu with four pictures: a <b>scene</b> to watch and talk about, an "
       "<b>exploration</b> in two steps (watch and listen, then build freely), a chain of <b>games</b> and one "
       "<b>baobao</b> practice screen. The child drags, copies, clicks, colours, links and draws; every screen "
       "speaks, and the green tick checks the work with a cheer or a gentle &ldquo;try again&rdquo;.</p>\n";
  if (home)
    b << "<figure class=\"menu\"><img src=\"pictures/home.png\" width=\"" << kPictureWidth << "\" height=\""
      << kPictureWidth * 9 / 16 << "\" alt=\"The home screen: fourteen lesson buttons a page, each with a picture "
         "of its topic\"><figcaption>The home screen: a button per lesson, with a picture of its topic under it; "
         "7-1 and 7-2 turn the page.</figcaption></figure>\n";
  b << "<h2 id=\"lessons\">The lessons</h2>\n<table class=\"lessons\">\n<thead><tr><th>Lesson</th><th>Topic</th>"
       "<th class=\"games\">Games</th></tr></thead>\n<tbody>\n";
  // The link's opening and closing tags hang on the same test, so a lesson without a written page
  // shows plain text and no stray tag.
  for (const auto& l : lessons)
    b << "<tr><td>"
      << (written.count(l.lesson) ? "<a href=\"" + LessonFile(l.lesson) + "\">" : std::string())
      << l.lesson << ". " << Escape(l.title) << (written.count(l.lesson) ? "</a>" : "") << "</td><td>" << Escape(l.topic) << "</td><td class=\"games\">" << l.GameCount() << "</td></tr>\n";
  b << "</tbody>\n</table>\n";
  b << "<h2 id=\"start\">Starting</h2>\n"
       "<p><code>velunto</code> shows the home screen full screen: two pages of fourteen lessons. "
       "<code>velunto --windowed</code> opens it in a window.</p>\n"
       "<p>To open one screen directly, name its lesson and screen:</p>\n"
       "<pre>velunto --start lession5/game1</pre>\n"
       "<p>The screens of lesson <i>N</i> are <code>lessionN/caidan</code> (its menu), <code>qingjing</code> "
       "(the scene), <code>tanmi1</code> and <code>tanmi2</code> (the exploration), <code>game1</code> to "
       "<code>game8</code> (as many as the lesson has) and <code>baobao</code>. The program goes there by the "
       "same steps a child would click, so the Return and Back buttons lead to the lesson menu and the home "
       "screen as usual. Each lesson's page below gives the command for each of its screens.</p>\n";
  b << "<h2 id=\"quit\">Quitting</h2>\n"
       "<p>Inside a lesson, the Return button of a screen goes back to the lesson menu and the menu's Back "
       "button to the home screen. The round red cross at the top right of the home screen ends the program; "
       "closing the window does too. Escape never quits.</p>\n"
       "<p>In kiosk use (<code>--kiosk</code>, or <code>kiosk = true</code> in a settings file) the class stays "
       "inside the lessons: the cross does nothing and the window cannot be closed. The teacher quits by holding "
       "<b>Ctrl+Alt+Q</b> for two seconds.</p>\n";
  b << "<h2 id=\"settings\">Settings</h2>\n"
       "<p>A school sets its machines up once in <code>/etc/velunto.conf</code>, a family in "
       "<code>~/.config/velunto/velunto.conf</code>: one <code>key = value</code> a line, for instance "
       "<code>fullscreen = false</code>, <code>sound = off</code>, <code>kiosk = true</code>, "
       "<code>cursor = hidden</code> for touch screens, <code>drag = tap</code> for children who cannot yet "
       "hold a press while moving, <code>voices = FOLDER</code> for narration recorded in your own voice, "
       "<code>start = 5/game1</code>. The command line wins over both files; <code>velunto --help</code> "
       "lists every option. Nothing else is kept between runs, and nothing needs the network.</p>\n";
  // The targets are the ids of the headings above; changing one means changing the other.
  std::string nav = "<nav><a href=\"#lessons\">Lessons</a><a href=\"#start\">Starting</a><a href=\"#quit\">"
                    "Quitting</a><a href=\"#settings\">Settings</a></nav>\n";
  return Page("Volume " + std::to_string(catalogue::kVolume) + ": a teacher's guide", nav, b.str());
}

// `pages`: the lessons whose pages the guide has (all when empty).
std::string LessonPage(const catalogue::LessonSpec& l, const std::set<std::string>& missing,
                       const std::set<int>& pages) {
  // Decides whether a neighbouring lesson may be linked to; an empty set stands for a full guide,
  // not for no pages.
  auto has = [&pages](int lesson) { return pages.empty() || pages.count(lesson) != 0; };
  std::ostringstream b;
  b << "<h1>Lesson " << l.lesson << ": " << Escape(l.title) << "</h1>\n";
  b << "<p class=\"topic\">" << Escape(l.topic) << "</p>\n";
  b << "<h3>Objectives</h3>\n<p>" << Escape(l.objectives) << "</p>\n";
  b << "<h3>The menu says</h3>\n<p>&ldquo;" << Escape(l.MenuIntro()) << "&rdquo;</p>\n";
  const std::string menu = StartOf(l.lesson, "caidan");
  // Without a picture the figure is dropped, so the page has no broken image. The set has to be
  // complete for this lesson before the page is built.
  if (!missing.count(menu))
    b << "<figure class=\"menu\"><img src=\"" << PictureFile(l.lesson, "caidan") << "\" width=\"" << kPictureWidth
      << "\" height=\"" << kPictureWidth * 9 / 16 << "\" alt=\"The menu of lesson " << l.lesson
      << ": scene, exploration, games and baobao\"></figure>\n";
  b << "<p class=\"open\">Open the lesson's menu: <code>velunto --start " << menu << "</code></p>\n";
  b << "<p>Screens: ";
  for (size_t i = 0; i < l.screens.size(); ++i)
    b << (i ? " &middot; " : "") << "<a href=\"#" << l.screens[i].movie << "\">" << Escape(Heading(l.screens[i]))
      << "</a>";
  b << "</p>\n";
  // The movie's name is the section's id and the target of the links in the list above, so it must
  // be unique within a lesson.
  for (const catalogue::ScreenSpec& s : l.screens) {
    const std::string start = StartOf(l.lesson, s.movie);
    b << "<section class=\"screen\" id=\"" << s.movie << "\">\n";
    b << "<h2><a href=\"#" << s.movie << "\">" << Escape(Heading(s)) << "</a></h2>\n";
    if (!missing.count(start))
      b << "<figure><img src=\"" << PictureFile(l.lesson, s.movie) << "\" width=\"" << kPictureWidth
        << "\" height=\"" << kPictureWidth * 9 / 16 << "\" alt=\"" << Escape(s.shows) << "\">"
        << "<figcaption>" << Escape(s.shows) << "</figcaption></figure>\n";
    else
      b << "<p>" << Escape(s.shows) << "</p>\n";
    b << "<h3>What it asks</h3>\n<p>" << Escape(s.asks) << "</p>\n";
    b << "<h3>What the child hears</h3>\n<ul class=\"said\">\n";
    if (s.title) b << "<li>On entry, its spoken title.</li>\n";
    if (!s.narration.intro.empty())
      b << "<li>Speaker button: &ldquo;" << Escape(s.narration.intro) << "&rdquo;</li>\n";
    for (const catalogue::SoundSpec& sd : s.narration.sounds)
      b << "<li>Sound " << sd.number << ": &ldquo;" << Escape(sd.text) << "&rdquo;</li>\n";
    b << "</ul>\n";
    b << "<h3>What counts as right</h3>\n";
    // Accepts has escaped these lines already, so they go into the page as they are; escaping them
    // twice would show the entities as text.
    std::vector<std::string> right = Accepts(s);
    if (right.empty()) {
      // A screen with no mechanics has nothing to handle, so the sentence adds that the child
      // watches and listens.
      b << "<p>Nothing is judged here: the child plays freely" << (s.mechanics.empty() ? ", watches and listens" : "")
        << ".</p>\n";
    } else {
      b << "<ul class=\"right\">\n";
      for (const std::string& line : right) b << "<li>" << line << "</li>\n";
      b << "</ul>\n";
    }
    b << "<p class=\"open\">Open it: <code>velunto --start " << start << "</code></p>\n</section>\n";
  }
  std::ostringstream nav;
  nav << "<nav><a href=\"index.html\">All lessons</a>";
  // The first lesson has no link back and the last none forward, and a lesson left out by --lesson
  // is not linked either. With --lesson 4 and --lesson 5, the page of lesson 5 links back to 4 but
  // not on to 6.
  if (l.lesson > 1 && has(l.lesson - 1)) nav << "<a href=\"" << LessonFile(l.lesson - 1) << "\">&larr; Lesson " << l.lesson - 1 << "</a>";
  if (l.lesson < catalogue::kLessons && has(l.lesson + 1))
    nav << "<a href=\"" << LessonFile(l.lesson + 1) << "\">Lesson " << l.lesson + 1 << " &rarr;</a>";
  nav << "</nav>\n";
  return Page("Lesson " + std::to_string(l.lesson) + ": " + l.title, nav.str(), b.str());
}

// Closing before the test matters: the last of the text may be written out only then, and a full
// disk would go unnoticed if the stream were tested earlier. A file that cannot be opened gives
// false too.
bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

const char* kGuideUsage = "usage: velunto guide DIR [--content APPDIR] [--lesson N]...\n";

}  // namespace

}  // namespace guide

// Checks the arguments, takes the pictures lesson by lesson, writes each lesson's page, then the
// home picture, the index and the style sheet. Returns 2 for a bad argument or folder, 1 when the
// home movie, a picture or a file fails, and 0 for a complete guide or --help.
int RunGuide(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace guide;
  std::string dir, content;
  std::set<int> only;
  // argv[1] is the subcommand itself, so its own arguments start at 2.
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    // An option that comes last, without its value, does not match here and ends up as an unknown
    // argument below.
    if ((a == "--content" || a == "--lesson") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--content") {
        content = v;
        continue;
      }
      // atoi gives 0 for text that does not begin with a number, so it is left to FindLesson to
      // say whether the lesson exists.
      int n = std::atoi(v.c_str());
      if (!catalogue::FindLesson(n)) {
        std::cerr << "velunto guide: no lesson " << v << " (1 to " << catalogue::kLessons << ")\n" << kGuideUsage;
        return 2;
      }
      only.insert(n);
    } else if (a == "--help" || a == "-h") {
      std::cout << kGuideUsage;
      return 0;
    } else if (dir.empty() && a.rfind("--", 0) != 0) {
      dir = a;
    } else {
      std::cerr << "velunto guide: unknown argument '" << a << "'\n" << kGuideUsage;
      return 2;
    }
  }
  if (dir.empty()) {
    std::cerr << "velunto guide: needs a folder to write into\n" << kGuideUsage;
    return 2;
  }
  std::error_code ec;
  // Both folders are made absolute before the working folder changes below. Otherwise a relative
  // DIR would come to mean a place inside the application folder.
  const fs::path out = fs::absolute(dir, ec);
  const fs::path appFolder = content.empty() ? DefaultAppFolder(ProgramFolder(argv[0])) : fs::absolute(content, ec);
  fs::create_directories(out / "pictures", ec);
  if (ec || !fs::is_directory(out / "pictures")) {
    std::cerr << "velunto guide: cannot make the folder " << out.string() << "\n";
    return 2;
  }
  // The home movie is opened by a relative name, so this has to come before the Photographer is
  // made.
  fs::current_path(appFolder, ec);
  if (ec) {
    std::cerr << "velunto guide: no application folder " << appFolder.string() << "\n";
    return 2;
  }
  Photographer camera("Index" + std::string(rt::kMovieExt));
  if (!camera.Fault().empty()) {
    std::cerr << "velunto guide: cannot read the home movie in " << appFolder.string() << " (" << camera.Fault()
              << "); make the content with ./run.sh or cmake --build build\n";
    return 1;
  }

  const auto begun = std::chrono::steady_clock::now();
  const auto& lessons = catalogue::Lessons();
  int pictures = 0;
  std::set<int> written;
  std::set<std::string> missing;
  for (const catalogue::LessonSpec& l : lessons) {
    if (!only.empty() && !only.count(l.lesson)) continue;
    // The menu is not among the screens the page describes, so it is put in front by name to get
    // its picture too.
    std::vector<std::string> movies = {"caidan"};
    for (const catalogue::ScreenSpec& s : l.screens) movies.push_back(s.movie);
    for (const std::string& movie : movies) {
      const std::string start = StartOf(l.lesson, movie);
      std::string why = camera.Take(start, out / PictureFile(l.lesson, movie));
      if (!why.empty()) {
        // A failed picture does not stop the run: the page is written without it, and the exit
        // status tells of it at the end.
        std::cerr << "velunto guide: no picture of " << start << ": " << why << "\n";
        missing.insert(start);
      } else {
        ++pictures;
      }
    }
    // The page comes after its pictures because it leaves out the figures whose names are in
    // `missing`.
    if (!WriteFile(out / LessonFile(l.lesson), LessonPage(l, missing, only))) {
      std::cerr << "velunto guide: cannot write " << (out / LessonFile(l.lesson)).string() << "\n";
      return 1;
    }
    written.insert(l.lesson);
  }
  const std::string homeFault = camera.Take("", out / "pictures/home.png");
  if (!homeFault.empty()) std::cerr << "velunto guide: no picture of the home screen: " << homeFault << "\n";
  else ++pictures;
  // Written last, since the index links only to the pages in `written` and shows the home picture
  // only if it was taken. The style sheet is not tried when the index fails.
  if (!WriteFile(out / "index.html", Index(lessons, written, homeFault.empty())) || !WriteFile(out / "guide.css", kStyle)) {
    std::cerr << "velunto guide: cannot write into " << out.string() << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  std::cout << "velunto guide: " << out.string() << "/index.html, " << written.size() << " lesson pages, " << pictures
            << " pictures in " << std::fixed << std::setprecision(1) << seconds << " s\n";
  // The guide may be readable and still give 1: a single missing picture is enough, so a script
  // can tell that it is incomplete.
  return missing.empty() && homeFault.empty() ? 0 : 1;
}
